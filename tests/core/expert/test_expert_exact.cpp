// The expert on small endgames: its line must be worth exactly as much as the
// best line found by trying every line in every order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/expert/expert_player.h"
#include "core/expert/expert_search.h"
#include "tests/core/expert/expert_games.h"
#include "tests/core/expert/expert_reference.h"
#include "tests/core/recording_view.h"

namespace sq::test {
namespace {

struct ExactCase {
  const char* name;
  std::vector<const char*> map;
};

// A budget of positions and no clock: the same choice on every machine.
constexpr expert::Budget kNodeBudget{expert::Clock::duration::max(),
                                     expert::Clock::duration::max(), 200000};

// The line the expert chooses, as an index into the reference's lines.
std::size_t ExpertChoice(const BoardBytes& board, const std::vector<OpenLine>& lines,
                         std::uint64_t seed) {
  std::mt19937_64 random(seed);
  const auto position = expert::Position::FromBoard(board);
  EXPECT_TRUE(position.has_value());
  if (!position) return lines.size();
  const int line = expert::ChooseLine(*position, random, kNodeBudget);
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

// The expert plays both sides from boards of 19 to 30 undrawn lines to the
// end; every line it draws with 18 or fewer left must be a best line. Its
// searches of the larger boards estimate at their horizon, and none of
// those estimates may pass for an exact value later.
TEST(ExpertExact, EveryLateLineOfAGameIsBest) {
  std::mt19937 rng(4242);
  int checked = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("game " + std::to_string(round));
    GameFixture f;
    const auto start = std::uniform_int_distribution<std::size_t>(19, 30)(rng);
    f.game.Board = BoardsOfARandomGame(rng(), {start}).front();
    int player = 1;
    std::mt19937_64 random(round);
    while (true) {
      const auto position = expert::Position::FromBoard(f.game.Board);
      ASSERT_TRUE(position.has_value());
      // Small budgets above 18 lines: the search stops at a horizon.
      const int line = expert::ChooseLine(
          *position, random,
          position->LinesLeft() <= 18 ? kNodeBudget : expert::Budget{kNodeBudget.time, kNodeBudget.cpu, 3000});
      if (line < 0) break;
      if (position->LinesLeft() <= 18) {
        ExhaustiveValue reference(f.game.Board);
        const auto& lines = reference.Lines();
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const OpenLine& l) {
          return expert::LineOf(l.x, l.y, l.side) == line;
        });
        ASSERT_NE(at, lines.end()) << "the expert drew no open line";
        EXPECT_EQ(reference.ValueOf(at - lines.begin()), reference.Value())
            << position->LinesLeft() << " lines left: line (" << at->x << "," << at->y
            << ") side " << at->side;
        ++checked;
      }
      expert::Position after = *position;
      const bool again = after.Draw(line) > 0;
      const expert::BoxSide bs = expert::BoxSideOf(line);
      f.game.SetSostojbaNaPole(bs.x, bs.y, bs.side, player);
      if (!again) player = 3 - player;
    }
  }
  EXPECT_GT(checked, 100);
}

// Shallow searches of a late position estimate at their horizon, several
// captures deep; the exact solution that follows, sharing their table,
// must still give the value found by trying every line.
TEST(ExpertExact, EstimatesNeverPassForExactValues) {
  int checked = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    for (const BoardBytes& board : BoardsOfARandomGame(seed, {20})) {
      const expert::Position p = PositionOf(board);
      if (p.LinesLeft() == 0) continue;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(p.LinesLeft()) +
                   " lines left");
      expert::ForgetStoredValues();
      expert::Search shallow(p, expert::Search::kNoDeadline);
      const std::vector<int> moves = shallow.Moves();
      for (int depth = 1; depth <= 3; ++depth) shallow.Root(moves, depth);
      expert::Search exact(p, expert::Search::kNoDeadline);
      const int value = exact.Solve();
      ExhaustiveValue reference(board);
      EXPECT_EQ(value, reference.Value());
      const expert::Search::Result r = exact.Root(moves, p.LinesLeft() + 1);
      EXPECT_TRUE(r.exact);
      EXPECT_EQ(r.value, reference.Value());
      ++checked;
    }
  }
  EXPECT_EQ(checked, 40);
}

// Boards with a box on offer, and every line from them, the ones the expert
// would not draw too: the coach prices each line by the value after it, so
// the search must find the reply that punishes it, also where that reply
// takes one chain or loop and leaves the last boxes of another.
TEST(ExpertExact, EveryLineFromABoardWithABoxOnOffer) {
  int boards = 0, lines = 0;
  for (std::uint32_t seed = 1; seed <= 400 && boards < 60; ++seed) {
    const std::size_t count = 14 + seed % 5;
    const BoardBytes board = BoardsOfARandomGame(seed, {count}, true).front();
    const expert::Position p = PositionOf(board);
    if (!CanTake(p)) continue;
    ++boards;
    ExhaustiveValue reference(board);
    for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
      const OpenLine& l = reference.Lines()[i];
      expert::Position after = p;
      const int taken = after.Draw(expert::LineOf(l.x, l.y, l.side));
      expert::ForgetStoredValues();
      const int rest = expert::Search(after, expert::Search::kNoDeadline).Solve();
      EXPECT_EQ(taken > 0 ? taken + rest : -rest, reference.ValueOf(i))
          << "seed " << seed << ", " << count << " lines: line (" << l.x << "," << l.y
          << ") side " << l.side;
      ++lines;
    }
  }
  EXPECT_EQ(boards, 60);
  EXPECT_GT(lines, 60 * 14);
}

}  // namespace
}  // namespace sq::test
