// Every cell of the box table and of the neighbour table, checked through a
// real line on the board against the rule in words: a drawn side is refused,
// a new side joins the set, the fourth side gives the box to its mover.
#include <gtest/gtest.h>

#include "board_checks.h"
#include "recording_view.h"

namespace sq::test {
namespace {

constexpr int kOpposite[5] = {0, SideRight, SideBottom, SideLeft, SideTop};

struct Expect {
  bool refused;
  int value;
};

Expect BoxRule(int before, int side, int mark) {
  if (before == 254 || before == 255) return {true, before};
  if (before > 14) return {false, 0};
  const int sides = SidesOf(before);
  const int bit = 1 << (side - 1);
  if (sides & bit) return {true, before};
  return {false, (sides | bit) == 15 ? mark : CodeOf(sides | bit)};
}

int NeighbourRule(int before, int side, int mark) {
  if (before > 14) return 0;
  const int sides = SidesOf(before);
  const int bit = 1 << (kOpposite[side] - 1);
  if (sides & bit) return 0;
  return (sides | bit) == 15 ? mark : CodeOf(sides | bit);
}

// The box (4, 4) and its four neighbours, all inner boxes.
int NeighbourOf(int side) {
  switch (side) {
    case SideLeft: return BoardIndex(3, 4);
    case SideTop: return BoardIndex(4, 3);
    case SideRight: return BoardIndex(5, 4);
    default: return BoardIndex(4, 5);
  }
}

TEST(BoxTable, EveryValueAndSideForBothMovers) {
  for (int who = 1; who <= 2; ++who) {
    const int mark = who == 1 ? 255 : 254;
    for (int before = 0; before <= 255; ++before) {
      for (int side = 1; side <= 4; ++side) {
        GameFixture f;
        f.game.Board.fill(0);
        f.At(4, 4) = static_cast<Byte>(before);
        f.game.SetSostojbaNaPole(4, 4, side, who);
        const Expect e = BoxRule(before, side, mark);
        SCOPED_TRACE("value " + std::to_string(before) + " side " + std::to_string(side));
        EXPECT_EQ(f.game.MoveError, e.refused ? 1 : 0);
        EXPECT_EQ(f.At(4, 4), e.value);
        // A refused line changes no other box either.
        if (e.refused) {
          EXPECT_EQ(f.game.Board[NeighbourOf(side)], 0);
        }
      }
    }
  }
}

TEST(NeighbourTable, EveryValueAndSideForBothMovers) {
  for (int who = 1; who <= 2; ++who) {
    const int mark = who == 1 ? 255 : 254;
    for (int before = 0; before <= 255; ++before) {
      for (int side = 1; side <= 4; ++side) {
        GameFixture f;
        f.game.Board.fill(0);  // the box itself accepts every side
        f.game.Board[NeighbourOf(side)] = static_cast<Byte>(before);
        f.game.SetSostojbaNaPole(4, 4, side, who);
        SCOPED_TRACE("value " + std::to_string(before) + " side " + std::to_string(side));
        EXPECT_EQ(f.game.MoveError, 0);
        EXPECT_EQ(f.game.Board[NeighbourOf(side)], NeighbourRule(before, side, mark));
      }
    }
  }
}

TEST(BoardModel, StartingFrameBytes) {
  const BoardBytes b = StartingFrame();
  EXPECT_EQ(b[0], 5);
  EXPECT_EQ(b[8], 7);
  EXPECT_EQ(b[72], 8);
  EXPECT_EQ(b[80], 10);
  int zeros = 0;
  for (int i = 0; i < kCells; ++i) {
    const int x = i / 9, y = i % 9;
    if (x >= 1 && x <= 7 && y >= 1 && y <= 7) {
      EXPECT_EQ(b[i], 0) << i;
      ++zeros;
    } else if (x == 0 && y > 0 && y < 8) {
      EXPECT_EQ(b[i], 1) << i;
    } else if (y == 0 && x > 0 && x < 8) {
      EXPECT_EQ(b[i], 2) << i;
    } else if (x == 8 && y > 0 && y < 8) {
      EXPECT_EQ(b[i], 3) << i;
    } else if (y == 8 && x > 0 && x < 8) {
      EXPECT_EQ(b[i], 4) << i;
    }
  }
  EXPECT_EQ(zeros, 49);
  EXPECT_EQ(Inconsistency(b), "");
  EXPECT_EQ(BoardIndex(3, 5), 32);
  EXPECT_EQ(BoxTag(3, 5), 48);
}

}  // namespace
}  // namespace sq::test
