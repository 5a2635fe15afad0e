// The computer's choice: phase order, scan order and the random order of the
// four searches, each on a small board that shows it. Boxes not in play are
// taken (254), so only the boxes named matter.
#include <gtest/gtest.h>

#include <map>

#include "recording_view.h"

namespace sq::test {
namespace {

struct ComputerFixture : GameFixture {
  explicit ComputerFixture(std::map<std::pair<int, int>, int> boxes, int r = 1) {
    game.Board.fill(254);
    for (auto [at, value] : boxes) At(at.first, at.second) = static_cast<Byte>(value);
    game.SetRandomDraw([r](int, int) { return r; });
  }
  // The boxes whose value the last call changed.
  std::vector<int> Changed(const BoardBytes& before) const {
    std::vector<int> changed;
    for (int i = 0; i < kCells; ++i)
      if (game.Board[i] != before[i]) changed.push_back(i);
    return changed;
  }
};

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
  // 11 at (2, 6) comes before 11 at (3, 1): columns first in this phase.
  ComputerFixture f({{{3, 1}, 11}, {{2, 6}, 11}, {{1, 2}, 12}, {{6, 6}, 13}, {{5, 1}, 14},
                     {{7, 7}, 0}});
  const std::pair<std::pair<int, int>, int> expected[] = {
      {{2, 6}, 254}, {{3, 1}, 254}, {{1, 2}, 254}, {{6, 6}, 254}, {{5, 1}, 254}};
  for (auto [box, value] : expected) {
    f.view.Clear();
    f.game.KompjuterIgra();
    ASSERT_FALSE(f.view.drawn.empty());
    EXPECT_EQ(f.view.drawn.front(), BoardIndex(box.first, box.second));
    EXPECT_EQ(f.At(box.first, box.second), value);
    EXPECT_EQ(f.game.ComputerAgain, 1);
  }
  // No three-sided box is left: an ordinary line ends the chain.
  f.game.KompjuterIgra();
  EXPECT_EQ(f.game.ComputerAgain, 0);
}

TEST(ComputerMove, EachPhaseOnlyWhenTheEarlierOnesFindNothing) {
  // A 2x2 loop where every line gives two boxes away (phase 5 only).
  const std::map<std::pair<int, int>, int> loop = {
      {{1, 1}, 5}, {{2, 1}, 8}, {{1, 2}, 7}, {{2, 2}, 10}};
  // (5, 5) has no side, but every neighbour would become three-sided.
  std::map<std::pair<int, int>, int> guarded = loop;
  guarded.insert({{{5, 5}, 0}, {{4, 5}, 5}, {{5, 4}, 5}, {{6, 5}, 8}, {{5, 6}, 6}});

  struct Case {
    std::string what;
    std::map<std::pair<int, int>, int> boxes;
    std::pair<int, int> box;
    int after;
  };
  auto with = [](std::map<std::pair<int, int>, int> m, std::pair<int, int> at, int v) {
    m[at] = v;
    return m;
  };
  const Case cases[] = {
      {"phase 5: right side of the first L+T box", loop, {1, 1}, 11},
      {"phase 4 before 5: top of a lone L+R box", with(loop, {6, 6}, 6), {6, 6}, 11},
      {"phase 4: an L+B box gets its right side before its top", with(loop, {6, 6}, 7), {6, 6}, 12},
      {"phase 4: a T+B box gets its right side before its left", with(loop, {6, 6}, 9), {6, 6}, 13},
      {"phase 4: a T+R box gets its left side first", with(loop, {6, 6}, 8), {6, 6}, 11},
      {"phase 3 before 4: second side of a one-sided box", with(with(loop, {6, 6}, 6), {3, 6}, 1),
       {3, 6}, 5},
      {"phase 3 goes row by row", with(with(loop, {2, 6}, 1), {6, 4}, 1), {6, 4}, 5},
      {"phase 2 skips a box whose every line is unsafe", with(guarded, {3, 6}, 1), {3, 6}, 5},
      {"phase 2 before 3", with(with(guarded, {5, 4}, 254), {3, 6}, 1), {5, 5}, 2},
      {"phase 1 before all", with(with(loop, {3, 6}, 1), {7, 7}, 13), {7, 7}, 254},
  };
  for (const auto& c : cases) {
    ComputerFixture f(c.boxes, 2);
    const BoardBytes before = f.game.Board;
    f.game.KompjuterIgra();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(f.At(c.box.first, c.box.second), c.after);
    EXPECT_LE(f.Changed(before).size(), 2u) << "one line per call";
  }
}

TEST(ComputerMove, EverySearchOrderDrawsOneLineEvenFromTheLastSearch) {
  // Only the right side of (5, 5) is safe, so the search that finds it comes
  // first, second, third or fourth depending on r.
  for (int r = 1; r <= 4; ++r) {
    ComputerFixture f({{{5, 5}, 0}, {{4, 5}, 5}, {{5, 4}, 5}, {{5, 6}, 6}}, r);
    const BoardBytes before = f.game.Board;
    f.game.KompjuterIgra();
    EXPECT_EQ(f.At(5, 5), 3) << "r = " << r;
    EXPECT_EQ(f.Changed(before), (std::vector<int>{BoardIndex(5, 5), BoardIndex(6, 5)}));
    EXPECT_EQ(f.game.ComputerAgain, 0);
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
