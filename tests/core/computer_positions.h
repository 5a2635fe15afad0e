// Positions for the computer's move: the boxes named hold their codes, every
// other box is taken (254).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board_checks.h"
#include "recording_view.h"

namespace sq::test {

using Boxes = std::map<std::pair<int, int>, int>;

// Where a position comes from. A played game keeps every shared side drawn in
// both boxes or in neither; a game file may hold any codes.
enum class From { Play, File };

struct ComputerFixture : GameFixture {
  // `r` is every draw of the four searches' order.
  explicit ComputerFixture(const Boxes& boxes, int r = 1, From from = From::Play) {
    game.Board.fill(kOpponentMark);
    for (auto [at, value] : boxes) At(at.first, at.second) = static_cast<Byte>(value);
    game.SetRandomDraw([r](int, int) { return r; });
    if (from == From::Play) {
      const std::string fault = Inconsistency(game.Board);
      if (!fault.empty()) ADD_FAILURE() << "no played game reaches this position: " << fault;
    }
  }
  // The boxes whose value the last call changed.
  std::vector<int> Changed(const BoardBytes& before) const {
    std::vector<int> changed;
    for (int i = 0; i < kCells; ++i)
      if (game.Board[i] != before[i]) changed.push_back(i);
    return changed;
  }
};

// The boxes a call changed, "(x,y) before>after" each.
inline std::string Changes(const BoardBytes& before, const BoardBytes& after) {
  std::string text;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const int i = BoardIndex(x, y);
      if (before[i] != after[i])
        text += "(" + std::to_string(x) + "," + std::to_string(y) + ") " +
                std::to_string(before[i]) + ">" + std::to_string(after[i]) + " ";
    }
  return text;
}

// What drawing one side for the computer changes on `boxes`.
inline std::string ChangesOfLine(const Boxes& boxes, int x, int y, int side) {
  ComputerFixture f(boxes, 1, From::File);
  const BoardBytes before = f.game.Board;
  f.game.SetSostojbaNaPole(x, y, side, 2);
  return Changes(before, f.game.Board);
}

}  // namespace sq::test
