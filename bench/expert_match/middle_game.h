// Middle-game positions for the expert's probes: the safe lines of a
// position, and boards made by drawing safe lines at random.
#pragma once

#include <random>
#include <vector>

#include "core/board.h"
#include "core/expert/expert_position.h"

namespace sq::bench {

// Neither box beside the line gets its third side.
inline bool IsSafe(const expert::Position& p, int line) {
  const auto e = expert::kLineEnds[line];
  return !p.Drawn(line) && p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3;
}

inline std::vector<int> SafeLinesOf(const expert::Position& p) {
  std::vector<int> safe;
  for (int line = 0; line < expert::kLines; ++line)
    if (IsSafe(p, line)) safe.push_back(line);
  return safe;
}

// Safe lines drawn at random from the empty board until between `minSafe`
// and `maxSafe` are left (a number between them, drawn first, is the aim;
// a line can take more than one with it).
inline expert::Position RandomMiddleGame(std::mt19937_64& random, int minSafe, int maxSafe) {
  const int target = std::uniform_int_distribution<int>(minSafe, maxSafe)(random);
  expert::Position p = *expert::Position::FromBoard(StartingFrame());
  for (auto safe = SafeLinesOf(p); static_cast<int>(safe.size()) > target; safe = SafeLinesOf(p))
    p.Draw(safe[std::uniform_int_distribution<std::size_t>(0, safe.size() - 1)(random)]);
  return p;
}

}  // namespace sq::bench
