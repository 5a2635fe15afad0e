// The expert as a coach: the line it would draw for the player to move, and
// what a line the player drew cost, where the expert knows the value of the
// position exactly (the endgame: only chains and loops left, or few enough
// lines to look to the end).
#pragma once

#include <chrono>
#include <optional>
#include <random>

#include "core/expert/expert_player.h"
#include "core/expert/expert_position.h"

namespace sq::expert {

// The best line for the player to move, chosen as the expert chooses its
// own; -1 when every line is drawn.
int BestLine(const Position& position, std::mt19937_64& random, const Budget& budget = {});

// What judging one line may spend: the computer's answer waits for it.
inline constexpr Budget kJudgingBudget{std::chrono::milliseconds(90),
                                       std::chrono::milliseconds(90), 400000};

// Whether the position is one the expert values exactly, given the time: no
// safe line left, or few enough lines to solve.
bool ValuedExactly(const Position& position);

struct LineCost {
  int boxes = 0;        // boxes that go to the opponent instead; 0 for a best line
  int betterLine = -1;  // a best line, when boxes > 0
};

// The cost of drawing `played` in `before` (the position the player drew it
// in), or nothing where the expert does not value the position exactly or
// the budget ends first.
std::optional<LineCost> JudgeLine(const Position& before, int played,
                                  const Budget& budget = kJudgingBudget);

}  // namespace sq::expert
