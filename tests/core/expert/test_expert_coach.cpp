// The coach against best play found by trying every line in every order: its
// hint is a best line, and every line of a small endgame is judged at exactly
// the boxes it gives away, with a best line to show for it.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/expert/expert_coach.h"
#include "tests/core/expert/expert_games.h"
#include "tests/core/expert/expert_reference.h"

namespace sq::test {
namespace {

// Positions alone bound the coach, so it answers alike on every machine.
constexpr expert::Budget kNodeBudget{expert::Clock::duration::max(),
                                     expert::Clock::duration::max(), 400000};

struct Endgame {
  std::string name;
  BoardBytes board;
};

std::vector<Endgame> Endgames() {
  std::vector<Endgame> all = {
      {"two loops of four", FromMap({"aa#bb", "aa#bb"})},
      {"a chain between two loops", FromMap({"aaaaaaa", "aa###aa"})},
      {"an opened chain of four and a loop", FromMap({"aaaa#bb", "#####bb"})},
      {"a chain of two between loops", FromMap({"aaaaaa", "aa##aa"})},
      {"a three by three block", FromMap({"aaa", "aaa", "aaa"})},
      {"a T of chains", FromMap({"aaaaaaa", "###a###", "###a###", "###a###"})},
      {"loops and single boxes", FromMap({"aa#b#cc", "aa#b#cc"})},
      {"three chains of three", FromMap({"aaa#bbb", "#######", "ccc"})},
  };
  // Ends of real games, few enough lines for the reference.
  for (std::uint32_t seed : {3u, 11u, 29u}) {
    for (const BoardBytes& b : BoardsOfARandomGame(seed, {18, 14}))
      all.push_back({"a game of seed " + std::to_string(seed) + ", " +
                         std::to_string(UndrawnLines(b).size()) + " lines left",
                     b});
  }
  return all;
}

// The reference's index of an expert line.
std::size_t IndexOf(const std::vector<OpenLine>& lines, int line) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (expert::LineOf(lines[i].x, lines[i].y, lines[i].side) == line) return i;
  return lines.size();
}

TEST(Coach, TheHintIsABestLine) {
  for (const Endgame& e : Endgames()) {
    ExhaustiveValue reference(e.board);
    const int best = reference.Value();
    for (std::uint64_t seed : {1u, 2u}) {
      std::mt19937_64 random(seed);
      const std::size_t hint =
          IndexOf(reference.Lines(), expert::BestLine(PositionOf(e.board), random, kNodeBudget));
      ASSERT_LT(hint, reference.Lines().size()) << e.name << ": no open line";
      EXPECT_EQ(reference.ValueOf(hint), best) << e.name << ", seed " << seed;
    }
  }
}

TEST(Coach, EveryLineIsJudgedByTheBoxesItGivesAway) {
  for (const Endgame& e : Endgames()) {
    ExhaustiveValue reference(e.board);
    const int best = reference.Value();
    const expert::Position before = PositionOf(e.board);
    for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
      const OpenLine& l = reference.Lines()[i];
      const std::string what =
          e.name + ": line (" + std::to_string(l.x) + "," + std::to_string(l.y) + ") side " +
          std::to_string(l.side);
      const auto cost =
          expert::JudgeLine(before, expert::LineOf(l.x, l.y, l.side), kNodeBudget);
      ASSERT_TRUE(cost.has_value()) << what << ": not valued exactly";
      // Net values: a box that changes hands moves the balance by two.
      const int lost = (best - reference.ValueOf(i)) / 2;
      EXPECT_EQ(cost->boxes, lost) << what;
      if (lost == 0) {
        EXPECT_EQ(cost->betterLine, -1) << what;
        continue;
      }
      const std::size_t better = IndexOf(reference.Lines(), cost->betterLine);
      ASSERT_LT(better, reference.Lines().size()) << what << ": no open line shown";
      EXPECT_EQ(reference.ValueOf(better), best) << what << ": the line shown is no best line";
    }
  }
}

TEST(Coach, SaysNothingWhereNothingIsExact) {
  // The middle game: safe lines left and too many lines to solve.
  for (const BoardBytes& board : BoardsOfARandomGame(5, {150, 90})) {
    const expert::Position p = PositionOf(board);
    ASSERT_TRUE(HasSafeLine(p));
    EXPECT_FALSE(expert::ValuedExactly(p));
    for (int line = 0; line < expert::kLines; ++line) {
      if (p.Drawn(line)) continue;
      EXPECT_FALSE(expert::JudgeLine(p, line, kNodeBudget).has_value()) << line;
      break;
    }
  }
  // A drawn line, or none, is not judged.
  const expert::Position start = PositionOf(StartingFrame());
  EXPECT_FALSE(expert::JudgeLine(start, expert::LineOf(0, 0, SideTop), kNodeBudget));
  EXPECT_FALSE(expert::JudgeLine(start, -1, kNodeBudget));
}

}  // namespace
}  // namespace sq::test
