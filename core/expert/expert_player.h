// The expert computer's choice of line: take what is free, fight for the
// chains that decide the endgame, and play the endgame exactly.
#pragma once

#include <cstdint>
#include <random>

#include "core/expert/expert_position.h"
#include "core/expert/expert_search.h"

namespace sq::expert {

// What one move may spend, over all its phases together, from its start:
// wall-clock time, processor time of its thread, and positions searched (or
// playouts played). Tests give a node limit and no time limits, so that
// where the thinking stops is the same on every machine.
struct Budget {
  Clock::duration time = std::chrono::milliseconds(800);
  Clock::duration cpu = std::chrono::milliseconds(750);
  std::uint64_t nodes = UINT64_MAX;
};

// The line to draw, or -1 when every line is drawn. `random` breaks ties
// between equally good lines. `lead`: the boxes the player to move holds
// more than the opponent, which says what a win needs of the boxes left.
int ChooseLine(const Position& position, std::mt19937_64& random, const Budget& budget = {},
               int lead = 0);

}  // namespace sq::expert
