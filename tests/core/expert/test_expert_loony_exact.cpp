// The exact value of loony endgames (no safe line left): it must equal the
// value found by trying every line in every order, on networks of chains
// that meet, on loops, and on late boards of real games.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_search.h"
#include "tests/core/expert/expert_games.h"
#include "tests/core/expert/expert_reference.h"

namespace sq::test {
namespace {

void ExpectExact(const BoardBytes& board, const std::string& what) {
  const expert::Position p = PositionOf(board);
  ASSERT_FALSE(HasSafeLine(p)) << what;
  ExhaustiveValue reference(board);
  ASSERT_LE(reference.Lines().size(), 24u) << what;
  expert::LoonyValuer valuer;
  EXPECT_EQ(valuer.Value(p), reference.Value()) << what;
  const int line = valuer.BestLine(p);
  for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
    const OpenLine& l = reference.Lines()[i];
    if (expert::LineOf(l.x, l.y, l.side) == line) {
      EXPECT_EQ(reference.ValueOf(i), reference.Value()) << what << ": its line is no best line";
    }
  }
}

TEST(LoonyExact, NetworksOfMeetingChains) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> shapes = {
      // Two meeting boxes joined by chains of 5, 1 and 5 (the count that once
      // gave +7 where the truth is +11 for the player in control).
      {"three chains between two boxes", {"aaaaaaa", "a#####a", "aaaaaaa", "a#####a"}},
      {"a T of chains", {"aaaaaaa", "###a###", "###a###", "###a###"}},
      {"a cross", {"#a#", "aaa", "#a#", "#a#"}},
      {"a ring with a tail", {"aaa#", "a#aa", "aaa#"}},
      {"a chain between two loops", {"aaaaaaa", "aa###aa"}},
      {"a chain of one between loops", {"aaaaa", "aa#aa"}},
      {"loops of four", {"aa#bb#cc", "aa#bb#cc"}},
      {"a ring of eight and a loop", {"aaa#bb", "a#a#bb", "aaa###"}},
  };
  int checked = 0;
  for (const auto& [name, map] : shapes) {
    const BoardBytes board = FromMap(map);
    if (HasSafeLine(PositionOf(board))) continue;  // not loony: the shape has a safe line
    ExpectExact(board, name);
    ++checked;
  }
  EXPECT_GE(checked, 6);
}

// Boards of games that draw safe lines while they can, once none is left;
// with boxes on offer too (a careless game opens things at random).
TEST(LoonyExact, LateBoardsOfRandomGames) {
  int checked = 0, meeting = 0;
  for (std::uint32_t seed = 1; seed <= 600 && checked < 80; ++seed) {
    const std::size_t count = 16 + seed % 5;
    const BoardBytes board = BoardsOfARandomGame(seed, {count}, seed % 3 == 0).front();
    const expert::Position p = PositionOf(board);
    if (HasSafeLine(p) || p.LinesLeft() == 0) continue;
    for (int box = 0; box < kCells; ++box)
      if (p.Degree(box) >= 3) {
        ++meeting;
        break;
      }
    ExpectExact(board, "seed " + std::to_string(seed));
    ++checked;
  }
  EXPECT_EQ(checked, 80);
  EXPECT_GT(meeting, 25) << "too few boards where chains meet";
}

// Where the safe lines of a random game first run out: a network of many
// corridors, as at the end of a playout.
std::vector<expert::Position> FirstLoonyBoards(int wanted) {
  std::vector<expert::Position> boards;
  for (std::uint32_t seed = 1; static_cast<int>(boards.size()) < wanted && seed < 400; ++seed) {
    for (const BoardBytes& board : BoardsOfARandomGame(seed, {110, 104, 98, 92, 86, 80})) {
      const expert::Position p = PositionOf(board);
      if (HasSafeLine(p)) continue;
      if (!CanTake(p)) boards.push_back(p);
      break;
    }
  }
  return boards;
}

// A valuer that weighs only the shortest few openings at each turn is an
// estimate, and a close one: over such networks it is far nearer the exact
// value than the plain estimate, and it weighs no more than it is told (all
// of them: the exact value).
TEST(LoonyWeighed, FewOpeningsWeighedComeNearTheExactValue) {
  const std::vector<expert::Position> boards = FirstLoonyBoards(30);
  ASSERT_EQ(boards.size(), 30u);
  expert::LoonyValuer exact, four, all;
  four.SetOpeningsWeighed(4);
  all.SetOpeningsWeighed(kCells);
  int offWeighed = 0, offEstimate = 0;
  for (const expert::Position& p : boards) {
    const int truth = exact.Value(p);
    EXPECT_EQ(all.Value(p), truth);
    offWeighed += std::abs(four.Value(p) - truth);
    offEstimate += std::abs(expert::Search(p, expert::Search::kNoDeadline).Estimate() - truth);
  }
  EXPECT_LT(offWeighed * 2, offEstimate) << "weighed " << offWeighed << ", estimate " << offEstimate;
}

}  // namespace
}  // namespace sq::test
