// The board of 81 boxes and the byte codes of a box.
#pragma once

#include <array>
#include <cstdint>

namespace sq {

using Byte = std::uint8_t;

inline constexpr int kSize = 9;    // boxes per row and per column
inline constexpr int kCells = 81;  // boxes on the board
using BoardBytes = std::array<Byte, kCells>;

// Side codes.
enum : Byte { SideLeft = 1, SideTop = 2, SideRight = 3, SideBottom = 4 };

// A box whose fourth side is drawn belongs to its mover.
inline constexpr Byte kHumanMark = 255;     // the local player
inline constexpr Byte kOpponentMark = 254;  // the computer or the remote player
inline constexpr int kPointsPerBox = 100;
inline constexpr int kFullScore = kCells * kPointsPerBox;  // 8100

// Box (x, y): x the column from the left, y the row from the top; columns are
// consecutive in memory.
constexpr int BoardIndex(int x, int y) { return x * kSize + y; }

// The Tag of a box control counts row by row instead.
constexpr int BoxTag(int x, int y) { return x + kSize * y; }

// 0..14 and the two marks; every other byte has no picture.
constexpr bool IsCellState(int value) {
  return (value >= 0 && value <= 14) || value == kOpponentMark || value == kHumanMark;
}

// The board of a new game: the outer frame drawn and nothing else.
BoardBytes StartingFrame();

}  // namespace sq
