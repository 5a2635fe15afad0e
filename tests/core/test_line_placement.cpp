// Drawing a line: what is refused, the order of redraws, the flags, the
// sounds, and the end of the game inside the one call.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_checks.h"
#include "recording_view.h"

namespace sq::test {
namespace {

// GameFixture sets AppPath to "/app", so these are the full paths the recording view receives.
// Comparing the whole sounds vector with one of them also shows that nothing else was played.
const std::string kStandard = "/app/sounds/standard.wav";
const std::string kError = "/app/sounds/errorwav.wav";

// One line on a fresh starting board. The order field lists the boxes whose pictures must be
// loaded, as coordinates, the box drawn on first.
struct RedrawCase {
  int x, y, side;
  std::vector<std::pair<int, int>> order;
};

// Only two boxes change, yet the box and its neighbours on all four sides are redrawn. Neighbours
// beyond the edge drop out without disturbing the order: (0, 0) has no left or top one, so right
// and then bottom follow it.
TEST(LinePlacement, RedrawsTheBoxThenLeftRightTopBottomNeighbours) {
  const RedrawCase cases[] = {
      {4, 4, SideLeft, {{4, 4}, {3, 4}, {5, 4}, {4, 3}, {4, 5}}},
      {0, 0, SideRight, {{0, 0}, {1, 0}, {0, 1}}},
      {8, 0, SideBottom, {{8, 0}, {7, 0}, {8, 1}}},
      {0, 8, SideTop, {{0, 8}, {1, 8}, {0, 7}}},
      {8, 8, SideLeft, {{8, 8}, {7, 8}, {8, 7}}},
      {2, 8, SideTop, {{2, 8}, {1, 8}, {3, 8}, {2, 7}}},
      {8, 2, SideLeft, {{8, 2}, {7, 2}, {8, 1}, {8, 3}}},
      {4, 0, SideBottom, {{4, 0}, {3, 0}, {5, 0}, {4, 1}}},
      {0, 4, SideRight, {{0, 4}, {1, 4}, {0, 3}, {0, 5}}},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.game.SetSostojbaNaPole(c.x, c.y, c.side, 1);
    SCOPED_TRACE("box " + std::to_string(c.x) + "," + std::to_string(c.y));
    ASSERT_EQ(f.game.MoveError, 0);
    std::vector<int> expected;
    for (auto [x, y] : c.order) expected.push_back(BoardIndex(x, y));
    EXPECT_EQ(f.view.drawn, expected);
    // The picture is named after the state the box has after the line. For (0, 0) the frame gives
    // left+top, 5, and the right side makes it 11, so 11.jpg comes first.
    EXPECT_EQ(f.view.pictures.front(), "/app/images/" + std::to_string(f.At(c.x, c.y)) + ".jpg");
    EXPECT_EQ(Inconsistency(f.game.Board), "");
  }
}

TEST(LinePlacement, FirstLineOnTheStartingBoard) {
  GameFixture f;
  f.game.SetSostojbaNaPole(4, 4, SideLeft, 1);
  EXPECT_EQ(f.At(4, 4), 1);
  // The left side of (4, 4) is also the right side of (3, 4), so one call must write both boxes: 1
  // for left here, 3 for right there.
  EXPECT_EQ(f.At(3, 4), 3);
  EXPECT_EQ(f.game.MoveError, 0);
  EXPECT_EQ(f.game.HumanAgain, 0);
  EXPECT_EQ(f.view.sounds, std::vector<std::string>{kStandard});
  // The score is shown before the boxes are redrawn.
  EXPECT_EQ(f.view.events.front(), "score 0000 0000");
}

TEST(LinePlacement, FrameSidesAreRefusedWithTheErrorSound) {
  const std::tuple<int, int, int> frame[] = {
      {0, 4, SideLeft}, {5, 0, SideTop}, {2, 8, SideBottom}, {8, 2, SideRight}, {0, 0, SideTop}};
  for (auto [x, y, side] : frame) {
    GameFixture f;
    const BoardBytes before = f.game.Board;
    f.game.SetSostojbaNaPole(x, y, side, 1);
    EXPECT_EQ(f.game.MoveError, 1);
    EXPECT_EQ(f.game.Board, before);
    EXPECT_EQ(f.view.sounds, std::vector<std::string>{kError});
    EXPECT_TRUE(f.view.drawn.empty());
    EXPECT_TRUE(f.view.events.empty()) << "no recount, no end-of-game test";
  }
}

// HumanAgain and BoxTaken tell whether the last line drawn took a box. A refused click must set
// MoveError alone, or a player who has just earned another line would lose it by a slip.
TEST(LinePlacement, ARefusedLineKeepsTheTurnFlagsOfTheLastDrawnLine) {
  GameFixture f;
  f.At(4, 4) = 13;  // T+R+B
  f.At(3, 4) = 14;  // L+T+B: the shared line completes both
  f.game.SetSostojbaNaPole(4, 4, SideLeft, 1);
  ASSERT_EQ(f.game.HumanAgain, 1);
  f.game.SetSostojbaNaPole(4, 4, SideTop, 1);  // a taken box
  EXPECT_EQ(f.game.MoveError, 1);
  EXPECT_EQ(f.game.HumanAgain, 1);

  // In a network game a box taken by player 1 is reported in BoxTaken instead of HumanAgain, so
  // the second half repeats the check for that flag.
  f.game.NetworkGame = 1;
  f.At(6, 6) = 11;
  f.game.SetSostojbaNaPole(6, 6, SideBottom, 1);
  ASSERT_EQ(f.game.BoxTaken, 1);
  f.game.SetSostojbaNaPole(6, 6, SideBottom, 1);
  EXPECT_EQ(f.game.MoveError, 1);
  EXPECT_EQ(f.game.BoxTaken, 1);
}

// What one line closing two boxes must leave behind. Mark is the value written into both boxes:
// 255 for mover 1, 254 for mover 2. The flags are set for mover 1 only, and which one depends on
// the network field.
struct TwoBoxCase {
  int who;
  Byte network;
  Byte mark, humanAgain, boxTaken;
  bool moveSound;
};

TEST(LinePlacement, OneLineTakesTwoBoxesForItsMover) {
  const TwoBoxCase cases[] = {
      {1, 0, 255, 1, 0, true},
      {2, 0, 254, 0, 0, false},
      {1, 1, 255, 0, 1, true},
      {2, 1, 254, 0, 0, false},
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.game.NetworkGame = c.network;
    // 13 lacks only its left side and 14 only its right, which are the same line. The neighbours
    // are left as they were, since the call looks at these two states to decide what is closed.
    f.At(4, 4) = 13;
    f.At(3, 4) = 14;
    f.game.SetSostojbaNaPole(4, 4, SideLeft, c.who);
    SCOPED_TRACE("who " + std::to_string(c.who) + " network " + std::to_string(c.network));
    EXPECT_EQ(f.At(4, 4), c.mark);
    EXPECT_EQ(f.At(3, 4), c.mark);
    EXPECT_EQ(f.game.HumanAgain, c.humanAgain);
    EXPECT_EQ(f.game.BoxTaken, c.boxTaken);
    EXPECT_EQ(!f.view.sounds.empty(), c.moveSound);
    // A caption is the box count in two digits followed by "00", so two boxes read "0200" and 41
    // read "4100".
    EXPECT_EQ(f.view.my, c.who == 1 ? "0200" : "0000");
    EXPECT_EQ(f.view.his, c.who == 2 ? "0200" : "0000");
  }
}

TEST(LinePlacement, ALineThatClosesOnlyTheNeighbourStillTakesIt) {
  // The box drawn on has no side yet; the neighbour across lacks only the
  // shared one. Its three sides are drawn first, so the board stays whole.
  struct Case {
    int side;
    int nx, ny;                        // the neighbour
    std::vector<int> neighbourSides;   // drawn before
  };
  const Case cases[] = {
      {SideLeft, 3, 4, {SideLeft, SideTop, SideBottom}},
      {SideTop, 4, 3, {SideLeft, SideTop, SideRight}},
      {SideRight, 5, 4, {SideTop, SideRight, SideBottom}},
      {SideBottom, 4, 5, {SideLeft, SideRight, SideBottom}},
  };
  for (const Case& c : cases) {
    for (const int who : {1, 2}) {
      for (const Byte network : {Byte{0}, Byte{1}}) {
        GameFixture f;
        // None of these three lines closes the neighbour, because its fourth side is the one
        // shared with (4, 4). Drawing them through the game also gives the boxes beyond their
        // matching sides, which the consistency check below needs.
        for (int side : c.neighbourSides) f.game.SetSostojbaNaPole(c.nx, c.ny, side, 2);
        f.game.NetworkGame = network;
        f.game.HumanAgain = 1;  // left from an earlier line
        f.game.BoxTaken = 1;
        f.game.SetSostojbaNaPole(4, 4, c.side, who);
        SCOPED_TRACE("side " + std::to_string(c.side) + " who " + std::to_string(who) +
                     " network " + std::to_string(network));
        ASSERT_EQ(Inconsistency(f.game.Board), "");
        // A box with a single side has that side's number, 1 to 4, as its state, so the two can be
        // compared directly.
        EXPECT_EQ(f.At(4, 4), c.side) << "one side only";
        EXPECT_EQ(f.At(c.nx, c.ny), who == 1 ? kHumanMark : kOpponentMark);
        // The flags were set to 1 beforehand, so a 0 here shows that the line cleared the old
        // value. BoxTaken is checked only in a network game.
        EXPECT_EQ(f.game.HumanAgain, who == 1 && network == 0 ? 1 : 0);
        if (network == 1) {
          EXPECT_EQ(f.game.BoxTaken, who == 1 ? 1 : 0);
        }
        EXPECT_EQ(f.view.my, who == 1 ? "0100" : "0000");
        EXPECT_EQ(f.view.his, who == 2 ? "0100" : "0000");
      }
    }
  }
}

// Valid are coordinates 0 to 8, sides 1 to 4 and movers 1 and 2. The cases step just outside each
// range, with 255 and -1 added for the coordinates.
TEST(LinePlacement, ArgumentsOutOfRangeAreRefusedWithoutTouchingTheBoard) {
  const std::tuple<int, int, int, int> bad[] = {
      {9, 0, 1, 1}, {0, 9, 1, 1}, {255, 255, 1, 1}, {4, 4, 0, 1},
      {4, 4, 5, 1}, {4, 4, 1, 0}, {4, 4, 1, 3},     {-1, 4, 1, 1}};
  for (auto [x, y, side, who] : bad) {
    GameFixture f;
    const BoardBytes before = f.game.Board;
    f.game.SetSostojbaNaPole(x, y, side, who);
    EXPECT_EQ(f.game.MoveError, 1);
    EXPECT_EQ(f.game.Board, before);
    EXPECT_EQ(f.view.sounds, std::vector<std::string>{kError});
  }
}

// State 20 stands for no set of sides. A line on such a box puts it back to 0, not to 2 for the
// top side, while the neighbour above still gets its bottom side, 4.
TEST(LinePlacement, ABoxWithoutMeaningStartsAfreshAndKeepsItsPicture) {
  GameFixture f;
  f.At(4, 4) = 20;
  f.game.SetSostojbaNaPole(4, 4, SideTop, 1);
  EXPECT_EQ(f.game.MoveError, 0);
  EXPECT_EQ(f.At(4, 4), 0);
  EXPECT_EQ(f.At(4, 3), 4);

  GameFixture g;
  g.At(3, 4) = 20;  // a neighbour without a picture is skipped in the redraw
  g.game.IscrtajSostojbaNaMatrica();
  // All 81 boxes but the one without a picture.
  EXPECT_EQ(g.view.drawn.size(), 80u);
  EXPECT_EQ(std::count(g.view.drawn.begin(), g.view.drawn.end(), BoardIndex(3, 4)), 0);
}

TEST(LinePlacement, TheLastBoxEndsTheGameBeforeTheCallReturns) {
  struct Case {
    int humanBoxes;
    std::string picture, my, his;
  };
  const Case cases[] = {{41, "/app/images/mygame.jpg", "4100", "4000"},
                        {40, "/app/images/hisgame.jpg", "4000", "4100"}};
  for (const auto& c : cases) {
    GameFixture f;
    // Every box taken but (8, 7) and (8, 8), which share the one line left.
    f.game.Board.fill(254);
    // The last line adds two boxes to the human's, so two fewer are marked here. For 41 that is 39
    // marked, 40 left to the opponent and 2 open, 81 in all. An odd total leaves no draw to test.
    for (int i = 0; i < c.humanBoxes - 2; ++i) f.game.Board[i] = 255;
    f.At(8, 7) = 11;  // L+T+R
    f.At(8, 8) = 12;  // L+R+B
    ASSERT_EQ(Inconsistency(f.game.Board), "");
    // This runs inside the call that draws the last line, so it catches captions updated only
    // after the announcement, which the checks after the call would miss.
    f.view.onAnnounce = [&] {
      // The announcement sees the final board and captions.
      EXPECT_EQ(f.view.my, c.my);
    };
    f.game.SetSostojbaNaPole(8, 8, SideTop, 1);
    EXPECT_EQ(f.view.my, c.my);
    EXPECT_EQ(f.view.his, c.his);
    EXPECT_EQ(f.view.announced, std::vector<std::string>{c.picture});
    EXPECT_EQ(f.view.gameOvers, 1);
    ASSERT_GE(f.view.events.size(), 2u);
    EXPECT_EQ(f.view.events[f.view.events.size() - 2], "announce " + c.picture);
    EXPECT_EQ(f.view.events.back(), "gameover");
  }
}

// With 60 of 81 boxes the winner is already certain, but the game ends when no box is left, not
// when the lead can no longer be lost.
TEST(LinePlacement, NoAnnouncementWhileBoxesAreLeft) {
  GameFixture f;
  for (int i = 0; i < 60; ++i) f.game.Board[i] = 255;  // far more than half
  f.game.SetSostojbaNaPole(4, 7, SideBottom, 1);
  EXPECT_TRUE(f.view.announced.empty());
  EXPECT_EQ(f.view.gameOvers, 0);
}

// The exception must reach the caller only after the board, the score and the redraw are done.
// Otherwise a missing sound file would leave a line half drawn.
TEST(LinePlacement, AFailedMoveSoundStillFinishesTheLineThenReports) {
  GameFixture f;
  f.view.failingSound = "standard.wav";
  EXPECT_THROW(f.game.SetSostojbaNaPole(4, 4, SideLeft, 1), std::runtime_error);
  EXPECT_EQ(f.At(4, 4), 1);
  EXPECT_EQ(f.At(3, 4), 3);
  EXPECT_EQ(f.game.MoveError, 0);
  EXPECT_EQ(f.view.drawn.size(), 5u) << "every box around the line is redrawn";
  EXPECT_EQ(f.view.events.front(), "score 0000 0000");
}

TEST(LinePlacement, AFailedErrorSoundStillMarksTheLineRefused) {
  GameFixture f;
  // Cleared first, so that the 1 checked below can only come from the refused call.
  f.game.MoveError = 0;
  f.view.failingSound = "errorwav.wav";
  EXPECT_THROW(f.game.SetSostojbaNaPole(0, 4, SideLeft, 1), std::runtime_error);
  EXPECT_EQ(f.game.MoveError, 1);
}

// Unlike a failed sound, a failed picture ends the call at once. The line takes the last two
// boxes, so without the failure the game would be announced as over.
TEST(LinePlacement, AMissingPictureStopsTheRedrawAndTheEndTest) {
  GameFixture f;
  f.At(4, 4) = 13;
  f.At(3, 4) = 14;
  f.view.failingPicture = "/images/255.jpg";
  // Marks all other boxes as the opponent's. The two open ones are recognised by their states, so
  // they must be set before this loop.
  for (int i = 0; i < kCells; ++i)
    if (f.game.Board[i] != 13 && f.game.Board[i] != 14) f.game.Board[i] = 254;
  EXPECT_THROW(f.game.SetSostojbaNaPole(4, 4, SideLeft, 1), std::runtime_error);
  EXPECT_EQ(f.At(4, 4), 255) << "the board is updated before the redraw";
  // The first picture wanted is 255.jpg for (4, 4). Had the redraw gone on past it, the neighbours
  // with 254 would have been recorded here.
  EXPECT_TRUE(f.view.drawn.empty());
  EXPECT_TRUE(f.view.announced.empty());
}

}  // namespace
}  // namespace sq::test
