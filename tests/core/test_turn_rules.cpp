// The human move with the computer's answer, and the network turn rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "recording_view.h"

namespace sq::test {
namespace {

// The draw is fixed at 1 so that the computer's answer is known in advance. The undo copy must
// still equal the starting frame after both lines: it is taken before the human line and the
// answer does not replace it, so one undo takes back the pair.
TEST(TurnRules, ALineThatTakesNoBoxIsAnsweredByTheComputer) {
  GameFixture f;
  f.game.SetRandomDraw([](int, int) { return 1; });
  f.game.HumanMove(4, 4, SideLeft);
  EXPECT_EQ(f.At(4, 4), 1);
  EXPECT_EQ(f.At(1, 1), 1) << "the computer's left side of (1, 1)";
  EXPECT_EQ(f.game.ComputerAgain, 0);
  EXPECT_EQ(f.game.UndoBoard, StartingFrame());
}

TEST(TurnRules, ARefusedOrTakingLineGetsNoAnswer) {
  GameFixture f;
  f.game.HumanMove(0, 4, SideLeft);  // the frame
  EXPECT_EQ(f.game.MoveError, 1);
  EXPECT_EQ(f.game.Board, StartingFrame());

  // Codes 13 (T+R+B) and 14 (L+T+B) each lack the side the two boxes share, so one line closes
  // both and marks both 255. They are written straight into the board, which leaves the
  // neighbours' codes out of step, but the line touches just these two boxes.
  f.At(4, 4) = 13;
  f.At(3, 4) = 14;
  const BoardBytes before = f.game.Board;
  f.game.HumanMove(4, 4, SideLeft);
  EXPECT_EQ(f.game.HumanAgain, 1);
  EXPECT_EQ(f.game.UndoBoard, before);
  BoardBytes expected = before;
  expected[BoardIndex(4, 4)] = 255;
  expected[BoardIndex(3, 4)] = 255;
  EXPECT_EQ(f.game.Board, expected) << "the computer did not move";
}

// A line is drawn (and answered), then a click is refused: the undo copy
// still holds the board before the drawn line, and in a game of two players
// an undo still gives the turn back to the player who drew it.
TEST(TurnRules, ARefusedLineLeavesTheUndoAsItWas) {
  struct Case {
    const char* name;
    bool twoPlayers;
    int x, y, side;          // the refused line
    const char* failingSound; // the error sound fails too
  };
  const Case cases[] = {
      {"the line just drawn", false, 4, 4, SideLeft, ""},
      {"the frame", false, 0, 4, SideLeft, ""},
      {"the line just drawn, the error sound failing", false, 4, 4, SideLeft, "errorwav.wav"},
      {"two players, the line just drawn", true, 4, 4, SideLeft, ""},
      {"two players, the frame, the error sound failing", true, 0, 4, SideLeft, "errorwav.wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f;
    f.game.SetRandomDraw([](int, int) { return 1; });
    if (c.twoPlayers) f.game.Turns.StartGame();
    const BoardBytes beforeLine = f.game.Board;
    f.game.HumanMove(4, 4, SideLeft);
    ASSERT_EQ(f.game.MoveError, 0);
    // Taken after the answer, so in the games against the computer it holds two new lines, the
    // human's and the computer's.
    const BoardBytes afterLine = f.game.Board;
    const int moverAfterLine = f.game.Turns.Mover();

    f.view.failingSound = c.failingSound;
    // A failing error sound may leave HumanMove by an exception. It is caught here so that the
    // checks below still run on the state left behind.
    try {
      f.game.HumanMove(c.x, c.y, c.side);
    } catch (const std::exception&) {
      EXPECT_STRNE(c.failingSound, "") << "only the failing sound may throw";
    }
    EXPECT_EQ(f.game.MoveError, 1);
    EXPECT_EQ(f.game.Board, afterLine);
    EXPECT_EQ(f.game.UndoBoard, beforeLine) << "undo still takes the drawn line back";
    if (c.twoPlayers) {
      EXPECT_EQ(f.game.Turns.Mover(), moverAfterLine);
      // The drawn line passed the turn to the second player. If the refused click had been noted
      // as the latest line, this undo would give the turn to the wrong player.
      f.game.Turns.Undo();
      EXPECT_EQ(f.game.Turns.Mover(), TwoPlayerTurns::kFirst) << "who drew the undone line";
    }
  }
}

TEST(TurnRules, TheComputerEatsAChainThenPlaysOneMoreLine) {
  GameFixture f;
  f.game.SetRandomDraw([](int, int) { return 3; });
  // A column of three boxes, (5, 1)..(5, 3), walled left and right and closed
  // at the top: the top box is three-sided, the others open along the column.
  for (int y = 1; y <= 3; ++y) {
    f.game.SetSostojbaNaPole(5, y, SideLeft, 1);
    f.game.SetSostojbaNaPole(5, y, SideRight, 1);
  }
  f.game.SetSostojbaNaPole(5, 1, SideTop, 1);
  ASSERT_EQ(f.At(5, 1), 11);
  f.view.Clear();
  // This line takes nothing, so the computer answers. Closing the bottom of (5, 1) adds a top to
  // (5, 2), turning its 6 (L+R) into 11 (L+T+R), and the same happens to (5, 3). Three boxes at
  // 100 points each give "0300".
  f.game.HumanMove(2, 6, SideTop);
  EXPECT_EQ(f.At(5, 1), 254);
  EXPECT_EQ(f.At(5, 2), 254);
  EXPECT_EQ(f.At(5, 3), 254);
  EXPECT_EQ(f.game.ComputerAgain, 0) << "the loop ends with a line that takes nothing";
  EXPECT_EQ(f.view.his, "0300");
}

TEST(TurnRules, NetworkLineIsRecordedAndPassesTheTurn) {
  struct Case {
    Byte connect;
    bool takes;
    Byte netTurn;
  };
  // It is this side's turn while NetTurn equals IWillConnect. A line that takes nothing flips
  // NetTurn, 1 to 0 or 0 to 1, and a line that takes a box keeps it.
  const Case cases[] = {{1, false, 0}, {1, true, 1}, {0, false, 1}, {0, true, 0}};
  for (const auto& c : cases) {
    GameFixture f;
    f.game.NetworkGame = 1;
    f.game.IWillConnect = c.connect;
    f.game.NetTurn = c.connect;  // this side's turn
    if (c.takes) f.At(4, 4) = 13;
    f.game.HumanMove(4, 4, SideLeft);
    SCOPED_TRACE("connect " + std::to_string(c.connect) + " takes " + std::to_string(c.takes));
    EXPECT_EQ(f.game.LastMove, (std::array<Byte, 4>{4, 4, 1, Byte(c.takes ? 1 : 0)}));
    EXPECT_EQ(f.game.NetTurn, c.netTurn);
    EXPECT_EQ(f.view.localLines, 1);
    EXPECT_EQ(f.game.ComputerAgain, 0);
    int opponent = 0;
    for (Byte b : f.game.Board) opponent += b == 254;
    EXPECT_EQ(opponent, 0) << "no computer in a network game";

    // A refused line changes neither LastMove nor NetTurn.
    const auto last = f.game.LastMove;
    const Byte turn = f.game.NetTurn;
    // The left side of the corner box is part of the starting frame, so the line is refused
    // whatever was drawn before.
    f.game.HumanMove(0, 0, SideLeft);
    EXPECT_EQ(f.game.LastMove, last);
    EXPECT_EQ(f.game.NetTurn, turn);
    EXPECT_EQ(f.view.localLines, 1);
  }
}

TEST(TurnRules, TheLastNetworkLineIsSentBeforeTheResultIsShown) {
  GameFixture f;
  f.game.NetworkGame = 1;
  f.game.IWillConnect = 1;
  f.game.NetTurn = 1;
  f.game.Board.fill(254);
  f.At(8, 7) = 11;  // the one line left is shared by (8, 7) and (8, 8)
  f.At(8, 8) = 12;
  f.game.HumanMove(8, 8, SideTop);
  // The last byte says whether the line took a box, not how many: it is 1 here although two boxes
  // close.
  EXPECT_EQ(f.game.LastMove, (std::array<Byte, 4>{8, 8, SideTop, 1}));
  const auto local = std::find(f.view.events.begin(), f.view.events.end(), "local line");
  const auto shown = std::find(f.view.events.begin(), f.view.events.end(),
                               "announce /app/images/hisgame.jpg");
  // Both events must exist before their order means anything: were the announcement absent, its
  // iterator would be the end and the comparison would still pass.
  ASSERT_NE(local, f.view.events.end());
  ASSERT_NE(shown, f.view.events.end());
  EXPECT_LT(local, shown);
}

TEST(TurnRules, ClickOutOfTurnAndWhoBegins) {
  struct Case {
    Byte network, connect, netTurn, first;
    bool outOfTurn;
    std::string picture;
  };
  // Outside a network game no click is out of turn, whatever the other fields hold. In a network
  // game the side with IWillConnect 0 reads FirstPlayer the other way round, so 0 shows "opponent"
  // there and "you" on the connecting side.
  const Case cases[] = {
      {0, 0, 0, 0, false, "you"},      {0, 1, 1, 1, false, "opponent"},
      {1, 1, 0, 0, true, "you"},       {1, 1, 1, 1, false, "opponent"},
      {1, 0, 1, 0, true, "opponent"},  {1, 0, 0, 1, false, "you"},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.game.NetworkGame = c.network;
    f.game.IWillConnect = c.connect;
    f.game.NetTurn = c.netTurn;
    f.game.FirstPlayer = c.first;
    EXPECT_EQ(f.game.ClickOutOfTurn(), c.outOfTurn);
    EXPECT_EQ(f.game.FirstMoverPicture(), c.picture);
  }
}

TEST(TurnRules, AFailedMoveSoundStillLetsTheComputerAnswer) {
  GameFixture f;
  f.game.SetRandomDraw([](int, int) { return 1; });
  f.view.failingSound = "standard.wav";
  // The exception must reach the caller, but after the answer is drawn; otherwise the human line
  // would stand on the board unanswered.
  EXPECT_THROW(f.game.HumanMove(4, 4, SideLeft), std::runtime_error);
  EXPECT_EQ(f.At(4, 4), 1);
  EXPECT_EQ(f.At(1, 1), 1) << "the computer answered before the error was reported";
}

}  // namespace
}  // namespace sq::test
