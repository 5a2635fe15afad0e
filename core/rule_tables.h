// The transition tables of line placement and the computer's scan plan.
#pragma once

#include <array>

#include "core/board.h"

namespace sq {

// Results of a table look-up besides a plain box value 0..14.
inline constexpr int kRefused = -1;  // the side is already drawn
inline constexpr int kMark = -2;     // the fourth side: the box goes to the mover

// New value of the box when `side` (1..4) is drawn on it.
int BoxAfter(Byte before, int side);

// New value of the neighbour across `side` of the box drawn on.
int NeighbourAfter(Byte before, int side);

// The two tables for the 15 codes 0..14, as data (row = value, column = side - 1).
extern const std::array<std::array<int, 4>, 15> kBoxTable;
extern const std::array<std::array<int, 4>, 15> kNeighbourTable;

// True when drawing `side` of a box would give the neighbour across it its
// third side: the neighbour has two sides and lacks the shared one.
bool UnsafeNeighbour(Byte neighbour, int side);

// One pass of the computer over a range of boxes.
struct Scan {
  Byte state;          // the box state sought
  int x0, x1, y0, y1;  // inclusive ranges
  bool columnsOuter;   // x as the outer loop (the take-box scans)
  bool testNeighbour;  // skip the box when the neighbour across would become three-sided
  Byte side;           // the side drawn
  Byte again;          // ComputerAgain after this scan's line
};

inline constexpr int kScanCount = 34;
extern const std::array<Scan, kScanCount> kScans;

// The neighbour across a side, or -1 when the side is part of the frame.
int NeighbourIndex(int x, int y, int side);

}  // namespace sq
