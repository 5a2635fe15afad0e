// The tree of the safe lines plays for the win: given the boxes the player
// to move already holds more than the opponent, it draws a line that wins
// from the end of the game back, not one that merely loses by less.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "bench/expert_match/middle_game.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"
#include "core/expert/expert_tree.h"
#include "tests/core/expert/expert_games.h"

namespace sq::test {
namespace {

// Ends valued exactly: every opening weighed.
struct ExactEnds {
  expert::LoonyValuer main, helper;
  ExactEnds() {
    main.SetOpeningsWeighed(expert::kLines);
    helper.SetOpeningsWeighed(expert::kLines);
  }
};

// On positions with a few safe lines, each line's exact value is worked
// out, and the lead is set so that only the best lines win (the next best
// loses by a box or more). Played for the win alone, the tree must find one
// of them, with one tree and with a second on another thread; a lead taken
// with the wrong sign, or for the wrong player at a leaf, makes every line
// (or the wrong ones) look like a win.
TEST(ExpertTree, WithALeadItDrawsALineThatWins) {
  ExactEnds ends;
  expert::LoonyValuer exact;
  std::mt19937_64 random(3);
  int checked = 0;
  for (int i = 0; i < 40 && checked < 8; ++i) {
    const expert::Position p = bench::RandomMiddleGame(random, 2, 5);
    const std::vector<int> safe = bench::SafeLinesOf(p);
    if (safe.size() < 2 || CanTake(p)) continue;
    std::vector<int> values;
    for (int line : safe) {
      expert::Position after = p;
      after.Draw(line);
      values.push_back(
          -expert::SolveSafeLines(after, expert::Search::kNoDeadline, UINT64_MAX, &exact).value);
    }
    std::vector<int> distinct = values;
    std::sort(distinct.rbegin(), distinct.rend());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() < 2) continue;
    // The best lines win by one box or two, the next best loses.
    const int lead = -distinct[1] - (distinct[0] - distinct[1]) / 2;
    ASSERT_GT(distinct[0] + lead, 0);
    ASSERT_LE(distinct[1] + lead, 0);
    for (bool secondTree : {false, true}) {
      expert::TreeOptions options;
      options.ends = &ends.main;
      options.helperEnds = &ends.helper;
      options.lead = lead;
      options.winWeight = 1;
      options.secondTree = secondTree;
      std::mt19937_64 treeRandom(i);
      const int line = expert::BestSafeLineByTree(p, treeRandom, expert::Search::kNoDeadline,
                                                  20000, options);
      const auto at = std::find(safe.begin(), safe.end(), line);
      ASSERT_NE(at, safe.end()) << "not a safe line";
      EXPECT_GT(values[at - safe.begin()] + lead, 0)
          << "position " << i << ", lead " << lead << ", second tree " << secondTree
          << ": the line drawn loses by " << -(values[at - safe.begin()] + lead);
    }
    ++checked;
  }
  EXPECT_GE(checked, 8);
}

}  // namespace
}  // namespace sq::test
