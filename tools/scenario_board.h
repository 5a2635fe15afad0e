// A board of lines for building ready-made positions: drawing a side also
// draws it in the neighbour, and a box with four sides goes to its mover.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class ScenarioBoard {
 public:
  enum Side { kLeft = 1, kTop = 2, kRight = 3, kBottom = 4 };
  enum Mover { kHuman = 1, kOpponent = 2 };
  static constexpr int kSize = 9;

  // A line between two dots, named by one box beside it and its side.
  struct Line { int x, y, side; };

  ScenarioBoard();  // the outer frame drawn, nothing else

  bool Has(int x, int y, int side) const;
  int SideCount(int x, int y) const;
  bool Taken(int x, int y) const { return owner_[Index(x, y)] != 0; }
  int TakenCount() const;

  // Draws the line for the mover; returns the boxes it took (0..2), or -1
  // when the line is already there.
  int Draw(const Line& line, int mover);

  // The 144 lines inside the frame, each named once.
  static std::vector<Line> InnerLines();

  // The byte code of box (x, y): 0..14 for its sides, 255 or 254 when taken.
  std::uint8_t Code(int x, int y) const;

  // The 100-byte game record: boxes row by row, the name, zero padding.
  std::array<std::uint8_t, 100> GameRecord(const char* name) const;

 private:
  static int Index(int x, int y) { return x * kSize + y; }
  static int Bit(int side) { return 1 << (side - 1); }
  int Mark(int x, int y, int side, int mover);  // one box only; returns 1 if it took it
  std::array<std::uint8_t, 81> sides_{};  // bit (side - 1) set when that side is drawn
  std::array<std::uint8_t, 81> owner_{};  // 0 free, else the mover who took it
};
