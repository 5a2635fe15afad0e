#include "core/rule_tables.h"

namespace sq {
namespace {
constexpr int R = kRefused;
constexpr int T = kMark;
}  // namespace

// Columns: side 1 left, 2 top, 3 right, 4 bottom.
const std::array<std::array<int, 4>, 15> kBoxTable = {{
    {1, 2, 3, 4},     // 0
    {R, 5, 6, 7},     // 1 L
    {5, R, 8, 9},     // 2 T
    {6, 8, R, 10},    // 3 R
    {7, 9, 10, R},    // 4 B
    {R, R, 11, 14},   // 5 L+T
    {R, 11, R, 12},   // 6 L+R
    {R, 14, 12, R},   // 7 L+B
    {11, R, R, 13},   // 8 T+R
    {14, R, 13, R},   // 9 T+B
    {12, 13, R, R},   // 10 R+B
    {R, R, R, T},     // 11 L+T+R
    {R, T, R, R},     // 12 L+R+B
    {T, R, R, R},     // 13 T+R+B
    {R, R, T, R},     // 14 L+T+B
}};

// Columns: the side drawn on the box; the neighbour gets the opposite side.
// A neighbour that already shows that side becomes 0 (only a damaged board
// can hold one).
const std::array<std::array<int, 4>, 15> kNeighbourTable = {{
    {3, 4, 1, 2},     // 0
    {6, 7, 0, 5},     // 1 L
    {8, 9, 5, 0},     // 2 T
    {0, 10, 6, 8},    // 3 R
    {10, 0, 7, 9},    // 4 B
    {11, 14, 0, 0},   // 5 L+T
    {0, 12, 0, 11},   // 6 L+R
    {12, 0, 0, 14},   // 7 L+B
    {0, 13, 11, 0},   // 8 T+R
    {13, 0, 14, 0},   // 9 T+B
    {0, 0, 12, 13},   // 10 R+B
    {0, T, 0, 0},     // 11 L+T+R
    {0, 0, 0, T},     // 12 L+R+B
    {0, 0, T, 0},     // 13 T+R+B
    {T, 0, 0, 0},     // 14 L+T+B
}};

int BoxAfter(Byte before, int side) {
  if (before == kHumanMark || before == kOpponentMark) return kRefused;
  if (before > 14) return 0;  // no meaning: the box starts afresh
  return kBoxTable[before][side - 1];
}

int NeighbourAfter(Byte before, int side) {
  if (before > 14) return 0;
  return kNeighbourTable[before][side - 1];
}

bool UnsafeNeighbour(Byte n, int side) {
  switch (side) {
    case SideLeft: return n == 5 || n == 7 || n == 9;
    case SideTop: return n == 5 || n == 6 || n == 8;
    case SideRight: return n == 8 || n == 9 || n == 10;
    case SideBottom: return n == 6 || n == 7 || n == 10;
    default: return false;
  }
}

int NeighbourIndex(int x, int y, int side) {
  switch (side) {
    case SideLeft: return x > 0 ? BoardIndex(x - 1, y) : -1;
    case SideTop: return y > 0 ? BoardIndex(x, y - 1) : -1;
    case SideRight: return x < kSize - 1 ? BoardIndex(x + 1, y) : -1;
    case SideBottom: return y < kSize - 1 ? BoardIndex(x, y + 1) : -1;
    default: return -1;
  }
}

// Each range covers exactly where its state can occur while the frame is
// drawn, so no scan looks at a neighbour outside the board.
const std::array<Scan, kScanCount> kScans = {{
    // take a box
    {11, 0, 8, 0, 8, true, false, SideBottom, 1},
    {12, 0, 8, 0, 8, true, false, SideTop, 1},
    {13, 0, 8, 0, 8, true, false, SideLeft, 1},
    {14, 0, 8, 0, 8, true, false, SideRight, 1},
    // safe second side of a one-sided box
    {1, 0, 7, 1, 7, false, true, SideTop, 0},
    {1, 0, 7, 1, 7, false, true, SideRight, 0},
    {1, 0, 7, 1, 7, false, true, SideBottom, 0},
    {2, 1, 7, 0, 7, false, true, SideLeft, 0},
    {2, 1, 7, 0, 7, false, true, SideRight, 0},
    {2, 1, 7, 0, 7, false, true, SideBottom, 0},
    {3, 1, 8, 1, 7, false, true, SideLeft, 0},
    {3, 1, 8, 1, 7, false, true, SideTop, 0},
    {3, 1, 8, 1, 7, false, true, SideBottom, 0},
    {4, 1, 7, 1, 8, false, true, SideLeft, 0},
    {4, 1, 7, 1, 8, false, true, SideTop, 0},
    {4, 1, 7, 1, 8, false, true, SideRight, 0},
    // give one box away
    {5, 0, 7, 0, 7, false, true, SideRight, 0},
    {5, 0, 7, 0, 7, false, true, SideBottom, 0},
    {6, 0, 8, 1, 7, false, true, SideTop, 0},
    {6, 0, 8, 1, 7, false, true, SideBottom, 0},
    {7, 0, 7, 1, 8, false, true, SideRight, 0},
    {7, 0, 7, 1, 8, false, true, SideTop, 0},
    {8, 1, 8, 0, 7, false, true, SideLeft, 0},
    {8, 1, 8, 0, 7, false, true, SideBottom, 0},
    {9, 1, 7, 0, 8, false, true, SideRight, 0},
    {9, 1, 7, 0, 8, false, true, SideLeft, 0},
    {10, 1, 8, 1, 8, false, true, SideLeft, 0},
    {10, 1, 8, 1, 8, false, true, SideTop, 0},
    // give boxes away
    {5, 0, 7, 0, 7, false, false, SideRight, 0},
    {6, 0, 8, 1, 7, false, false, SideTop, 0},
    {7, 0, 7, 1, 8, false, false, SideRight, 0},
    {8, 1, 8, 0, 7, false, false, SideLeft, 0},
    {9, 1, 7, 0, 8, false, false, SideRight, 0},
    {10, 1, 8, 1, 8, false, false, SideLeft, 0},
}};

}  // namespace sq
