#include "core/expert/expert_loony_exact.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "core/expert/expert_loony.h"
#include "core/expert/expert_search.h"

namespace sq::expert {
namespace {

constexpr std::size_t kTableSize = std::size_t{1} << 18;
constexpr int kInfinity = 1000;

bool CanTake(const Position& p) {
  for (int box = 0; box < kCells; ++box)
    if (p.Degree(box) == 1) return true;
  return false;
}

// A corridor: its boxes (two undrawn sides each), the boxes it ends in
// (-1 for a loop), the line that opens it and, for a corridor of two, the
// line between its boxes (opening there leaves the taker no choice).
struct Corridor {
  int length = 0;
  int endA = -1, endB = -1;
  int endLine = -1, middleLine = -1;
  bool loop = false;
};

Corridor WalkCorridor(const Position& p, int start, std::array<bool, kCells>& seen) {
  Corridor c;
  c.length = 1;
  seen[start] = true;
  int lines[4];
  p.OpenLines(start, lines);
  const int startLines[2] = {lines[0], lines[1]};
  int ends[2] = {-1, -1};
  for (int dir = 0; dir < 2 && !c.loop; ++dir) {
    int box = start, line = startLines[dir];
    while (true) {
      const int next = Position::Across(line, box);
      if (next == start || (next >= 0 && p.Degree(next) == 2 && seen[next])) {
        c.loop = true;
        break;
      }
      if (next < 0 || p.Degree(next) != 2) {
        ends[dir] = next;
        if (dir == 0) c.endLine = line;
        break;
      }
      seen[next] = true;
      if (++c.length == 2) c.middleLine = line;
      p.OpenLines(next, lines);
      line = lines[0] == line ? lines[1] : lines[0];
      box = next;
    }
  }
  if (c.loop) {
    c.endLine = startLines[0];
    c.middleLine = -1;
    return c;
  }
  c.endA = std::min(ends[0], ends[1]);
  c.endB = std::max(ends[0], ends[1]);
  if (c.length != 2) c.middleLine = -1;
  return c;
}

}  // namespace

LoonyValuer::LoonyValuer() : table_(kTableSize) {}

std::vector<int> LoonyValuer::Openings(const Position& p) const {
  std::array<bool, kCells> seen{};
  std::vector<Corridor> corridors;
  for (int box = 0; box < kCells; ++box)
    if (p.Degree(box) == 2 && !seen[box]) corridors.push_back(WalkCorridor(p, box, seen));
  // Shortest first: the cheapest way to pass the duty to open is tried
  // first, which cuts the most.
  std::sort(corridors.begin(), corridors.end(), [](const Corridor& a, const Corridor& b) {
    return std::tie(a.length, a.loop, a.endA, a.endB) < std::tie(b.length, b.loop, b.endA, b.endB);
  });
  std::vector<int> lines;
  for (std::size_t i = 0; i < corridors.size(); ++i) {
    const Corridor& c = corridors[i];
    // A loop of the same size, or a corridor of the same length between the
    // same boxes, is the same choice.
    if (i > 0) {
      const Corridor& d = corridors[i - 1];
      if (c.length == d.length && c.loop == d.loop && c.endA == d.endA && c.endB == d.endB)
        continue;
    }
    lines.push_back(c.middleLine >= 0 ? c.middleLine : c.endLine);
  }
  return lines;
}

int LoonyValuer::Solve(Position& p) {
  if (p.LinesLeft() == 0) return 0;
  if ((++nodes_ & 1023) == 0 && deadline_.Passed()) stopped_ = true;
  if (stopped_) return 0;
  const std::uint64_t key = p.Hash() | 1;
  Entry& slot = table_[p.Hash() & (kTableSize - 1)];
  if (slot.key == key) return slot.value;

  std::vector<int> lines;
  if (CanTake(p)) {
    lines = CandidateLines(p);
  } else {
    bool meeting = false;
    for (int box = 0; box < kCells && !meeting; ++box) meeting = p.Degree(box) >= 3;
    if (!meeting) {
      // Only loops are left (with the frame drawn a chain ends where chains
      // meet): the opener's value of separate loops.
      std::array<bool, kCells> seen{};
      std::vector<Component> loops;
      for (int box = 0; box < kCells; ++box)
        if (p.Degree(box) == 2 && !seen[box])
          loops.push_back({true, WalkCorridor(p, box, seen).length});
      const int v = OpenerValue(std::move(loops), kExactComponents);
      slot = {key, static_cast<std::int16_t>(v)};
      return v;
    }
    lines = Openings(p);
    if (lines.empty()) lines = CandidateLines(p);  // safe lines after all
  }
  int best = -kInfinity;
  for (int line : lines) {
    const int taken = p.Draw(line);
    const int v = taken > 0 ? taken + Solve(p) : -Solve(p);
    p.Undraw(line);
    best = std::max(best, v);
  }
  if (stopped_) return 0;
  slot = {key, static_cast<std::int16_t>(best)};
  return best;
}

int LoonyValuer::Value(const Position& position) {
  Position p = position;
  return Solve(p);
}

int LoonyValuer::BestLine(const Position& position) {
  Position p = position;
  if (p.LinesLeft() == 0) return -1;
  const std::vector<int> lines = CanTake(p) ? CandidateLines(p) : Openings(p);
  int best = -kInfinity, bestLine = lines.front();
  for (int line : lines) {
    const int taken = p.Draw(line);
    const int v = taken > 0 ? taken + Solve(p) : -Solve(p);
    p.Undraw(line);
    if (v > best) {
      best = v;
      bestLine = line;
    }
  }
  return bestLine;
}

}  // namespace sq::expert
