// The board as strings and coins: every box not yet taken is a coin, every
// line not yet drawn a string between the two boxes it separates. The frame
// is drawn from the start, so no string leads off the board.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/board.h"

namespace sq::expert {

// 90 horizontal lines (the top side of box (x, y), y = 0..9, at y*9 + x) and
// 90 vertical lines (the left side of box (x, y), x = 0..9, at 90 + x*9 + y).
inline constexpr int kLines = 180;

struct LineEnds {
  std::int8_t a, b;  // Board indices of the boxes on either side; -1 off the board
};
extern const std::array<LineEnds, kLines> kLineEnds;

// The line on one side (1..4) of box (x, y).
int LineOf(int x, int y, int side);
// A box that has `line` as a side, and which side it is, for drawing it
// through the line placement.
struct BoxSide {
  int x, y, side;
};
BoxSide BoxSideOf(int line);

// The sides drawn on a box code 0..14, one bit per side (bit side-1).
int SidesOfCode(Byte code);

// The sides of a box that `drawn(line)` says are undrawn, up to four, into
// `out`; returns how many.
// The four sides of each box as lines, left, top, right, bottom: looked up
// rather than worked out, since the searches ask for them at every step.
extern const std::array<std::array<std::uint8_t, 4>, kCells> kBoxLines;

template <typename DrawnFn>
int OpenLinesOf(int box, DrawnFn drawn, int* out) {
  int n = 0;
  for (const int line : kBoxLines[box])
    if (!drawn(line)) out[n++] = line;
  return n;
}

class Position {
 public:
  // The position on a board, or nothing when the board is no consistent
  // position: a code without meaning, a frame side missing, or a shared line
  // drawn in one box and not in the other.
  static std::optional<Position> FromBoard(const BoardBytes& board);

  bool Drawn(int line) const { return (drawn_[line >> 6] >> (line & 63)) & 1; }
  // Undrawn sides of a box not yet taken; 0 for a taken box.
  int Degree(int box) const { return degree_[box]; }
  int BoxesLeft() const { return boxesLeft_; }
  int LinesLeft() const { return linesLeft_; }
  std::uint64_t Hash() const { return hash_; }

  // Draws an undrawn line; returns the boxes it completes (0, 1 or 2).
  int Draw(int line);
  // Takes back the line drawn last on it.
  void Undraw(int line);

  // The box across `line` from `box`.
  static int Across(int line, int box) {
    return kLineEnds[line].a == box ? kLineEnds[line].b : kLineEnds[line].a;
  }
  // The undrawn sides of a box, up to four; returns how many.
  int OpenLines(int box, int* out) const {
    return OpenLinesOf(box, [this](int line) { return Drawn(line); }, out);
  }

 private:
  std::array<std::uint64_t, 3> drawn_{};
  std::array<std::int8_t, kCells> degree_{};
  int boxesLeft_ = 0;
  int linesLeft_ = 0;
  std::uint64_t hash_ = 0;
};

}  // namespace sq::expert
