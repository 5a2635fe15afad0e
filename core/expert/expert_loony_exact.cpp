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
enum : std::uint8_t { kExact = 1, kLower = 2, kUpper = 3 };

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

// Takes every box on offer after `opened` was drawn, following each chain
// through boxes that are left with one undrawn side; the lines go onto
// `drawn` from `count` on. Returns the boxes taken.
int TakeAll(Position& p, int opened, int* drawn, int& count) {
  int stack[2 * kCells + 2];
  int n = 0, taken = 0;
  stack[n++] = kLineEnds[opened].a;
  stack[n++] = kLineEnds[opened].b;
  while (n > 0) {
    const int box = stack[--n];
    if (box < 0 || p.Degree(box) != 1) continue;
    int open[4];
    p.OpenLines(box, open);
    taken += p.Draw(open[0]);
    drawn[count++] = open[0];
    stack[n++] = Position::Across(open[0], box);
  }
  return taken;
}

}  // namespace

LoonyValuer::LoonyValuer() : table_(kTableSize) {}

int LoonyValuer::Openings(const Position& p, Opening* out) const {
  std::array<bool, kCells> seen{};
  std::array<Corridor, kCells> corridors;
  int n = 0;
  for (int box = 0; box < kCells; ++box)
    if (p.Degree(box) == 2 && !seen[box]) corridors[n++] = WalkCorridor(p, box, seen);
  // Shortest first: the cheapest way to pass the duty to open is tried
  // first, which cuts the most.
  std::sort(corridors.begin(), corridors.begin() + n, [](const Corridor& a, const Corridor& b) {
    return std::tie(a.length, a.loop, a.endA, a.endB) < std::tie(b.length, b.loop, b.endA, b.endB);
  });
  int lines = 0;
  for (int i = 0; i < n; ++i) {
    const Corridor& c = corridors[i];
    // A loop of the same size, or a corridor of the same length between the
    // same boxes, is the same choice.
    if (i > 0) {
      const Corridor& d = corridors[i - 1];
      if (c.length == d.length && c.loop == d.loop && c.endA == d.endA && c.endB == d.endB)
        continue;
    }
    out[lines++] = {c.middleLine >= 0 ? c.middleLine : c.endLine, c.loop};
  }
  return lines;
}

int LoonyValuer::Solve(Position& p, int alpha, int beta) {
  if (p.LinesLeft() == 0) return 0;
  if ((++nodes_ & 1023) == 0 && deadline_.Passed()) stopped_ = true;
  if (limitPerValue_ > 0 && nodes_ - valueStart_ > limitPerValue_) gaveUp_ = true;
  if (stopped_ || gaveUp_) return 0;
  const std::uint64_t key = p.Hash() | 1;
  Entry& slot = table_[p.Hash() & (kTableSize - 1)];
  int hint = -1;
  if (slot.key == key) {
    hint = slot.line == 255 ? -1 : slot.line;
    if (slot.bound == kExact) return slot.value;
    if (slot.bound == kLower) alpha = std::max(alpha, int(slot.value));
    if (slot.bound == kUpper) beta = std::min(beta, int(slot.value));
    if (alpha >= beta) return slot.value;
  }
  const int alphaIn = alpha;
  int best = -kInfinity, bestLine = -1;
  if (CanTake(p)) {
    for (int line : CandidateLines(p)) {
      const int taken = p.Draw(line);
      const int v = taken > 0 ? taken + Solve(p, alpha - taken, beta - taken) : -Solve(p, -beta, -alpha);
      p.Undraw(line);
      best = std::max(best, v);
      alpha = std::max(alpha, v);
      if (alpha >= beta) break;
    }
  } else {
    hintLine_ = hint;
    best = SolveOpenings(p, alpha, beta, &bestLine);
  }
  if (stopped_ || gaveUp_) return 0;
  // A slot keeps the newest entry; values and bounds hold for the position alone.
  slot = {key, static_cast<std::int16_t>(best),
          best <= alphaIn ? kUpper : best >= beta ? kLower : kExact,
          static_cast<std::uint8_t>(bestLine < 0 ? 255 : bestLine)};
  return best;
}

int LoonyValuer::SolveOpenings(Position& p, int alpha, int beta, int* bestLine, bool root) {
  const int hint = hintLine_;
  hintLine_ = -1;
  bool meeting = false;
  for (int box = 0; box < kCells && !meeting; ++box) meeting = p.Degree(box) >= 3;
  if (!meeting && !root) {
    // Only loops are left (with the frame drawn a chain ends where chains
    // meet): the opener's value of separate loops.
    std::array<bool, kCells> seen{};
    std::vector<Component> loops;
    for (int box = 0; box < kCells; ++box)
      if (p.Degree(box) == 2 && !seen[box]) loops.push_back({true, WalkCorridor(p, box, seen).length});
    return OpenerValue(std::move(loops), kExactComponents);
  }
  Opening lines[kCells];
  int count = Openings(p, lines);
  // Cut before the stored line is put first, so that which openings are
  // weighed depends on the position alone.
  if (openingsWeighed_ > 0) count = std::min(count, openingsWeighed_);
  if (hint >= 0)
    if (auto at = std::find_if(lines, lines + count, [hint](const Opening& o) { return o.line == hint; });
        at != lines + count)
      std::rotate(lines, at, at + 1);
  if (count == 0) {  // safe lines after all: every line, as a plain search
    int best = -kInfinity;
    for (int line : CandidateLines(p)) {
      const int taken = p.Draw(line);
      const int v = taken > 0 ? taken + Solve(p, alpha - taken, beta - taken) : -Solve(p, -beta, -alpha);
      p.Undraw(line);
      if (v > best && bestLine) *bestLine = line;
      best = std::max(best, v);
      alpha = std::max(alpha, v);
      if (alpha >= beta) break;
    }
    return best;
  }
  int best = -kInfinity;
  int drawn[kLines];
  for (int i = 0; i < count; ++i) {
    const int line = lines[i].line;
    const bool loop = lines[i].loop;
    int drawnCount = 0;
    drawn[drawnCount++] = line;
    p.Draw(line);
    const int taken = TakeAll(p, line, drawn, drawnCount);
    // The taker keeps control by handing back the last two boxes (four of
    // a loop) and opening nothing: the same board is left either way.
    const int handout = loop ? 4 : 2;
    const bool canKeep = taken > handout || (loop && taken == 4);
    // What the rest must be worth to the taker (who must open it) for this
    // opening to beat alpha: below -alpha - taken, and (keeping control)
    // above taken - 2 * handout + alpha.
    const int hi = -alpha - taken;
    const int lo = canKeep ? taken - 2 * handout + alpha : -kInfinity;
    int v = alpha;  // no better than alpha unless the rest says otherwise
    if (lo < hi) {
      const int rest = Solve(p, lo, hi);
      if (rest > lo && rest < hi) {
        const int taker = canKeep ? std::max(taken + rest, taken - 2 * handout - rest) : taken + rest;
        v = -taker;
      }
    }
    for (int k = drawnCount - 1; k >= 0; --k) p.Undraw(drawn[k]);
    if (stopped_ || gaveUp_) return 0;
    if (v > best) {
      best = v;
      if (bestLine) *bestLine = line;
    }
    alpha = std::max(alpha, v);
    if (alpha >= beta) break;
  }
  return best;
}

int LoonyValuer::Value(const Position& position) { return Value(position, -kInfinity, kInfinity); }

int LoonyValuer::Value(const Position& position, int alpha, int beta) {
  valueStart_ = nodes_;
  gaveUp_ = false;
  Position p = position;
  return Solve(p, alpha, beta);
}

int LoonyValuer::Estimate(const Position& position) {
  if (estimator_) {
    const int v = estimator_->Value(position);
    if (!estimator_->GaveUp() && !estimator_->Stopped()) return v;
  }
  return Search(position, Search::kNoDeadline).Estimate();
}

int LoonyValuer::BestLine(const Position& position) {
  valueStart_ = nodes_;
  gaveUp_ = false;
  Position p = position;
  if (p.LinesLeft() == 0) return -1;
  if (!CanTake(p)) {
    int line = -1;
    SolveOpenings(p, -kInfinity, kInfinity, &line, true);
    return line;
  }
  const std::vector<int> lines = CandidateLines(p);
  int best = -kInfinity, bestLine = lines.front();
  for (int line : lines) {
    const int taken = p.Draw(line);
    const int v = taken > 0 ? taken + Solve(p, -kInfinity, kInfinity) : -Solve(p, -kInfinity, kInfinity);
    p.Undraw(line);
    if (v > best) {
      best = v;
      bestLine = line;
    }
  }
  return bestLine;
}

}  // namespace sq::expert
