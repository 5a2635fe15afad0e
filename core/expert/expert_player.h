// The expert computer's choice of line: take what is free, fight for the
// chains that decide the endgame, and play the endgame exactly.
#pragma once

#include <random>

#include "core/expert/expert_position.h"

namespace sq::expert {

// The line to draw, or -1 when every line is drawn. `random` breaks ties
// between equally good lines.
int ChooseLine(const Position& position, std::mt19937_64& random);

}  // namespace sq::expert
