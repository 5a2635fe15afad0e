// Two players at one computer in the core: whose line it is, the marks and
// sounds of both players' lines, the end, and the starter of the next game.
#include <gtest/gtest.h>

#include <algorithm>

#include "recording_view.h"

namespace sq::test {
namespace {

struct TwoPlayerView : RecordingView {
  int turnsPassed = 0;
  std::vector<int> winners;
  void TurnPassed() override { ++turnsPassed; }
  void AnnounceWinner(int winner) override { winners.push_back(winner); }
};

struct TwoPlayerGame {
  TwoPlayerView view;
  Game game{view};
  TwoPlayerGame() {
    game.AppPath = "/app";
    game.PopolniPocetnaSostojbaNaMatrica();
    game.Turns.StartGame();
  }
  Byte& At(int x, int y) { return game.Board[BoardIndex(x, y)]; }
};

TEST(TwoPlayers, EachLineIsTheMoversAndTheComputerNeverAnswers) {
  TwoPlayerGame f;
  ASSERT_EQ(f.game.Turns.Mover(), 1);
  f.game.HumanMove(4, 4, SideLeft);
  EXPECT_EQ(f.game.Turns.Mover(), 2);
  EXPECT_EQ(f.view.turnsPassed, 1);
  BoardBytes expected = StartingFrame();
  expected[BoardIndex(4, 4)] = 1;
  expected[BoardIndex(3, 4)] = 3;
  EXPECT_EQ(f.game.Board, expected) << "no computer line";

  // The second player closes two boxes at once: both are the opponent's
  // boxes, the line sounds like any player's, and the turn stays.
  f.At(6, 6) = 13;
  f.At(5, 6) = 14;
  f.view.Clear();
  f.game.HumanMove(6, 6, SideLeft);
  EXPECT_EQ(f.At(6, 6), kOpponentMark);
  EXPECT_EQ(f.At(5, 6), kOpponentMark);
  EXPECT_EQ(f.view.sounds, std::vector<std::string>{"/app/sounds/standard.wav"});
  EXPECT_EQ(f.view.his, "0200");
  EXPECT_EQ(f.game.Turns.Mover(), 2);
  EXPECT_EQ(f.view.turnsPassed, 1);
}

TEST(TwoPlayers, ARefusedLineKeepsTheTurnAndUndoGivesItBack) {
  TwoPlayerGame f;
  f.game.HumanMove(0, 4, SideLeft);  // the frame
  EXPECT_EQ(f.game.MoveError, 1);
  EXPECT_EQ(f.game.Turns.Mover(), 1);
  f.game.HumanMove(4, 4, SideLeft);
  ASSERT_EQ(f.game.Turns.Mover(), 2);
  f.game.Turns.Undo();
  EXPECT_EQ(f.game.Turns.Mover(), 1) << "the player who drew the undone line";
}

TEST(TwoPlayers, APictureThatFailsStillPassesTheTurn) {
  TwoPlayerGame f;
  f.view.failingPicture = "/1.jpg";
  EXPECT_THROW(f.game.HumanMove(4, 4, SideLeft), std::runtime_error);
  EXPECT_EQ(f.At(4, 4), 1);
  EXPECT_EQ(f.game.Turns.Mover(), 2);
}

TEST(TwoPlayers, TheLastBoxNamesTheWinnerAndNothingGoesToTheTopTen) {
  for (const int firstBoxes : {40, 38}) {
    TwoPlayerGame f;
    for (int i = 0; i < kCells; ++i) f.game.Board[i] = i < firstBoxes ? kHumanMark : kOpponentMark;
    f.At(7, 8) = 14;  // two boxes left, the first player's line closes both
    f.At(8, 8) = 13;
    f.game.IspisiRezultat();
    f.game.HumanMove(8, 8, SideLeft);
    const int winner = firstBoxes + 2 > kCells - firstBoxes - 2 ? 1 : 2;
    EXPECT_EQ(f.view.winners, std::vector<int>{winner}) << firstBoxes;
    EXPECT_TRUE(f.view.announced.empty());
    EXPECT_EQ(f.view.gameOvers, 0);
  }
}

TEST(TwoPlayers, TheStarterAlternatesAndALoadGoesOnWithTheFirstPlayer) {
  TwoPlayerTurns turns;
  EXPECT_FALSE(turns.On());
  EXPECT_EQ(turns.StartGame(), 1);
  EXPECT_EQ(turns.StartGame(), 2);
  turns.Stop();  // a computer game between them changes nothing
  EXPECT_EQ(turns.StartGame(), 1);
  EXPECT_EQ(turns.Mover(), 1);
  turns.LineDone(true, false);
  ASSERT_EQ(turns.Mover(), 2);
  turns.Loaded();
  EXPECT_EQ(turns.Mover(), 1);
}

TEST(TwoPlayers, AfterANetworkGameIsChosenTheDescribedFlowRuns) {
  TwoPlayerGame f;
  f.game.NetworkGame = 1;
  f.game.IWillConnect = 1;
  f.game.HumanMove(4, 4, SideLeft);
  EXPECT_EQ(f.view.localLines, 1) << "the line goes to the peer";
  EXPECT_EQ(f.view.turnsPassed, 0);
}

}  // namespace
}  // namespace sq::test
