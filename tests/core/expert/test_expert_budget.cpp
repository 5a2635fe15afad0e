// The expert when its budget runs out: the line it falls back on, and that
// a move depends on its position and seed alone, not on what was searched
// before it.
#include <gtest/gtest.h>

#include <random>

#include "core/expert/expert_player.h"
#include "tests/core/expert/expert_games.h"

namespace sq::test {
namespace {

expert::Budget Nodes(std::uint64_t n) { return {expert::Clock::duration::max(), expert::Clock::duration::max(), n}; }

// Stopped after a handful of positions, in every phase of the game, the
// expert still takes a box on offer and never gives boxes away while a
// safe line is left.
TEST(ExpertBudget, OutOfPositionsItStillPlaysSafe) {
  int checked = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    for (const BoardBytes& board : BoardsOfARandomGame(seed, {150, 90, 60, 45, 35, 26, 20, 16})) {
      const expert::Position p = PositionOf(board);
      if (p.LinesLeft() == 0) continue;
      for (std::uint64_t nodes : {1u, 40u, 400u}) {
        std::mt19937_64 random(seed);
        const int line = expert::ChooseLine(p, random, Nodes(nodes));
        ASSERT_GE(line, 0);
        ASSERT_FALSE(p.Drawn(line));
        expert::Position after = p;
        const int taken = after.Draw(line);
        if (CanTake(p)) {
          // Taken, or declined: left to the opponent as the last of a chain.
          EXPECT_TRUE(taken > 0 || CanTake(after)) << "a box on offer was left";
        } else if (HasSafeLine(p)) {
          EXPECT_FALSE(GivesBoxes(p, line))
              << "seed " << seed << ", " << p.LinesLeft() << " lines left, " << nodes << " nodes";
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 200);
}

// With nothing safe left and no time to think, the smallest component is
// opened: a loop of four rather than the ring of twelve.
TEST(ExpertBudget, OutOfPositionsItOpensTheSmallestComponent) {
  const expert::Position p = PositionOf(FromMap({"bbbb#aa", "b##b#aa", "bbbb"}));
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    std::mt19937_64 random(seed);
    const int line = expert::ChooseLine(p, random, Nodes(1));
    EXPECT_GE(expert::BoxSideOf(line).x, 5) << "seed " << seed;
  }
}

// The same position and seed give the same line, whatever the expert
// searched before: stored values of earlier moves and games never answer.
TEST(ExpertBudget, AMoveDependsOnItsPositionAlone) {
  // From the tree of the middle game (81 and 36 safe lines) to the end.
  const std::vector<BoardBytes> boards = BoardsOfARandomGame(77, {120, 106, 40, 30, 24, 19, 17});
  std::vector<int> first;
  for (const BoardBytes& board : boards) {
    std::mt19937_64 random(5);
    first.push_back(expert::ChooseLine(PositionOf(board), random, Nodes(3000)));
  }
  // Other games in between, searched with a larger budget.
  for (const BoardBytes& board : BoardsOfARandomGame(78, {118, 96, 40, 30, 24, 20})) {
    std::mt19937_64 random(9);
    const expert::Position p = PositionOf(board);
    expert::ChooseLine(p, random, Nodes(p.LinesLeft() > 60 ? 6000 : 50000));
  }
  for (std::size_t i = boards.size(); i-- > 0;) {
    std::mt19937_64 random(5);
    EXPECT_EQ(expert::ChooseLine(PositionOf(boards[i]), random, Nodes(3000)), first[i])
        << "board " << i;
  }
}

}  // namespace
}  // namespace sq::test
