// Random playouts of the safe lines: how the fight for the long chains may
// end. A playout draws the safe lines in random order until none is left,
// then values the chains and loops for whoever must open one.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_position.h"
#include "core/expert/expert_search.h"

namespace sq::expert {

// One playout's value for the player to move in `position` (no box on offer).
int PlayoutValue(const Position& position, std::mt19937_64& random,
                 Meetings meetings = Meetings::kFollowed);
// The same with the end valued by `ends`: a loony valuer that weighs a few
// of the opener's choices at each turn (LoonyValuer::SetOpeningsWeighed),
// far nearer the exact value than the estimate at a few times its cost.
int PlayoutValue(const Position& position, std::mt19937_64& random, LoonyValuer& ends);

// The safe line of `safe` with the best average playout value for the player
// to move, sampled round by round over all of them until `deadline` or
// `playouts` playouts in all (at least one round).
int BestLineByPlayouts(const Position& position, const std::vector<int>& safe,
                       std::mt19937_64& random, Deadline deadline,
                       std::uint64_t playouts, Meetings meetings = Meetings::kFollowed);

}  // namespace sq::expert
