// A sparring partner for the expert: a player who knows the long-chain rule.
// It takes what is offered, keeps control by leaving the last two boxes of a
// chain when a short look ahead says that pays, chooses among the safe lines
// by random playouts of the safe lines that value the chains and loops left,
// opens the smallest component when it must, and plays exactly once 18 or
// fewer lines are left.
#pragma once

#include <cstdint>
#include <random>

#include "core/expert/expert_position.h"

namespace sq::bench {

struct LongChainPlayer {
  int playouts = 8000;  // random playouts a move, spread over the safe lines
  int Choose(const expert::Position& position, std::mt19937_64& random) const;
};

}  // namespace sq::bench
