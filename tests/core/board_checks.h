// Checks of a whole board, written from the sides each code stands for.
#pragma once

#include <string>

#include "core/board.h"

namespace sq::test {

// Bit i-1 set when side i is drawn; 254 and 255 have all four.
inline int SidesOf(int code) {
  static const int kSides[15] = {0, 1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 13, 14, 11};
  if (code == kHumanMark || code == kOpponentMark) return 15;
  if (code >= 0 && code <= 14) return kSides[code];
  return -1;
}

// The code of a set of fewer than four sides.
inline int CodeOf(int sides) {
  for (int code = 0; code <= 14; ++code)
    if (SidesOf(code) == sides) return code;
  return -1;
}

// Empty when every shared line is drawn in both boxes or in neither and the
// frame is drawn; otherwise a description of the first fault.
inline std::string Inconsistency(const BoardBytes& b) {
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      const int s = SidesOf(b[BoardIndex(x, y)]);
      const std::string at = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
      if (s < 0) return "no code at " + at;
      if (x == 0 && !(s & 1)) return "left frame missing at " + at;
      if (y == 0 && !(s & 2)) return "top frame missing at " + at;
      if (x == 8 && !(s & 4)) return "right frame missing at " + at;
      if (y == 8 && !(s & 8)) return "bottom frame missing at " + at;
      if (x < 8 && bool(s & 4) != bool(SidesOf(b[BoardIndex(x + 1, y)]) & 1))
        return "right side differs at " + at;
      if (y < 8 && bool(s & 8) != bool(SidesOf(b[BoardIndex(x, y + 1)]) & 2))
        return "bottom side differs at " + at;
    }
  }
  return "";
}

}  // namespace sq::test
