/*
 * Turns a board of box codes into a set of drawn lines with counts kept beside it, and then plays
 * lines on and off that set. Tables built at compile time map each line to its two boxes and each
 * box to its four lines. FromBoard checks the board and fills the bit set, degrees, totals and
 * hash; Draw and Undraw then change all of these together, so nothing is recounted during a
 * search.
 */
#include "core/expert/expert_position.h"

#include <bit>

namespace sq::expert {
namespace {

constexpr int Horizontal(int x, int y) { return y * kSize + x; }
constexpr int Vertical(int x, int y) { return 90 + x * kSize + y; }

constexpr std::array<LineEnds, kLines> MakeLineEnds() {
  std::array<LineEnds, kLines> ends{};
  for (int y = 0; y <= kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      ends[Horizontal(x, y)] = {static_cast<std::int8_t>(y > 0 ? BoardIndex(x, y - 1) : -1),
                                static_cast<std::int8_t>(y < kSize ? BoardIndex(x, y) : -1)};
  for (int x = 0; x <= kSize; ++x)
    for (int y = 0; y < kSize; ++y)
      ends[Vertical(x, y)] = {static_cast<std::int8_t>(x > 0 ? BoardIndex(x - 1, y) : -1),
                              static_cast<std::int8_t>(x < kSize ? BoardIndex(x, y) : -1)};
  return ends;
}

// The order matches sides 1 to 4, so side s of a box is at index s - 1.
constexpr std::array<std::array<std::uint8_t, 4>, kCells> MakeBoxLines() {
  std::array<std::array<std::uint8_t, 4>, kCells> lines{};
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y)
      lines[BoardIndex(x, y)] = {static_cast<std::uint8_t>(Vertical(x, y)),
                                 static_cast<std::uint8_t>(Horizontal(x, y)),
                                 static_cast<std::uint8_t>(Vertical(x + 1, y)),
                                 static_cast<std::uint8_t>(Horizontal(x, y + 1))};
  return lines;
}

// Fixed keys for hashing a set of drawn lines (splitmix64).
constexpr std::array<std::uint64_t, kLines> MakeKeys() {
  std::array<std::uint64_t, kLines> keys{};
  std::uint64_t s = 0x5eed5eed12345678ull;
  for (auto& k : keys) {
    s += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    k = z ^ (z >> 31);
  }
  return keys;
}
constexpr std::array<std::uint64_t, kLines> kKeys = MakeKeys();

}  // namespace

const std::array<LineEnds, kLines> kLineEnds = MakeLineEnds();

const std::array<std::array<std::uint8_t, 4>, kCells> kBoxLines = MakeBoxLines();

int LineOf(int x, int y, int side) {
  switch (side) {
    case SideLeft: return Vertical(x, y);
    case SideTop: return Horizontal(x, y);
    case SideRight: return Vertical(x + 1, y);
    default: return Horizontal(x, y + 1);
  }
}

BoxSide BoxSideOf(int line) {
  if (line < 90) {
    const int y = line / kSize, x = line % kSize;
    return y < kSize ? BoxSide{x, y, SideTop} : BoxSide{x, y - 1, SideBottom};
  }
  const int x = (line - 90) / kSize, y = (line - 90) % kSize;
  return x < kSize ? BoxSide{x, y, SideLeft} : BoxSide{x - 1, y, SideRight};
}

// Returns a mask, or -1 above 14: code 5 gives 3, left and top.
int SidesOfCode(Byte code) {
  // left 1, top 2, right 4, bottom 8
  static constexpr int kSides[15] = {0, 1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 13, 14, 11};
  return code <= 14 ? kSides[code] : -1;
}

std::optional<Position> Position::FromBoard(const BoardBytes& board) {
  Position p;
  std::array<int, kCells> sides{};
  for (int i = 0; i < kCells; ++i) {
    const Byte v = board[i];
    if (v == kHumanMark || v == kOpponentMark) {
      // A taken box has all four sides drawn, whoever owns it.
      sides[i] = 15;
    } else if (v <= 14) {
      sides[i] = SidesOfCode(v);
    } else {
      return std::nullopt;
    }
  }
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      const int box = BoardIndex(x, y);
      for (int side = SideLeft; side <= SideBottom; ++side) {
        const int line = LineOf(x, y, side);
        const bool here = sides[box] & (1 << (side - 1));
        const int other = Across(line, box);
        if (other < 0) {
          if (!here) return std::nullopt;  // the frame is always drawn
          continue;
        }
        const int opposite = (side + 1) % 4 + 1;  // 1<->3, 2<->4
        // Both boxes must agree on the shared line, which lets the loop over lines below read just
        // one of them.
        if (here != bool(sides[other] & (1 << (opposite - 1)))) return std::nullopt;
      }
      // Taken boxes keep degree 0 and are not counted as left.
      if (sides[box] != 15) {
        p.degree_[box] = static_cast<std::int8_t>(4 - std::popcount(unsigned(sides[box])));
        ++p.boxesLeft_;
      }
    }
  }
  // Drawn lines, read from the box each line is named after.
  p.linesLeft_ = 0;
  for (int line = 0; line < kLines; ++line) {
    const BoxSide bs = BoxSideOf(line);
    if (sides[BoardIndex(bs.x, bs.y)] & (1 << (bs.side - 1))) {
      p.drawn_[line >> 6] |= std::uint64_t{1} << (line & 63);
      p.hash_ ^= kKeys[line];
    } else {
      ++p.linesLeft_;
    }
  }
  return p;
}

// The line must be undrawn: a second call would toggle its key back out of the hash and lower the
// degrees again.
int Position::Draw(int line) {
  drawn_[line >> 6] |= std::uint64_t{1} << (line & 63);
  hash_ ^= kKeys[line];
  --linesLeft_;
  int completed = 0;
  for (int box : {int(kLineEnds[line].a), int(kLineEnds[line].b)}) {
    if (box < 0) continue;
    if (--degree_[box] == 0) ++completed;
  }
  boxesLeft_ -= completed;
  return completed;
}

// A box at degree 0 before the increment was completed by this line, so it counts as left again.
void Position::Undraw(int line) {
  drawn_[line >> 6] &= ~(std::uint64_t{1} << (line & 63));
  hash_ ^= kKeys[line];
  ++linesLeft_;
  for (int box : {int(kLineEnds[line].a), int(kLineEnds[line].b)}) {
    if (box < 0) continue;
    if (degree_[box]++ == 0) ++boxesLeft_;
  }
}

}  // namespace sq::expert
