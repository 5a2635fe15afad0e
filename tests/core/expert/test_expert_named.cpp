// The expert in the turn flow, on positions that show one idea of the game
// each, and its fall-back and tie-break.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>

#include "tests/core/expert/expert_reference.h"
#include "tests/core/recording_view.h"

namespace sq::test {
namespace {

struct ExpertFixture : GameFixture {
  explicit ExpertFixture(const BoardBytes& board, std::uint64_t seed = 7) {
    game.Board = board;
    game.ExpertOn = 1;
    game.SetExpertSeed(seed);
    game.SetExpertNodeLimit(1000);
    game.SetRandomDraw([](int lo, int) { return lo; });
    game.IspisiRezultat();
  }
};

// Boxes with three sides: given away to whoever moves next.
int ThreeSided(const BoardBytes& b) {
  int n = 0;
  for (Byte v : b) n += v >= 11 && v <= 14;
  return n;
}

// A line that leaves both its boxes with at least two sides undrawn.
bool HasSafeLine(const BoardBytes& b) {
  for (const OpenLine& l : UndrawnLines(b))
    if (std::popcount(unsigned(SidesOf(b[l.a]))) <= 1 &&
        std::popcount(unsigned(SidesOf(b[l.b]))) <= 1)
      return true;
  return false;
}

int Taken(const BoardBytes& b, Byte mark) {
  int n = 0;
  for (Byte v : b) n += v == mark;
  return n;
}

TEST(ExpertNamed, TakesAFreeBox) {
  struct Case {
    const char* name;
    std::vector<const char*> map;
    std::vector<std::pair<int, int>> taken;  // boxes the one line takes
  };
  const Case cases[] = {
      {"a box hanging off a block", {"aaa#", "aaa#", "aaaa"}, {{3, 2}}},
      {"two boxes sharing their last line", {"aa#bbb", "###bbb", "###bbb"}, {{0, 0}, {1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpertFixture f(FromMap(c.map));
    f.game.ExpertIgra();
    for (auto [x, y] : c.taken) EXPECT_EQ(f.At(x, y), kOpponentMark) << x << "," << y;
    EXPECT_EQ(Taken(f.game.Board, kOpponentMark), int(c.taken.size()));
    EXPECT_EQ(f.game.ComputerAgain, 1);
    EXPECT_EQ(f.view.his, "0" + std::to_string(c.taken.size()) + "00");
  }
}

TEST(ExpertNamed, DeclinesTheLastTwoOfAChainWhenControlPays) {
  // A chain of four, open at (5, 0), running into the loop at the left; two
  // more loops of four wait. Keeping control is worth more than two boxes.
  const BoardBytes board = FromMap({"aaaaaa#bb", "aa#####bb", "", "cc", "cc"});

  ExpertFixture usual(board);
  usual.game.ExpertOn = 0;
  usual.game.ComputerLoop();
  EXPECT_EQ(Taken(usual.game.Board, kOpponentMark), 4) << "the usual computer takes all";

  ExpertFixture f(board);
  f.game.ComputerLoop();
  EXPECT_EQ(f.At(5, 0), kOpponentMark);
  EXPECT_EQ(f.At(4, 0), kOpponentMark);
  EXPECT_EQ(Taken(f.game.Board, kOpponentMark), 2);
  // The last two are left as a pair behind one line, the loop closed again.
  EXPECT_EQ(f.At(3, 0), 13);  // top, right, bottom
  EXPECT_EQ(f.At(2, 0), 14);  // left, top, bottom
  EXPECT_EQ(f.game.ComputerAgain, 0);

  // The position asks for it: declining beats taking all, by best play.
  BoardBytes choice = board;
  choice[BoardIndex(5, 0)] = choice[BoardIndex(4, 0)] = kOpponentMark;
  choice[BoardIndex(3, 0)] = 13;
  ExhaustiveValue reference(choice);
  int take = -100, decline = -100;
  for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
    const OpenLine& l = reference.Lines()[i];
    if (l.y == 0 && l.x == 2 && l.side == SideRight) take = reference.ValueOf(i);
    if (l.y == 0 && l.x == 1 && l.side == SideRight) decline = reference.ValueOf(i);
  }
  EXPECT_GT(decline, take);
}

TEST(ExpertNamed, OpensTheSmallestComponentWhenItMustOpenOne) {
  // Two loops of four and a ring of eight: every line gives boxes away.
  const BoardBytes board = FromMap({"aa#bb#ccc", "aa#bb#c#c", "######ccc"});
  ExhaustiveValue reference(board);
  int inLoops = -100, inRing = -100;
  for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
    const int v = reference.ValueOf(i);
    int& best = reference.Lines()[i].x >= 5 ? inRing : inLoops;
    best = std::max(best, v);
  }
  ASSERT_GT(inLoops, inRing) << "the position must favour the small loop";

  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    ExpertFixture f(board, seed);
    f.game.ExpertIgra();
    EXPECT_EQ(f.game.ComputerAgain, 0);
    int changedInRing = 0, changedInLoops = 0;
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y)
        if (f.game.Board[BoardIndex(x, y)] != board[BoardIndex(x, y)])
          ++(x >= 5 ? changedInRing : changedInLoops);
    EXPECT_EQ(changedInRing, 0) << "seed " << seed;
    EXPECT_EQ(changedInLoops, 2) << "seed " << seed;
  }
}

// Boards of the usual computer playing itself, stopped while safe lines
// are left and nothing can be taken.
std::vector<BoardBytes> MidgameBoards() {
  std::vector<BoardBytes> boards;
  boards.push_back(StartingFrame());
  for (int lines : {20, 35, 45, 50, 55}) {
    GameFixture f;
    int r = 0;
    f.game.SetRandomDraw([&r](int lo, int hi) { return lo + (r++ % (hi - lo + 1)); });
    for (int n = 0; n < lines; ++n) f.game.KompjuterIgra();
    boards.push_back(f.game.Board);
  }
  return boards;
}

TEST(ExpertNamed, NeverGivesABoxAwayWhileASafeLineExists) {
  for (const BoardBytes& board : MidgameBoards()) {
    ASSERT_EQ(ThreeSided(board), 0);
    ASSERT_TRUE(HasSafeLine(board));
    for (std::uint64_t seed : {1u, 2u}) {
      ExpertFixture f(board, seed);
      f.game.ExpertIgra();
      EXPECT_EQ(f.game.ComputerAgain, 0);
      EXPECT_EQ(ThreeSided(f.game.Board), 0);
      EXPECT_EQ(Taken(f.game.Board, kOpponentMark), Taken(board, kOpponentMark));
      EXPECT_EQ(UndrawnLines(f.game.Board).size() + 1, UndrawnLines(board).size());
    }
  }
}

TEST(ExpertNamed, DamagedBoardIsLeftToTheUsualComputer) {
  struct Case {
    const char* name;
    int x, y;
    Byte value;
  };
  const Case cases[] = {
      {"a code without meaning", 4, 4, 20},
      {"a side drawn in one box only", 4, 4, 1},
      {"a frame side missing", 0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardBytes board = StartingFrame();
    board[BoardIndex(c.x, c.y)] = c.value;
    ExpertFixture usual(board);
    usual.game.ExpertOn = 0;
    usual.game.KompjuterIgra();
    ExpertFixture f(board);
    f.game.ExpertIgra();
    EXPECT_EQ(f.game.Board, usual.game.Board);
    EXPECT_EQ(f.view.drawn, usual.view.drawn);
    EXPECT_EQ(f.game.ComputerAgain, usual.game.ComputerAgain);
  }
}

TEST(ExpertNamed, TieBreakFollowsTheSeed) {
  std::set<std::vector<int>> firstLines;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    ExpertFixture a(StartingFrame(), seed), b(StartingFrame(), seed);
    a.game.ExpertIgra();
    b.game.ExpertIgra();
    EXPECT_EQ(a.game.Board, b.game.Board) << "the same seed, the same line";
    firstLines.insert(a.view.drawn);
  }
  EXPECT_GT(firstLines.size(), 1u) << "games must differ";
}

// Whole games against random lines through the turn flow: every line keeps
// the board consistent, the game ends at 8100 points, and afterwards the
// expert draws nothing.
TEST(ExpertNamed, WholeGamesAgainstRandomLines) {
  std::mt19937 rng(99);
  for (int game = 0; game < 3; ++game) {
    ExpertFixture f(StartingFrame(), game + 1);
    if (game % 2 == 1) f.game.ComputerLoop();
    for (int turns = 0;
         Taken(f.game.Board, kOpponentMark) + Taken(f.game.Board, kHumanMark) < kCells; ++turns) {
      ASSERT_LT(turns, 400);
      const auto open = UndrawnLines(f.game.Board);
      ASSERT_FALSE(open.empty());
      const OpenLine& l = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)];
      f.game.HumanMove(l.x, l.y, l.side);
      ASSERT_EQ(f.game.MoveError, 0);
      ASSERT_EQ(Inconsistency(f.game.Board), "");
    }
    EXPECT_EQ(f.game.MyScore + f.game.HisScore, kFullScore);
    EXPECT_GT(f.game.HisScore, f.game.MyScore) << "random lines lose to the expert";
    EXPECT_EQ(f.view.gameOvers, 1);
    const BoardBytes full = f.game.Board;
    f.game.ExpertIgra();
    EXPECT_EQ(f.game.ComputerAgain, 0);
    EXPECT_EQ(f.game.Board, full);
  }
}

}  // namespace
}  // namespace sq::test
