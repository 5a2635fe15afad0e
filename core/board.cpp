#include "core/board.h"

namespace sq {

BoardBytes StartingFrame() {
  BoardBytes b{};
  b[BoardIndex(0, 0)] = 5;   // left + top
  b[BoardIndex(8, 0)] = 8;   // top + right
  b[BoardIndex(0, 8)] = 7;   // left + bottom
  b[BoardIndex(8, 8)] = 10;  // right + bottom
  for (int i = 1; i <= 7; ++i) {
    b[BoardIndex(i, 0)] = 2;  // top row
    b[BoardIndex(0, i)] = 1;  // left column
    b[BoardIndex(8, i)] = 3;  // right column
    b[BoardIndex(i, 8)] = 4;  // bottom row
  }
  return b;
}

}  // namespace sq
