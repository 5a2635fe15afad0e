// The rules for the peer's messages: which moves may be applied, and what
// applying a move or a start message does.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/network_play.h"
#include "tests/core/recording_view.h"

namespace sq::test {
namespace {

using Move = std::array<Byte, 4>;

// A running network game on the starting frame, the peer on turn.
struct NetFixture : GameFixture {
  // The role is this side's own, and NetTurn names a side of the connection rather than "me" or
  // "you": 1 means the connecting side moves. A waiting fixture therefore starts with 1 and a
  // connecting one with 0, which puts the peer on turn in both.
  explicit NetFixture(NetRole role = NetRole::Waiting) : role(role) {
    game.NetworkGame = 1;
    game.IWillConnect = role == NetRole::Connecting ? 1 : 0;
    game.GameStarted = 1;
    game.NetTurn = role == NetRole::Waiting ? 1 : 0;
  }
  // Box (4, 4) three-sided (top, right, bottom), its neighbours agreeing.
  void ThreeSidedCentre() {
    // Only the left side of (4, 4) stays open. The box above holds 4 (its bottom line), the one to
    // the right 1 (its left line) and the one below 2 (its top line). Box (3, 4) is left alone,
    // because it shares the open line.
    At(4, 4) = 13;
    At(4, 3) = 4;
    At(5, 4) = 1;
    At(4, 5) = 2;
  }
  NetRole role;
};

TEST(PeerMoveCheck, FaultsOnTheStartingFrame) {
  // A move is column, row, side and again. Columns and rows run from 0 to 8, sides from 1 (left)
  // over top and right to 4 (bottom), and again is 0 or 1. An again of 2 is out of range, while an
  // again of 1 that is merely untrue gets its own fault.
  struct Case {
    Move move;
    PeerMoveFault fault;
  } cases[] = {
      {{4, 4, 1, 0}, PeerMoveFault::None},
      {{0, 0, 3, 0}, PeerMoveFault::None},
      {{9, 4, 1, 0}, PeerMoveFault::OutOfRange},
      {{4, 9, 1, 0}, PeerMoveFault::OutOfRange},
      {{255, 255, 1, 0}, PeerMoveFault::OutOfRange},
      {{4, 4, 0, 0}, PeerMoveFault::OutOfRange},
      {{4, 4, 5, 0}, PeerMoveFault::OutOfRange},
      {{4, 4, 1, 2}, PeerMoveFault::OutOfRange},
      {{0, 4, 1, 0}, PeerMoveFault::LineDrawn},   // left frame
      {{5, 0, 2, 0}, PeerMoveFault::LineDrawn},   // top frame
      {{8, 2, 3, 0}, PeerMoveFault::LineDrawn},   // right frame
      {{2, 8, 4, 0}, PeerMoveFault::LineDrawn},   // bottom frame
      {{4, 4, 1, 1}, PeerMoveFault::WrongAgain},  // takes nothing
  };
  // A new fixture for each case keeps the board at the starting frame, so a case cannot depend on
  // the ones before it.
  for (const Case& c : cases) {
    NetFixture f;
    EXPECT_EQ(CheckPeerMove(f.game, f.role, c.move), c.fault)
        << DescribePeerMoveFault(c.fault, c.move);
  }
}

// The same NetTurn must give opposite answers for the two roles: with 1 the waiting side accepts a
// move and the connecting side refuses it. The move itself is legal throughout, so only the state
// of the game decides.
TEST(PeerMoveCheck, OnlyOnThePeersTurnInARunningGame) {
  struct Case {
    NetRole role;
    Byte netTurn;
    Byte started;
    PeerMoveFault fault;
  } cases[] = {
      {NetRole::Waiting, 1, 1, PeerMoveFault::None},  // 1: the connecting peer moves
      {NetRole::Waiting, 0, 1, PeerMoveFault::OutOfTurn},
      {NetRole::Connecting, 0, 1, PeerMoveFault::None},
      {NetRole::Connecting, 1, 1, PeerMoveFault::OutOfTurn},
      {NetRole::Waiting, 1, 0, PeerMoveFault::NoGame},
  };
  for (const Case& c : cases) {
    NetFixture f(c.role);
    f.game.NetTurn = c.netTurn;
    f.game.GameStarted = c.started;
    EXPECT_EQ(CheckPeerMove(f.game, c.role, {4, 4, 1, 0}), c.fault)
        << "turn " + std::to_string(c.netTurn);
  }
  // Turn and GameStarted would both allow the move here; clearing NetworkGame alone has to be
  // enough to refuse it.
  NetFixture computer;
  computer.game.NetworkGame = 0;
  EXPECT_EQ(CheckPeerMove(computer.game, computer.role, {4, 4, 1, 0}), PeerMoveFault::NoGame);
}

TEST(PeerMoveCheck, DrawnLinesAndTakenBoxes) {
  NetFixture f;
  f.game.SetSostojbaNaPole(4, 4, SideLeft, 1);
  EXPECT_EQ(CheckPeerMove(f.game, f.role, {4, 4, 1, 0}), PeerMoveFault::LineDrawn);
  EXPECT_EQ(CheckPeerMove(f.game, f.role, {3, 4, 3, 0}), PeerMoveFault::LineDrawn)
      << "the same line seen from the neighbour";
  // 254 is a box taken by the opponent. It is a code for the whole box and not for one side, so
  // each of the four sides has to count as drawn.
  f.At(6, 6) = 254;
  for (Byte side = 1; side <= 4; ++side)
    EXPECT_EQ(CheckPeerMove(f.game, f.role, {6, 6, side, 0}), PeerMoveFault::LineDrawn);
  // A box that does not show the line while its neighbour does: only a
  // damaged board looks like that, and the move is refused.
  f.At(2, 2) = 3;
  // The left side of (3, 2) is the right side of (2, 2), which holds code 3. Box (3, 2) still
  // looks open, so the check has to ask both boxes that share the line.
  EXPECT_EQ(CheckPeerMove(f.game, f.role, {3, 2, 1, 0}), PeerMoveFault::LineDrawn);
  // The move is within range and only the stored byte is unknown, so the answer is LineDrawn and
  // not OutOfRange.
  f.At(2, 6) = 77;  // no box code
  EXPECT_EQ(CheckPeerMove(f.game, f.role, {2, 6, 1, 0}), PeerMoveFault::LineDrawn);
}

// The peer's again flag is compared with the board in both directions: claiming a box that the
// line does not complete is refused, and so is failing to claim one that it does. The completed
// box may be the neighbour of the one named in the move, as with {3, 4, 3}, which closes (4, 4).
TEST(PeerMoveCheck, AgainMustMatchWhatTheLineCompletes) {
  struct Case {
    Move move;
    PeerMoveFault fault;
  } cases[] = {
      {{4, 4, 1, 1}, PeerMoveFault::None},  // the fourth side of (4, 4)
      {{4, 4, 1, 0}, PeerMoveFault::WrongAgain},
      {{3, 4, 3, 1}, PeerMoveFault::None},  // the same line from the left
      {{3, 4, 3, 0}, PeerMoveFault::WrongAgain},
      {{3, 4, 1, 0}, PeerMoveFault::None},  // elsewhere on (3, 4): nothing completed
      {{3, 4, 1, 1}, PeerMoveFault::WrongAgain},
  };
  for (const Case& c : cases) {
    NetFixture f;
    f.ThreeSidedCentre();
    EXPECT_EQ(CheckPeerMove(f.game, f.role, c.move), c.fault)
        << DescribePeerMoveFault(c.fault, c.move);
  }
}

TEST(PeerMove, AppliedForTheOpponentAndTheTurnFollowsAgain) {
  struct Case {
    NetRole role;
    Move move;
    Byte netTurn;
  } cases[] = {
      {NetRole::Waiting, {3, 4, 3, 1}, 1},     // the connecting peer goes on
      {NetRole::Waiting, {3, 4, 1, 0}, 0},     // the turn comes here
      {NetRole::Connecting, {3, 4, 3, 1}, 0},  // the waiting peer goes on
      {NetRole::Connecting, {3, 4, 1, 0}, 1},
  };
  for (const Case& c : cases) {
    NetFixture f(c.role);
    f.ThreeSidedCentre();
    // Side 7 does not exist, so this value cannot come from a move and shows later whether
    // LastMove was written.
    f.game.LastMove = {7, 7, 7, 7};
    // Applying relies on a move that has passed the check, so the check runs first and a refusal
    // ends the test here.
    ASSERT_EQ(CheckPeerMove(f.game, c.role, c.move), PeerMoveFault::None);
    ApplyPeerMove(f.game, c.role, c.move);
    SCOPED_TRACE(DescribePeerMoveFault(PeerMoveFault::None, c.move));
    EXPECT_EQ(f.game.NetTurn, c.netTurn);
    EXPECT_EQ(f.game.MoveError, 0);
    // In this table again is 1 just where the line closes (4, 4). The box must then read 254, the
    // opponent's code, and not 255, although it is the peer's own message that closed it.
    if (c.move[3] == 1) {
      EXPECT_EQ(f.At(4, 4), 254) << "a box of the peer counts for the opponent";
      EXPECT_EQ(f.view.his, "0100");
    }
    EXPECT_TRUE(f.view.sounds.empty()) << "the peer's lines make no sound";
    // Only the waiting side keeps the peer's move in LastMove.
    const Move kept = c.role == NetRole::Waiting ? c.move : Move{7, 7, 7, 7};
    EXPECT_EQ(f.game.LastMove, kept);
  }
}

TEST(StartMessage, SetsWhoMovesFirst) {
  NetFixture f;
  EXPECT_TRUE(StartMessageValid(0));
  EXPECT_TRUE(StartMessageValid(1));
  EXPECT_FALSE(StartMessageValid(2));
  EXPECT_FALSE(StartMessageValid(255));
  // The message byte becomes FirstPlayer, and NetTurn becomes its opposite: 0 gives turn 1, and 1
  // gives turn 0. The second message below is applied to the same game and has to overwrite both
  // values.
  ApplyStartMessage(f.game, 0);
  EXPECT_EQ(f.game.FirstPlayer, 0);
  EXPECT_EQ(f.game.NetTurn, 1) << "the connecting side moves first";
  ApplyStartMessage(f.game, 1);
  EXPECT_EQ(f.game.FirstPlayer, 1);
  EXPECT_EQ(f.game.NetTurn, 0);
}

TEST(StartMessage, TheConnectingSideDrawsIt) {
  for (int draw : {0, 1}) {
    NetFixture f(NetRole::Connecting);
    // The draw is replaced by a fixed result, and the replacement also checks that the game asks
    // for a number from 0 to 1.
    f.game.SetRandomDraw([draw](int lo, int hi) {
      EXPECT_EQ(lo, 0);
      EXPECT_EQ(hi, 1);
      return draw;
    });
    EXPECT_EQ(DrawNetworkFirstPlayer(f.game), draw);
    EXPECT_EQ(f.game.FirstPlayer, draw);
    EXPECT_EQ(f.game.NetTurn, draw == 0 ? 1 : 0);
    // The picture is seen from the connecting side, so a draw of 0 means "you" here.
    EXPECT_EQ(f.game.FirstMoverPicture(), draw == 0 ? "you" : "opponent");
  }
}

// Two games that exchange every accepted line as the two programs do: the
// boards stay mirror images, the turn agrees, and the checks accept every
// honest move of whole games.
TEST(PeerMove, WholeGamesStayMirrored) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    NetFixture connecting(NetRole::Connecting), waiting(NetRole::Waiting);
    std::mt19937 rng(seed);
    // The first player and the picks below use the same generator, so one seed fixes the whole
    // game and a failing seed can be repeated.
    connecting.game.SetRandomDraw([&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); });
    // The draw sets the connecting game as it returns the value, and the waiting game learns it
    // only through the message.
    ApplyStartMessage(waiting.game, DrawNetworkFirstPlayer(connecting.game));
    ASSERT_EQ(connecting.game.NetTurn, waiting.game.NetTurn);

    int lines = 0;
    while (true) {
      NetFixture& mover = connecting.game.NetTurn == 1 ? connecting : waiting;
      NetFixture& other = &mover == &connecting ? waiting : connecting;
      ASSERT_FALSE(mover.game.ClickOutOfTurn());
      ASSERT_TRUE(other.game.ClickOutOfTurn());
      // Lines are probed with again 0. A line that would complete a box then answers WrongAgain
      // instead of None, but it is still free, so only LineDrawn rules a line out.
      std::vector<Move> free;
      for (Byte x = 0; x < 9; ++x)
        for (Byte y = 0; y < 9; ++y)
          for (Byte s = 1; s <= 4; ++s)
            if (CheckPeerMove(other.game, other.role, {x, y, s, 0}) != PeerMoveFault::LineDrawn)
              free.push_back({x, y, s, 0});
      // The loop ends once LineDrawn is the answer for all sides of all boxes, which must still
      // hold after the last box is taken.
      if (free.empty()) break;
      const Move pick = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
      mover.game.HumanMove(pick[0], pick[1], pick[2]);
      ASSERT_EQ(mover.game.MoveError, 0);
      // HumanMove leaves the line with its again flag in LastMove, and that is what the other side
      // receives. The check thus tests the sender's flag against the receiver's own board.
      ASSERT_EQ(CheckPeerMove(other.game, other.role, mover.game.LastMove), PeerMoveFault::None);
      ApplyPeerMove(other.game, other.role, mover.game.LastMove);
      ++lines;
      ASSERT_EQ(connecting.game.NetTurn, waiting.game.NetTurn);
      for (int i = 0; i < kCells; ++i) {
        const Byte a = connecting.game.Board[i], b = waiting.game.Board[i];
        // Each side stores its own boxes as 255 and the opponent's as 254. The two codes are
        // swapped before comparing; open boxes must be equal as they are.
        ASSERT_EQ(a == 255 ? 254 : a == 254 ? 255 : a, b) << "box " << i;
      }
    }
    // Nine rows with 8 lines between columns and nine columns with 8 lines between rows give 72 +
    // 72 = 144.
    EXPECT_EQ(lines, 144) << "every inner line once";
    EXPECT_EQ(connecting.view.announced.size(), 1u);
    EXPECT_EQ(waiting.view.announced.size(), 1u);
    // The 81 boxes cannot be split evenly, so one flag is enough to tell which picture each side
    // must show.
    const bool connectingWon = connecting.game.MyScore > connecting.game.HisScore;
    EXPECT_EQ(connecting.view.announced[0], std::string("/app/images/") + (connectingWon ? "mygame" : "hisgame") + ".jpg");
    EXPECT_EQ(waiting.view.announced[0], std::string("/app/images/") + (connectingWon ? "hisgame" : "mygame") + ".jpg");
  }
}

}  // namespace
}  // namespace sq::test
