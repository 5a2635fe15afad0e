#include "scenario_board.h"

#include <algorithm>
#include <cstring>

namespace {
// Box code for each set of sides, indexed by the bits left|top<<1|right<<2|bottom<<3.
constexpr std::uint8_t kCodeOfSides[16] = {
    0,   // none
    1,   // L
    2,   // T
    5,   // L T
    3,   // R
    6,   // L R
    8,   // T R
    11,  // L T R
    4,   // B
    7,   // L B
    9,   // T B
    14,  // L T B
    10,  // R B
    12,  // L R B
    13,  // T R B
    0,   // all four: never a plain code, a taken box
};
}  // namespace

ScenarioBoard::ScenarioBoard() {
  for (int i = 0; i < kSize; ++i) {
    Mark(0, i, kLeft, 0);
    Mark(kSize - 1, i, kRight, 0);
    Mark(i, 0, kTop, 0);
    Mark(i, kSize - 1, kBottom, 0);
  }
}

bool ScenarioBoard::Has(int x, int y, int side) const {
  return sides_[Index(x, y)] & Bit(side);
}

int ScenarioBoard::SideCount(int x, int y) const {
  int n = 0;
  for (int s = kLeft; s <= kBottom; ++s) n += Has(x, y, s);
  return n;
}

int ScenarioBoard::TakenCount() const {
  int n = 0;
  for (std::uint8_t o : owner_) n += o != 0;
  return n;
}

int ScenarioBoard::Mark(int x, int y, int side, int mover) {
  sides_[Index(x, y)] |= Bit(side);
  if (sides_[Index(x, y)] == 0x0f && owner_[Index(x, y)] == 0) {
    owner_[Index(x, y)] = std::uint8_t(mover);
    return 1;
  }
  return 0;
}

int ScenarioBoard::Draw(const Line& l, int mover) {
  if (Has(l.x, l.y, l.side)) return -1;
  int taken = Mark(l.x, l.y, l.side, mover);
  switch (l.side) {
    case kLeft: if (l.x > 0) taken += Mark(l.x - 1, l.y, kRight, mover); break;
    case kRight: if (l.x < kSize - 1) taken += Mark(l.x + 1, l.y, kLeft, mover); break;
    case kTop: if (l.y > 0) taken += Mark(l.x, l.y - 1, kBottom, mover); break;
    case kBottom: if (l.y < kSize - 1) taken += Mark(l.x, l.y + 1, kTop, mover); break;
  }
  return taken;
}

std::vector<ScenarioBoard::Line> ScenarioBoard::InnerLines() {
  std::vector<Line> lines;
  for (int y = 0; y < kSize; ++y)
    for (int x = 1; x < kSize; ++x) lines.push_back({x, y, kLeft});
  for (int y = 1; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) lines.push_back({x, y, kTop});
  return lines;
}

std::uint8_t ScenarioBoard::Code(int x, int y) const {
  switch (owner_[Index(x, y)]) {
    case kHuman: return 255;
    case kOpponent: return 254;
    default: return kCodeOfSides[sides_[Index(x, y)]];
  }
}

std::array<std::uint8_t, 100> ScenarioBoard::GameRecord(const char* name) const {
  std::array<std::uint8_t, 100> record{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) record[9 * y + x] = Code(x, y);
  const std::size_t length = std::min<std::size_t>(std::strlen(name), 10);
  std::memcpy(record.data() + 81, name, length);
  return record;
}
