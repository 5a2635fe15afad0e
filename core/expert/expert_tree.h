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

// The safe line to draw (no box may be on offer, at least one safe line),
// after `iterations` playouts or at `deadline`, whichever comes first (at
// least one playout per safe line of the root), or once `stop` turns true.
// `ends`, when given, values the ends of the playouts (see PlayoutValue),
// each such playout counting as several iterations; else the estimate
// does.
int BestSafeLineByTree(const Position& position, std::mt19937_64& random,
                       Deadline deadline, std::uint64_t iterations,
                       const std::atomic<bool>* stop = nullptr, LoonyValuer* ends = nullptr);

}  // namespace sq::expert
