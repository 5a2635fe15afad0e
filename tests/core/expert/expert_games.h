// Positions of games for testing the expert: boards of games that take what
// is offered and give nothing away while they can help it.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/expert/expert_position.h"
#include "tests/core/expert/expert_reference.h"
#include "tests/core/recording_view.h"

namespace sq::test {

inline expert::Position PositionOf(const BoardBytes& board) {
  const auto p = expert::Position::FromBoard(board);
  EXPECT_TRUE(p.has_value());
  return p.value_or(*expert::Position::FromBoard(StartingFrame()));
}

inline bool GivesBoxes(const expert::Position& p, int line) {
  const expert::LineEnds e = expert::kLineEnds[line];
  return p.Degree(e.a) < 3 || p.Degree(e.b) < 3;
}

inline bool HasSafeLine(const expert::Position& p) {
  for (int line = 0; line < expert::kLines; ++line)
    if (!p.Drawn(line) && !GivesBoxes(p, line)) return true;
  return false;
}

inline bool CanTake(const expert::Position& p) {
  for (int box = 0; box < kCells; ++box)
    if (p.Degree(box) == 1) return true;
  return false;
}

// Boards of a game of random lines that takes what is offered and gives
// nothing away while it can help it (or, `careless`, draws any line once no
// box is on offer), one board for each count of undrawn lines in `counts`.
inline std::vector<BoardBytes> BoardsOfARandomGame(std::uint32_t seed,
                                                   std::vector<std::size_t> counts,
                                                   bool careless = false) {
  std::mt19937 rng(seed);
  GameFixture f;
  std::vector<BoardBytes> boards;
  int player = 1;
  for (std::size_t n : counts) {
    while (UndrawnLines(f.game.Board).size() > n) {
      const expert::Position p = PositionOf(f.game.Board);
      std::vector<int> taking, safe, any;
      for (int line = 0; line < expert::kLines; ++line) {
        if (p.Drawn(line)) continue;
        expert::Position after = p;
        (after.Draw(line) > 0 ? taking : GivesBoxes(p, line) ? any : safe).push_back(line);
      }
      if (careless) any.insert(any.end(), safe.begin(), safe.end());
      const std::vector<int>& from =
          !taking.empty() ? taking : !safe.empty() && !careless ? safe : any;
      const int line = from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
      const expert::BoxSide bs = expert::BoxSideOf(line);
      f.game.SetSostojbaNaPole(bs.x, bs.y, bs.side, player);
      if (taking.empty()) player = 3 - player;
    }
    boards.push_back(f.game.Board);
  }
  return boards;
}

}  // namespace sq::test
