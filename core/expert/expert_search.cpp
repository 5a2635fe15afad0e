#include "core/expert/expert_search.h"

#include <algorithm>
#include <array>

#include "core/expert/expert_loony.h"

namespace sq::expert {
namespace {

constexpr int kInfinity = 1000;
constexpr int kSolveDepth = 250;  // deeper than any game: no estimate is used

// One slot per position, replaced by the deeper search. Values are for the
// player to move. An entry whose value rests on an estimate somewhere below
// it says so: a search deep enough to be exact takes only exact entries.
// The stored key is salted with the move being thought about, so an entry
// from an earlier move (or an earlier game) never answers: every move is
// thought out from scratch and its result depends on its position alone.
struct Entry {
  std::uint64_t key = 0;
  std::int16_t value = 0;
  std::uint8_t depth = 0;  // turns searched below it, 0..kSolveDepth
  std::uint8_t bound = 0;  // kExact, kLower or kUpper, plus kUsedEstimate
  std::uint8_t line = 255;
};
enum : std::uint8_t { kEmpty = 0, kExact = 1, kLower = 2, kUpper = 3, kBoundMask = 3 };
constexpr std::uint8_t kUsedEstimate = 4;
constexpr std::size_t kTableSize = std::size_t{1} << 19;

std::vector<Entry>& Table() {
  static std::vector<Entry> table(kTableSize);
  return table;
}

std::uint64_t generation = 0;
std::uint64_t salt = 0;

std::uint64_t Salted(std::uint64_t hash) { return hash ^ salt; }

// A chain of boxes with two undrawn sides each, or a loop of them.
struct Segment {
  int length = 0;
  bool loop = false;
  int endLine = -1;     // a line into the chain at one of its ends (any line of a loop)
  int middleLine = -1;  // for a chain of two: the line between its boxes
};

// Walks the segment through box `start` (two undrawn sides), marking its
// boxes in `seen`. `drawn` tells which lines count as drawn; `degree` the
// undrawn sides of each box under it.
template <typename DrawnFn>
Segment Walk(int start, const std::int8_t* degree, DrawnFn drawn, std::array<bool, kCells>& seen) {
  Segment s;
  auto openLines = [&](int box, int* out) { return OpenLinesOf(box, drawn, out); };
  seen[start] = true;
  s.length = 1;
  int lines[4];
  openLines(start, lines);
  const int startLines[2] = {lines[0], lines[1]};
  int endLines[2] = {-1, -1};
  for (int dir = 0; dir < 2; ++dir) {
    int box = start, line = startLines[dir];
    while (true) {
      const int next = Position::Across(line, box);
      if (next == start) {  // round the loop
        s.loop = true;
        break;
      }
      if (next < 0 || degree[next] != 2) {
        endLines[dir] = line;
        break;
      }
      if (seen[next]) {  // reached from the other direction: a loop
        s.loop = true;
        break;
      }
      seen[next] = true;
      ++s.length;
      if (s.length == 2) s.middleLine = line;
      openLines(next, lines);
      line = lines[0] == line ? lines[1] : lines[0];
      box = next;
    }
    if (s.loop) break;
  }
  s.endLine = s.loop ? startLines[0] : endLines[0];
  if (s.length != 2 || s.loop) s.middleLine = -1;
  return s;
}

// Takes boxes from `box` on while it has one undrawn side: a chain taken
// to its end. Returns the boxes taken.
int TakeFrom(Position& p, int box) {
  int taken = 0;
  while (box >= 0 && p.Degree(box) == 1) {
    int open[4];
    p.OpenLines(box, open);
    const int next = Position::Across(open[0], box);
    taken += p.Draw(open[0]);
    box = next;
  }
  return taken;
}

// A box on offer and the boxes that follow it when taken one after another:
// up to a box where chains meet, or to the other end of what is left of an
// opened loop or chain when that end is on offer too.
struct OfferedRun {
  int take = -1;     // the line that takes the box on offer
  int decline = -1;  // the line that leaves the last boxes to the opponent, or -1
};

// The run from `box` (one undrawn side), marking its boxes in `seen`. Its
// last boxes can be left when two are left before a meeting box (the line
// between the second and the meeting box), or four with both ends on offer
// (the line in their middle).
OfferedRun RunFrom(const Position& p, int box, std::array<bool, kCells>& seen) {
  int open[4];
  p.OpenLines(box, open);
  OfferedRun run;
  run.take = open[0];
  int lines[kCells];
  int n = 0, boxes = 1, line = open[0];
  seen[box] = true;
  bool twoEnded = false;
  while (true) {
    lines[n++] = line;
    const int next = Position::Across(line, box);
    if (next < 0 || p.Degree(next) >= 3) break;
    seen[next] = true;
    ++boxes;
    if (p.Degree(next) == 1) {
      twoEnded = true;
      break;
    }
    p.OpenLines(next, open);
    line = open[0] == line ? open[1] : open[0];
    box = next;
  }
  if ((!twoEnded && boxes == 2) || (twoEnded && boxes == 4)) run.decline = lines[1];
  return run;
}

// Openings followed before the rest is valued as separate chains and loops.
constexpr int kMaxOpenings = 64;

// Value for the player who must open a chain or loop in `p` (no safe line,
// no box on offer). With the frame drawn, every chain ends in boxes where
// chains meet; taking a chain takes a side from those boxes, and the chains
// around them join into longer ones. So while such boxes are left, the
// opener gives the shortest chain (the cheapest way to pass the duty to
// open) and its taker takes it all or, from three boxes on, leaves the last
// two to keep control, whichever leaves him more; the rest is valued anew.
// Once only separate chains and loops are left, they are valued by
// OpenerValue (expert_loony.h).
int OpenerValueOf(Position& p, int openingsLeft) {
  std::array<std::int8_t, kCells> degree{};
  bool meeting = false;
  for (int box = 0; box < kCells; ++box) {
    degree[box] = static_cast<std::int8_t>(p.Degree(box));
    meeting |= degree[box] >= 3;
  }
  std::array<bool, kCells> seen{};
  std::vector<Component> components;
  Segment shortest;
  for (int box = 0; box < kCells; ++box) {
    if (degree[box] != 2 || seen[box]) continue;
    const Segment s = Walk(box, degree.data(), [&p](int l) { return p.Drawn(l); }, seen);
    components.push_back({s.loop, s.length});
    if (!s.loop && (shortest.length == 0 || s.length < shortest.length)) shortest = s;
  }
  if (!meeting || shortest.length == 0 || openingsLeft == 0) {
    // Boxes where chains meet, if any are left, count with the longest chain.
    int junctions = 0;
    for (int box = 0; box < kCells; ++box) junctions += degree[box] >= 3;
    if (components.empty()) return -junctions;
    if (junctions > 0) {
      auto longest = std::max_element(components.begin(), components.end(),
                                      [](const Component& a, const Component& b) {
                                        return a.loop != b.loop ? a.loop : a.length < b.length;
                                      });
      longest->loop = false;
      longest->length += junctions;
    }
    return OpenerValue(std::move(components));
  }
  const LineEnds e = kLineEnds[shortest.endLine];
  p.Draw(shortest.endLine);
  const int taken = TakeFrom(p, e.a) + TakeFrom(p, e.b);
  const int rest = OpenerValueOf(p, openingsLeft - 1);  // for the taker, who opens next
  const int taker = taken >= 3 ? std::max(taken + rest, taken - 4 - rest) : taken + rest;
  return -taker;
}

}  // namespace

void ForgetStoredValues() {
  // splitmix64 of a counter: a fresh salt that never repeats.
  std::uint64_t z = (++generation) * 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  salt = z ^ (z >> 31);
}

Search::Search(const Position& position, Deadline deadline, std::uint64_t nodeLimit)
    : pos_(position), deadline_(deadline), nodeLimit_(nodeLimit) {}

bool Search::CanTake() const {
  for (int box = 0; box < kCells; ++box)
    if (pos_.Degree(box) == 1) return true;
  return false;
}

int Search::SafeLineCount() const {
  int n = 0;
  for (int line = 0; line < kLines; ++line) {
    if (pos_.Drawn(line)) continue;
    const LineEnds e = kLineEnds[line];
    if (pos_.Degree(e.a) >= 3 && pos_.Degree(e.b) >= 3) ++n;
  }
  return n;
}

std::vector<int> CandidateLines(const Position& pos) {
  std::vector<int> moves;
  // Boxes to take, run by run. Taking a box keeps every choice open unless
  // its run is at the point where the last boxes can be left; with several
  // runs there, any of them may be the one left, after taking the others.
  std::array<bool, kCells> seen{};
  std::vector<OfferedRun> atChoice;
  for (int box = 0; box < kCells; ++box) {
    if (pos.Degree(box) != 1 || seen[box]) continue;
    const OfferedRun run = RunFrom(pos, box, seen);
    if (run.decline < 0) return {run.take};
    atChoice.push_back(run);
  }
  if (!atChoice.empty()) {
    for (const OfferedRun& run : atChoice) moves.push_back(run.take);
    for (const OfferedRun& run : atChoice) moves.push_back(run.decline);
    return moves;
  }

  // Nothing to take: safe lines first, then one opening per segment.
  for (int line = 0; line < kLines; ++line) {
    if (pos.Drawn(line)) continue;
    const LineEnds e = kLineEnds[line];
    if (pos.Degree(e.a) >= 3 && pos.Degree(e.b) >= 3) moves.push_back(line);
  }
  std::vector<Segment> segments;
  std::array<std::int8_t, kCells> degree{};
  for (int box = 0; box < kCells; ++box) degree[box] = static_cast<std::int8_t>(pos.Degree(box));
  for (int box = 0; box < kCells; ++box) {
    if (degree[box] != 2 || seen[box]) continue;
    segments.push_back(Walk(box, degree.data(), [&pos](int l) { return pos.Drawn(l); }, seen));
  }
  std::stable_sort(segments.begin(), segments.end(),
                   [](const Segment& a, const Segment& b) { return a.length < b.length; });
  for (const Segment& s : segments) {
    if (s.middleLine >= 0) moves.push_back(s.middleLine);
    moves.push_back(s.endLine);
  }
  return moves;
}

std::vector<int> Search::Moves() { return CandidateLines(pos_); }

int Search::Estimate() const {
  Position p = pos_;
  int safeMoves = 0;
  for (int line = 0; line < kLines; ++line) {
    if (p.Drawn(line)) continue;
    const LineEnds e = kLineEnds[line];
    if (p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3) {
      p.Draw(line);
      ++safeMoves;
    }
  }
  const int opener = OpenerValueOf(p, meetings_ == Meetings::kFollowed ? kMaxOpenings : 0);
  return safeMoves % 2 == 0 ? opener : -opener;
}

bool Search::TimeUp() {
  if (timedOut_) return true;
  if (++nodes_ > nodeLimit_) timedOut_ = true;
  if ((nodes_ & 15) == 0 && deadline_.Passed())
    timedOut_ = true;
  return timedOut_;
}

int Search::Negamax(int depth, int alpha, int beta) {
  if (pos_.LinesLeft() == 0) return 0;
  if (TimeUp()) return 0;

  const std::uint64_t key = Salted(pos_.Hash());
  Entry& slot = Table()[pos_.Hash() & (kTableSize - 1)];
  int hint = -1;
  if (slot.key == key && slot.bound != kEmpty) {
    hint = slot.line == 255 ? -1 : slot.line;
    // An exact entry holds for any depth. An estimated one only answers a
    // search that estimates too (one no deeper than the lines left) and is
    // no deeper than the one that stored it.
    const bool estimated = slot.bound & kUsedEstimate;
    const bool usable =
        estimated ? depth <= pos_.LinesLeft() && slot.depth >= std::max(depth, 0) : true;
    if (usable) {
      const int v = slot.value;
      const int bound = slot.bound & kBoundMask;
      if (estimated) ++estimates_;
      if (bound == kExact) return v;
      if (bound == kLower) alpha = std::max(alpha, v);
      if (bound == kUpper) beta = std::min(beta, v);
      if (alpha >= beta) return v;
    }
  }

  // At the horizon the captures on offer are still played out.
  if (depth <= 0 && !CanTake()) {
    ++estimates_;
    return Estimate();
  }
  std::vector<int> moves = Moves();
  if (hint >= 0) {
    auto it = std::find(moves.begin(), moves.end(), hint);
    if (it != moves.end()) std::rotate(moves.begin(), it, it + 1);
  }

  const int alphaIn = alpha;
  const std::uint64_t estimatesBefore = estimates_;
  int best = -kInfinity, bestLine = moves.front();
  for (int line : moves) {
    const int taken = pos_.Draw(line);
    const int v = taken > 0 ? taken + Negamax(depth, alpha - taken, beta - taken)
                            : -Negamax(depth - 1, -beta, -alpha);
    pos_.Undraw(line);
    if (timedOut_) return 0;
    if (v > best) {
      best = v;
      bestLine = line;
    }
    alpha = std::max(alpha, v);
    if (alpha >= beta) break;
  }

  const int stored = std::clamp(depth, 0, kSolveDepth);
  const bool exact = estimates_ == estimatesBefore;
  const bool slotExact = slot.key == key && !(slot.bound & kUsedEstimate);
  // An exact value is kept over an estimate, however deep.
  if (slot.key != key || (exact && !slotExact) || (exact == slotExact && stored >= slot.depth)) {
    slot.key = key;
    slot.value = static_cast<std::int16_t>(best);
    slot.depth = static_cast<std::uint8_t>(stored);
    slot.bound = static_cast<std::uint8_t>(
        (best <= alphaIn ? kUpper : best >= beta ? kLower : kExact) | (exact ? 0 : kUsedEstimate));
    slot.line = static_cast<std::uint8_t>(bestLine);
  }
  return best;
}

Search::Result Search::Root(const std::vector<int>& lines, int depth) {
  Result r;
  estimates_ = 0;
  int alpha = -kInfinity;
  for (int line : lines) {
    const int taken = pos_.Draw(line);
    const int v = taken > 0 ? taken + Negamax(depth, alpha - taken, kInfinity - taken)
                            : -Negamax(depth - 1, -kInfinity, -alpha);
    pos_.Undraw(line);
    if (timedOut_) return r;
    if (r.line < 0 || v > r.value) {
      r.line = line;
      r.value = v;
      alpha = v;
    }
  }
  r.finished = true;
  r.exact = estimates_ == 0;
  return r;
}

int Search::Solve() {
  estimates_ = 0;
  return Negamax(kSolveDepth, -kInfinity, kInfinity);
}

}  // namespace sq::expert
