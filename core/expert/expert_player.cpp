#include "core/expert/expert_player.h"

#include <algorithm>

#include "core/expert/expert_search.h"

namespace sq::expert {
namespace {

// Up to this many undrawn lines the search first tries to go to the end of
// the game. It is bounded by positions visited, not by the clock, so that a
// small endgame is always solved, however busy the machine; endgames of this
// size need a few thousand.
constexpr int kSolveLines = 18;
constexpr std::uint64_t kSolveNodes = 30000;
// With more safe lines than this the shape of the endgame is still open: any
// safe line will do.
constexpr int kSearchSafeLines = 40;
// Time for the deepening search; a move stays well inside 100 ms.
constexpr auto kBudget = std::chrono::milliseconds(30);

}  // namespace

int ChooseLine(const Position& position, std::mt19937_64& random) {
  const Clock::time_point start = Clock::now();
  Search probe(position, Search::kNoDeadline);
  std::vector<int> moves = probe.Moves();
  if (moves.empty()) return -1;
  if (moves.size() == 1) return moves.front();

  const int safe = probe.SafeLineCount();
  if (position.LinesLeft() > kSolveLines && safe > kSearchSafeLines) {
    // Early on: take what is offered, else any safe line.
    if (probe.CanTake()) return moves.front();
    return moves[std::uniform_int_distribution<std::size_t>(0, safe - 1)(random)];
  }

  // The first of equally good lines wins, so a shuffle breaks ties.
  std::shuffle(moves.begin(), moves.end(), random);
  if (position.LinesLeft() <= kSolveLines) {
    Search exact(position, Search::kNoDeadline, kSolveNodes);
    const Search::Result r = exact.Root(moves, position.LinesLeft() + 1);
    if (r.finished) return r.line;
  }

  // A box is given away only when no safe line is left.
  if (safe > 0 && !probe.CanTake()) {
    std::erase_if(moves, [&](int line) {
      const LineEnds e = kLineEnds[line];
      return position.Degree(e.a) < 3 || position.Degree(e.b) < 3;
    });
  }

  Search search(position, start + kBudget);
  int best = moves.front();
  for (int depth = 1; depth <= position.LinesLeft() + 1; ++depth) {
    const Search::Result r = search.Root(moves, depth);
    if (!r.finished) break;
    best = r.line;
    // The best so far is searched first next time: more cut-offs.
    const auto at = std::find(moves.begin(), moves.end(), best);
    std::rotate(moves.begin(), at, at + 1);
    if (r.exact) break;
  }
  return best;
}

}  // namespace sq::expert
