// A sparring partner for the expert: a player who knows the long-chain rule,
// at one of three strengths.
//
// Level 0 (the partner of the earlier rounds): it takes what is offered,
// keeps control by leaving the last two boxes of a chain when a short look
// ahead says that pays, chooses among the safe lines by flat random playouts
// that value the chains left with meeting boxes lumped onto the longest,
// opens the smallest component when it must, and plays exactly once 18 or
// fewer lines are left.
//
// Levels 1 and 2 count exactly: once no safe line is left, the component to
// open comes from the exact value of the loony endgame (expert_loony_exact.h);
// with few enough safe lines left (8 at level 1, 16 at level 2 when the
// search finishes in time) every order of them is searched to its end, each
// end valued exactly; a box on offer is taken or declined by the same
// search. Above that, flat playouts valued as the expert values them. Level
// 2 thinks for about 1 s a move at most.
#pragma once

#include <cstdint>
#include <random>

#include "core/expert/expert_position.h"

namespace sq::bench {

struct LongChainPlayer {
  int playouts = 8000;  // random playouts a move, spread over the safe lines
  int level = 0;        // 0, 1 or 2
  int Choose(const expert::Position& position, std::mt19937_64& random) const;
};

// Levels 1 and 2 (counting_player.cpp).
int CountingChoice(const expert::Position& position, std::mt19937_64& random, int level,
                   int playouts);

}  // namespace sq::bench
