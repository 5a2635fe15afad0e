#include "bench/expert_match/long_chain_player.h"

#include <algorithm>
#include <vector>

#include "core/expert/expert_playout.h"
#include "core/expert/expert_search.h"

namespace sq::bench {
namespace {

using expert::kLineEnds;
using expert::kLines;
using expert::Position;
using expert::Search;

constexpr int kExactLines = 18;

bool Safe(const Position& p, int line) {
  const expert::LineEnds e = kLineEnds[line];
  return !p.Drawn(line) && p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3;
}

}  // namespace

int LongChainPlayer::Choose(const Position& position, std::mt19937_64& random) const {
  if (level > 0) return CountingChoice(position, random, level, playouts);
  Search probe(position, Search::kNoDeadline);
  std::vector<int> moves = probe.Moves();
  if (moves.empty()) return -1;
  if (position.LinesLeft() <= kExactLines) {
    std::shuffle(moves.begin(), moves.end(), random);
    return probe.Root(moves, position.LinesLeft() + 1).line;
  }
  if (moves.size() == 1) return moves.front();
  if (probe.CanTake()) {
    // Take all, or leave the last two: a short look ahead decides.
    Search lookAhead(position, Search::kNoDeadline);
    lookAhead.SetMeetings(expert::Meetings::kLumped);
    return lookAhead.Root(moves, 2).line;
  }
  std::vector<int> safe;
  for (int line : moves)
    if (Safe(position, line)) safe.push_back(line);
  if (safe.empty()) return moves.front();  // Moves lists the smallest component first
  if (safe.size() == 1) return safe.front();

  // Flat Monte Carlo over the safe lines: the best average for us.
  std::shuffle(safe.begin(), safe.end(), random);
  return expert::BestLineByPlayouts(position, safe, random, Search::kNoDeadline,
                                    static_cast<std::uint64_t>(playouts), expert::Meetings::kLumped);
}

}  // namespace sq::bench
