// The expert on small endgames: its line must be worth exactly as much as the
// best line found by trying every line in every order.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/expert/expert_player.h"
#include "tests/core/expert/expert_reference.h"
#include "tests/core/recording_view.h"

namespace sq::test {
namespace {

struct ExactCase {
  const char* name;
  std::vector<const char*> map;
};

// The line the expert chooses, as an index into the reference's lines.
std::size_t ExpertChoice(const BoardBytes& board, const std::vector<OpenLine>& lines,
                         std::uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto position = expert::Position::FromBoard(board);
  EXPECT_TRUE(position.has_value());
  if (!position) return lines.size();
  const int line = expert::ChooseLine(*position, random);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (expert::LineOf(lines[i].x, lines[i].y, lines[i].side) == line) return i;
  ADD_FAILURE() << "the expert drew no open line";
  return lines.size();
}

void ExpectOptimal(const BoardBytes& board, const std::string& what) {
  ExhaustiveValue reference(board);
  ASSERT_LE(reference.Lines().size(), 22u) << what << ": too big for the reference";
  ASSERT_FALSE(reference.Lines().empty()) << what;
  const int best = reference.Value();
  // Several seeds: every tie-break must keep the value.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    const std::size_t choice = ExpertChoice(board, reference.Lines(), seed);
    if (choice >= reference.Lines().size()) return;
    const OpenLine& l = reference.Lines()[choice];
    EXPECT_EQ(reference.ValueOf(choice), best)
        << what << ", seed " << seed << ": line (" << l.x << "," << l.y << ") side " << l.side;
  }
}

const ExactCase kShapes[] = {
    {"two loops of four", {"aa#bb", "aa#bb"}},
    {"a loop of four and a ring of eight", {"aa#bbb", "aa#b#b", "###bbb"}},
    {"a chain between two loops", {"aaaaaaa", "aa###aa"}},
    {"an opened chain of four and a loop", {"aaaa#bb", "#####bb"}},
    {"a chain opened at one end, ending in a loop", {"aaaaaa", "aa####"}},
    {"a chain of one between loops", {"aaaaa", "aa#aa"}},
    {"a chain of two between loops", {"aaaaaa", "aa##aa"}},
    {"a three by three block", {"aaa", "aaa", "aaa"}},
    {"a three by four block", {"aaaa", "aaaa", "aaaa"}},
    {"a T of chains", {"aaaaaaa", "###a###", "###a###", "###a###"}},
    {"a cross", {"#a#", "aaa", "#a#", "#a#"}},
    {"a ring with a tail", {"aaa#", "a#aa", "aaa#"}},
    {"three loops of four", {"aa#bb#cc", "aa#bb#cc"}},
    {"a chain along the corner", {"aaaa", "a###", "a###", "aaaa"}},
    {"a two by five block", {"aaaaa", "aaaaa"}},
    {"loops and single boxes", {"aa#b#cc", "aa#b#cc"}},
};

TEST(ExpertExact, ChainsLoopsAndMixtures) {
  for (const ExactCase& c : kShapes) ExpectOptimal(FromMap(c.map), c.name);
}

// Positions of real games: random lines until at most 12 boxes are left,
// few enough lines for the reference.
TEST(ExpertExact, LateBoardsOfRandomGames) {
  std::mt19937 rng(1217);
  int checked = 0;
  for (int round = 0; round < 400 && checked < 60; ++round) {
    GameFixture f;
    const int stopAt = std::uniform_int_distribution<int>(4, 12)(rng);
    while (true) {
      const auto open = UndrawnLines(f.game.Board);
      int untaken = 0;
      for (Byte v : f.game.Board) untaken += v < 254;
      if (open.empty()) break;
      if (untaken <= stopAt && open.size() <= 20) {
        ExpectOptimal(f.game.Board, "random game " + std::to_string(round));
        ++checked;
        break;
      }
      const OpenLine& l = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(rng)];
      f.game.SetSostojbaNaPole(l.x, l.y, l.side, 1 + round % 2);
    }
  }
  EXPECT_GT(checked, 30) << "too few positions reached";
}

}  // namespace
}  // namespace sq::test
