// The sparring partner's levels 1 and 2: exact counting of the loony endgame
// and of the last safe lines (long_chain_player.h).
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/expert_match/long_chain_player.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_playout.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"

namespace sq::bench {
namespace {

using expert::Deadline;
using expert::Position;
using expert::Search;

constexpr int kExactLines = 18;
constexpr auto kMoveTime = std::chrono::milliseconds(1000);
// Of the move's time, what the search over the safe lines may take before
// the playouts get the rest.
constexpr auto kSafeSearchTime = std::chrono::milliseconds(700);
constexpr std::uint64_t kSafeSearchNodes = 50'000'000;

int SafeLimit(int level) { return level >= 2 ? 16 : 8; }

// One valuer for the whole run: its values depend on the position alone.
expert::LoonyValuer& Valuer() {
  static expert::LoonyValuer valuer;
  return valuer;
}

// Value for the player to move where boxes may be on offer: the captures
// are followed through the move list; once none is on offer, the safe lines
// are searched to their end (or estimated when that does not finish).
int ValueToMove(Position& p, Deadline deadline) {
  std::vector<int> lines = expert::CandidateLines(p);
  if (lines.empty()) return 0;
  Search probe(p, Search::kNoDeadline);
  if (probe.CanTake()) {
    int best = -1000;
    for (int line : lines) {
      const int taken = p.Draw(line);
      const int v = taken > 0 ? taken + ValueToMove(p, deadline) : -ValueToMove(p, deadline);
      p.Undraw(line);
      best = std::max(best, v);
    }
    return best;
  }
  Valuer().SetDeadline(deadline);
  const expert::SafeLinesResult r =
      expert::SolveSafeLines(p, deadline, kSafeSearchNodes, &Valuer());
  return r.finished ? r.value : probe.Estimate();
}

}  // namespace

int CountingChoice(const Position& position, std::mt19937_64& random, int level,
                   int playouts) {
  Search probe(position, Search::kNoDeadline);
  std::vector<int> moves = probe.Moves();
  if (moves.empty()) return -1;
  if (position.LinesLeft() <= kExactLines) {
    std::shuffle(moves.begin(), moves.end(), random);
    return probe.Root(moves, position.LinesLeft() + 1).line;
  }
  if (moves.size() == 1) return moves.front();
  const Deadline deadline = Deadline::After(kMoveTime, kMoveTime);
  const Deadline searchDeadline = Deadline::After(kSafeSearchTime, kSafeSearchTime);
  const int safeCount = probe.SafeLineCount();

  if (safeCount == 0) {  // the component to open, or what to make of one opened
    Valuer().SetDeadline(deadline);
    const int line = Valuer().BestLine(position);
    return Valuer().Stopped() ? moves.front() : line;
  }
  if (probe.CanTake()) {
    if (safeCount > SafeLimit(level)) return moves.front();  // take while the chains are open
    std::shuffle(moves.begin(), moves.end(), random);
    int best = -1000, bestLine = moves.front();
    Position p = position;
    for (int line : moves) {
      const int taken = p.Draw(line);
      const int v = taken > 0 ? taken + ValueToMove(p, searchDeadline)
                              : -ValueToMove(p, searchDeadline);
      p.Undraw(line);
      if (v > best) {
        best = v;
        bestLine = line;
      }
    }
    return bestLine;
  }
  if (safeCount <= SafeLimit(level)) {
    Valuer().SetDeadline(searchDeadline);
    const expert::SafeLinesResult r =
        expert::SolveSafeLines(position, searchDeadline, kSafeSearchNodes, &Valuer());
    if (r.finished) return r.line;
  }
  std::vector<int> safe(moves.begin(), moves.begin() + safeCount);  // Moves lists them first
  if (safe.size() == 1) return safe.front();
  std::shuffle(safe.begin(), safe.end(), random);
  return expert::BestLineByPlayouts(position, safe, random, deadline,
                                    static_cast<std::uint64_t>(playouts));
}

}  // namespace sq::bench
