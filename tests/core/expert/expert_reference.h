// Best play by trying every line in every order: the value of a small
// position, for checking the expert against. Nothing here is shared with the
// expert's own search.
#pragma once

#include <cstdint>
#include <vector>

#include "core/board.h"
#include "tests/core/board_checks.h"

namespace sq::test {

struct OpenLine {
  int x, y, side;  // named from the box on its left or top
  int a, b;        // Board indices of the two boxes
};

inline std::vector<OpenLine> UndrawnLines(const BoardBytes& board) {
  std::vector<OpenLine> lines;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const int s = SidesOf(board[BoardIndex(x, y)]);
      if (x < 8 && !(s & 4))
        lines.push_back({x, y, SideRight, BoardIndex(x, y), BoardIndex(x + 1, y)});
      if (y < 8 && !(s & 8))
        lines.push_back({x, y, SideBottom, BoardIndex(x, y), BoardIndex(x, y + 1)});
    }
  return lines;
}

class ExhaustiveValue {
 public:
  explicit ExhaustiveValue(const BoardBytes& board) : lines_(UndrawnLines(board)) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      boxLines_[lines_[i].a] |= 1u << i;
      boxLines_[lines_[i].b] |= 1u << i;
    }
    memo_.assign(std::size_t{1} << lines_.size(), kUnknown);
  }

  const std::vector<OpenLine>& Lines() const { return lines_; }

  // Net boxes still to come for the player to move, under best play.
  int Value() { return Solve(0); }

  // The same, for the player to move, when he draws line i first.
  int ValueOf(std::size_t i) {
    const std::uint32_t bit = 1u << i;
    const int taken = Completed(0, i);
    return taken > 0 ? taken + Solve(bit) : -Solve(bit);
  }

 private:
  static constexpr std::int8_t kUnknown = 127;

  int Completed(std::uint32_t drawn, std::size_t i) const {
    const std::uint32_t after = drawn | (1u << i);
    return ((boxLines_[lines_[i].a] & ~after) == 0) + ((boxLines_[lines_[i].b] & ~after) == 0);
  }

  int Solve(std::uint32_t drawn) {
    const std::uint32_t all = (lines_.size() == 32 ? 0 : (1u << lines_.size())) - 1;
    if (drawn == all) return 0;
    std::int8_t& memo = memo_[drawn];
    if (memo != kUnknown) return memo;
    int best = -1000;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (drawn & (1u << i)) continue;
      const int taken = Completed(drawn, i);
      const std::uint32_t next = drawn | (1u << i);
      const int v = taken > 0 ? taken + Solve(next) : -Solve(next);
      if (v > best) best = v;
    }
    memo = static_cast<std::int8_t>(best);
    return best;
  }

  std::vector<OpenLine> lines_;
  std::uint32_t boxLines_[kCells] = {};
  std::vector<std::int8_t> memo_;
};

// A board drawn as a map: '#' a taken box, any other character a box not yet
// taken; the line between two untaken boxes of the same character is not
// drawn, every other line is.
inline BoardBytes FromMap(const std::vector<const char*>& rows) {
  BoardBytes b{};
  auto at = [&](int x, int y) -> char {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize || y >= int(rows.size())) return '#';
    const char* row = rows[y];
    for (int i = 0; i <= x; ++i)
      if (row[i] == '\0') return '#';
    return row[x];
  };
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const char c = at(x, y);
      int sides = 15;
      if (c != '#') {
        if (at(x - 1, y) == c) sides &= ~1;
        if (at(x, y - 1) == c) sides &= ~2;
        if (at(x + 1, y) == c) sides &= ~4;
        if (at(x, y + 1) == c) sides &= ~8;
      }
      b[BoardIndex(x, y)] = static_cast<Byte>(sides == 15 ? kHumanMark : CodeOf(sides));
    }
  return b;
}

}  // namespace sq::test
