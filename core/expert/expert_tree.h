// Monte Carlo tree search over the safe lines: who draws the last safe line
// decides who must open the first long chain, and a tree of the safe lines
// weighs the opponent's best replies where flat playouts take him to play
// at random. Leaves are valued by random playouts of the safe lines left
// (see expert_playout.h), positions without a safe line by the value of
// their chains and loops.
#pragma once

#include <atomic>
#include <cstdint>
#include <random>

#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_position.h"
#include "core/expert/expert_search.h"

namespace sq::expert {

// How much of a playout's worth is whether it ends in a win (the rest is
// its margin): a game is won by a single box as well as by forty, and the
// margin alone steers towards a large average even where a narrower line
// wins more often.
inline constexpr double kTreeWinWeight = 0.5;

struct TreeOptions {
  // The tree stops once this turns true.
  const std::atomic<bool>* stop = nullptr;
  // Values the ends of the playouts (see PlayoutValue), each such playout
  // counting as several iterations; else the estimate does.
  LoonyValuer* ends = nullptr;
  // The boxes the player to move holds more than the opponent: whether a
  // playout's end wins depends on it.
  int lead = 0;
  double winWeight = kTreeWinWeight;
  // A second tree grows on another thread with its own random stream (and
  // half of the iterations); the root's visits of both choose the line.
  // With `ends`, only when `helperEnds` is given too: a valuer serves one
  // thread at a time.
  bool secondTree = false;
  LoonyValuer* helperEnds = nullptr;
};

// The safe line to draw (no box may be on offer, at least one safe line),
// after `iterations` playouts or at `deadline`, whichever comes first (at
// least one playout per safe line of the root), or at the options' stop.
int BestSafeLineByTree(const Position& position, std::mt19937_64& random,
                       Deadline deadline, std::uint64_t iterations,
                       const TreeOptions& options = {});

}  // namespace sq::expert
