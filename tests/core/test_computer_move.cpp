// The computer's choice: phase order, scan order and the random order of the
// four searches, each on a small position of a played game. Boxes not named
// are taken (254).
#include <gtest/gtest.h>

#include "computer_positions.h"

namespace sq::test {
namespace {

TEST(ComputerMove, FirstLineOnTheStartingBoardForEachDraw) {
  struct Case {
    int r, side, box, neighbourX, neighbourY, neighbour;
  };
  const Case cases[] = {
      {1, SideLeft, 1, 0, 1, 6},    // (0, 1) gets its right side
      {2, SideTop, 2, 1, 0, 9},     // (1, 0) gets its bottom side
      {3, SideRight, 3, 2, 1, 1},   // (2, 1) gets its left side
      {4, SideBottom, 4, 1, 2, 2},  // (1, 2) gets its top side
  };
  for (const auto& c : cases) {
    GameFixture f;
    f.game.SetRandomDraw([&](int lo, int hi) {
      EXPECT_EQ(lo, 1);
      EXPECT_EQ(hi, 4);
      return c.r;
    });
    f.game.ComputerAgain = 1;
    f.game.KompjuterIgra();
    SCOPED_TRACE("r = " + std::to_string(c.r));
    EXPECT_EQ(f.At(1, 1), c.box);
    EXPECT_EQ(f.At(c.neighbourX, c.neighbourY), c.neighbour);
    EXPECT_EQ(f.game.ComputerAgain, 0);
    EXPECT_EQ(f.game.MoveFound, 1);
    EXPECT_TRUE(f.view.sounds.empty()) << "the computer's lines are silent";
  }
}

TEST(ComputerMove, TakesThreeSidedBoxesByStateThenColumnThenRow) {
  // Two pairs of state 11 over 12, one line closing each pair; an L of 12
  // and 13 around a box with two sides; a 13 and a 14 with two sides between.
  ComputerFixture f({{{2, 6}, 11}, {{2, 7}, 12}, {{3, 1}, 11}, {{3, 2}, 12},
                     {{1, 1}, 5}, {{2, 1}, 13}, {{1, 2}, 12},
                     {{6, 6}, 14}, {{7, 6}, 9}, {{8, 6}, 13}});
  struct Step {
    const char* why;
    std::pair<int, int> box;
    int side;
  };
  const Step steps[] = {
      {"11 before 12; column 2 before column 3 though row 6 is below row 1", {2, 6}, SideBottom},
      {"the other 11", {3, 1}, SideBottom},
      {"12 before 13", {1, 2}, SideTop},
      {"13 in column 2 before the one in column 8; the box between is taken too", {2, 1},
       SideLeft},
      {"13 before 14", {8, 6}, SideLeft},
      {"the box left between has become a 13", {7, 6}, SideLeft},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.why);
    const BoardBytes before = f.game.Board;
    Boxes now;
    for (int x = 0; x < kSize; ++x)
      for (int y = 0; y < kSize; ++y)
        if (f.At(x, y) != kOpponentMark) now[{x, y}] = f.At(x, y);
    f.game.KompjuterIgra();
    EXPECT_EQ(Changes(before, f.game.Board),
              ChangesOfLine(now, step.box.first, step.box.second, step.side));
    EXPECT_EQ(f.game.ComputerAgain, 1);
    ASSERT_EQ(Inconsistency(f.game.Board), "");
  }
  // Every box is taken: the chain ends.
  f.game.KompjuterIgra();
  EXPECT_EQ(f.game.ComputerAgain, 0);
}

TEST(ComputerMove, EachPhaseOnlyWhenTheEarlierOnesFindNothing) {
  // Separate positions, each on its own part of the board; each case adds
  // one that an earlier phase takes.
  // A 2x2 loop: every line gives two boxes away.
  const Boxes loop = {{{1, 1}, 5}, {{2, 1}, 8}, {{1, 2}, 7}, {{2, 2}, 10}};
  const Boxes oneAway = {{{5, 0}, 5}, {{5, 1}, 7}, {{6, 0}, 9}, {{6, 1}, 8},
                         {{6, 2}, 7}, {{7, 0}, 2}, {{7, 1}, 7}, {{7, 2}, 9},
                         {{8, 0}, 8}, {{8, 1}, 3}, {{8, 2}, 10}};
  const Boxes secondSide = {{{0, 5}, 5}, {{0, 6}, 6}, {{0, 7}, 1}, {{0, 8}, 7},
                            {{1, 5}, 8}, {{1, 6}, 1}, {{1, 7}, 4}, {{1, 8}, 9},
                            {{2, 6}, 8}, {{2, 7}, 3}, {{2, 8}, 10}};
  const Boxes noSide = {{{4, 5}, 5}, {{4, 6}, 7}, {{5, 4}, 5}, {{5, 5}, 0}, {{5, 6}, 10},
                        {{6, 4}, 2}, {{6, 5}, 4}, {{7, 4}, 8}, {{7, 5}, 10}};
  const Boxes threeSided = {{{8, 7}, 11}, {{8, 8}, 12}};
  auto join = [](Boxes a, const Boxes& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* what;
    Boxes boxes;
    std::pair<int, int> box;
    int side;
  };
  const Boxes phase4 = join(loop, oneAway), phase3 = join(phase4, secondSide),
              phase2 = join(phase3, noSide), phase1 = join(phase2, threeSided);
  const Case cases[] = {
      {"phase 5 alone: the left+top box of the loop gets its right side", loop, {1, 1}, SideRight},
      {"phase 4 before 5", phase4, {7, 1}, SideRight},
      {"phase 3 before 4", phase3, {0, 7}, SideRight},
      {"phase 2 before 3: the one safe side of the box without sides", phase2, {5, 5}, SideRight},
      {"phase 1 before all", phase1, {8, 7}, SideBottom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int r = 1; r <= 4; ++r) {
      ComputerFixture f(c.boxes, r);
      const BoardBytes before = f.game.Board;
      f.game.KompjuterIgra();
      EXPECT_EQ(Changes(before, f.game.Board),
                ChangesOfLine(c.boxes, c.box.first, c.box.second, c.side))
          << "r = " << r;
    }
  }
}

TEST(ComputerMove, EverySearchOrderDrawsOneLineEvenFromTheLastSearch) {
  // Only the right side of (5, 5) is safe, so the search that finds it comes
  // first, second, third or fourth depending on r.
  const Boxes boxes = {{{4, 5}, 5}, {{4, 6}, 7}, {{5, 4}, 5}, {{5, 5}, 0}, {{5, 6}, 10},
                       {{6, 4}, 2}, {{6, 5}, 4}, {{7, 4}, 8}, {{7, 5}, 10}};
  for (int r = 1; r <= 4; ++r) {
    ComputerFixture f(boxes, r);
    const BoardBytes before = f.game.Board;
    f.game.KompjuterIgra();
    EXPECT_EQ(f.At(5, 5), 3) << "r = " << r;
    EXPECT_EQ(f.Changed(before), (std::vector<int>{BoardIndex(5, 5), BoardIndex(6, 5)}));
    EXPECT_EQ(f.game.ComputerAgain, 0);
    EXPECT_EQ(f.game.MoveFound, 1);
  }
}

TEST(ComputerMove, TwoBoxesAtOnceStillMeanOneMoreCall) {
  ComputerFixture f({{{4, 4}, 13}, {{3, 4}, 14}});
  f.game.KompjuterIgra();
  EXPECT_EQ(f.At(4, 4), 254);
  EXPECT_EQ(f.At(3, 4), 254);
  EXPECT_EQ(f.game.ComputerAgain, 1);
  f.game.KompjuterIgra();
  EXPECT_EQ(f.game.ComputerAgain, 0);
}

TEST(ComputerMove, AFullBoardDrawsNothing) {
  ComputerFixture f({});
  f.game.ComputerAgain = 1;
  f.game.KompjuterIgra();
  EXPECT_EQ(f.game.ComputerAgain, 0);
  EXPECT_TRUE(f.view.drawn.empty());
  EXPECT_TRUE(f.view.sounds.empty());
}

}  // namespace
}  // namespace sq::test
