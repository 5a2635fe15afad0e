// Many whole games from the starting frame: the computer against random legal
// lines and against itself. The board must stay consistent after every line,
// the computer's lines are never refused, and every game ends at 8100 points.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board_checks.h"
#include "recording_view.h"

namespace sq::test {
namespace {

struct Line {
  int x, y, side;
};

// Every line not drawn yet, named from the box on its left or top side where
// there is one.
std::vector<Line> OpenLines(const BoardBytes& b) {
  std::vector<Line> lines;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const int s = SidesOf(b[BoardIndex(x, y)]);
      if (x < 8 && !(s & 4)) lines.push_back({x, y, SideRight});
      if (y < 8 && !(s & 8)) lines.push_back({x, y, SideBottom});
    }
  return lines;
}

int Taken(const BoardBytes& b) {
  int n = 0;
  for (Byte v : b) n += v >= 254;
  return n;
}

// Checks each line the computer draws as it is drawn.
struct CheckingView : RecordingView {
  const Game* game = nullptr;
  int lines = 0;
  void SetScoreCaptions(const std::string& m, const std::string& h) override {
    RecordingView::SetScoreCaptions(m, h);
    ++lines;
    EXPECT_EQ(Inconsistency(game->Board), "") << "after line " << lines;
  }
};

TEST(RandomGames, ComputerAgainstRandomLinesAndAgainstItself) {
  std::mt19937 rng(20261217);
  for (int round = 0; round < 300; ++round) {
    const bool selfPlay = round % 3 == 0;
    CheckingView view;
    Game game(view);
    view.game = &game;
    game.AppPath = "/app";
    game.SetRandomDraw([&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); });
    game.PopolniPocetnaSostojbaNaMatrica();
    if (std::uniform_int_distribution<int>(0, 1)(rng)) game.ComputerLoop();

    int turns = 0;
    while (Taken(game.Board) < kCells) {
      ASSERT_LT(++turns, 400) << "a game must end";
      if (selfPlay) {
        game.ComputerLoop();
        ASSERT_EQ(game.MoveError, 0) << "a computer line was refused";
        continue;
      }
      const auto open = OpenLines(game.Board);
      ASSERT_FALSE(open.empty());
      const Line l = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng)];
      game.HumanMove(l.x, l.y, l.side);
      ASSERT_EQ(game.MoveError, 0) << "an open line is never refused";
    }
    EXPECT_EQ(Inconsistency(game.Board), "");
    EXPECT_EQ(game.MyScore + game.HisScore, kFullScore);
    EXPECT_EQ(std::stoi(view.my) + std::stoi(view.his), kFullScore);
    EXPECT_EQ(view.announced.size(), 1u);
    EXPECT_EQ(view.gameOvers, 1);
    EXPECT_EQ(std::count(view.sounds.begin(), view.sounds.end(), "/app/sounds/errorwav.wav"), 0);

    const BoardBytes full = game.Board;
    view.Clear();
    game.KompjuterIgra();
    EXPECT_EQ(game.ComputerAgain, 0);
    EXPECT_EQ(game.Board, full);
    EXPECT_TRUE(view.drawn.empty());
  }
}

}  // namespace
}  // namespace sq::test
