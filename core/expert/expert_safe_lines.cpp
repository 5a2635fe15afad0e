#include "core/expert/expert_safe_lines.h"

#include <algorithm>
#include <vector>

#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_search.h"

namespace sq::expert {
namespace {

constexpr int kInfinity = 1000;

struct Entry {
  std::uint64_t key = 0;  // the position's hash, 0 for an empty slot
  std::int16_t value = 0;
  std::uint8_t bound = 0;  // kExact, kLower or kUpper
  std::uint8_t line = 255;
};
enum : std::uint8_t { kExact = 1, kLower = 2, kUpper = 3 };
constexpr std::size_t kTableSize = std::size_t{1} << 17;

bool Safe(const Position& p, int line) {
  const LineEnds e = kLineEnds[line];
  return !p.Drawn(line) && p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3;
}

class SafeLineSearch {
 public:
  SafeLineSearch(const Position& p, Deadline deadline, std::uint64_t nodeLimit,
                 LoonyValuer* exact)
      : pos_(p), deadline_(deadline), nodeLimit_(nodeLimit), exact_(exact), table_(kTableSize) {}

  // The line weighed first at the root.
  void SetFirstLine(int line) { firstLine_ = line; }

  // Value for the player to move; `bestLine` gets the line that gives it
  // (only asked for at the root, where what each line proved is kept).
  int Negamax(int alpha, int beta, int* bestLine) {
    if (++nodes_ > nodeLimit_ || ((nodes_ & 255) == 0 && deadline_.Passed())) stopped_ = true;
    if (stopped_) return 0;
    const std::uint64_t key = pos_.Hash() | 1;  // never the empty slot's 0
    Entry& slot = table_[pos_.Hash() & (kTableSize - 1)];
    int hint = -1;
    if (slot.key == key) {
      hint = slot.line == 255 ? -1 : slot.line;
      const int v = slot.value;
      if (slot.bound == kExact) {
        if (bestLine) *bestLine = hint;
        return v;
      }
      if (slot.bound == kLower) alpha = std::max(alpha, v);
      if (slot.bound == kUpper) beta = std::min(beta, v);
      if (alpha >= beta && !bestLine) return v;
    }
    int lines[kLines];
    int n = 0;
    for (int line = 0; line < kLines; ++line)
      if (Safe(pos_, line)) lines[n++] = line;
    if (n == 0 && exact_) {
      const int v = exact_->Value(pos_, alpha, beta);
      if (exact_->Stopped()) stopped_ = true;
      if (!exact_->GaveUp()) return v;
      ++estimated_;
      return exact_->Estimate(pos_);
    }
    if (n == 0) return Search(pos_, Search::kNoDeadline).Estimate();
    if (bestLine && firstLine_ >= 0) hint = firstLine_;
    if (hint >= 0)
      if (int* at = std::find(lines, lines + n, hint); at != lines + n) std::swap(*at, lines[0]);

    const int alphaIn = alpha;
    int best = -kInfinity, bestAt = lines[0];
    for (int i = 0; i < n; ++i) {
      pos_.Draw(lines[i]);
      // The first line (the best one stored, when known) gets the whole
      // window; the others are only asked whether they beat it, which the
      // exact values at the ends answer with far fewer positions, and the
      // one that does is searched again for its value.
      int v;
      bool better = false;  // beat the lines before, value not known yet
      if (i == 0 || beta - alpha == 1) {
        v = -Negamax(-beta, -alpha, nullptr);
      } else {
        v = -Negamax(-alpha - 1, -alpha, nullptr);
        if (v > alpha && v < beta && !stopped_) {
          better = true;
          v = -Negamax(-beta, -alpha, nullptr);
        }
      }
      pos_.Undraw(lines[i]);
      if (bestLine && (!stopped_ || better) && (provenLine_ < 0 || v > provenValue_ || better)) {
        provenLine_ = lines[i];
        provenValue_ = stopped_ ? alpha + 1 : v;
      }
      if (stopped_) return 0;
      if (v > best) {
        best = v;
        bestAt = lines[i];
      }
      alpha = std::max(alpha, v);
      if (alpha >= beta) break;
    }
    slot.key = key;
    slot.value = static_cast<std::int16_t>(best);
    slot.bound = best <= alphaIn ? kUpper : best >= beta ? kLower : kExact;
    slot.line = static_cast<std::uint8_t>(bestAt);
    if (bestLine) *bestLine = bestAt;
    return best;
  }

  bool Stopped() const { return stopped_; }
  int ProvenLine() const { return provenLine_; }
  int ProvenValue() const { return provenValue_; }
  std::uint64_t Nodes() const { return nodes_; }
  std::uint64_t Estimated() const { return estimated_; }

 private:
  Position pos_;
  Deadline deadline_;
  std::uint64_t nodeLimit_;
  LoonyValuer* exact_;
  std::uint64_t nodes_ = 0;
  std::uint64_t estimated_ = 0;  // ends the valuer gave up on
  bool stopped_ = false;
  int firstLine_ = -1;
  int provenLine_ = -1, provenValue_ = 0;
  std::vector<Entry> table_;
};

}  // namespace

SafeLinesResult SolveSafeLines(const Position& position, Deadline deadline,
                               std::uint64_t nodeLimit, LoonyValuer* exact, int firstLine) {
  SafeLineSearch search(position, deadline, nodeLimit, exact);
  search.SetFirstLine(firstLine);
  SafeLinesResult r;
  int line = -1;
  const int v = search.Negamax(-kInfinity, kInfinity, &line);
  r.nodes = search.Nodes();
  r.estimatedEnds = search.Estimated();
  r.provenLine = search.ProvenLine();
  r.provenValue = search.ProvenValue();
  if (search.Stopped()) return r;
  r.line = line;
  r.value = v;
  r.finished = true;
  // No safe line: the position's own value, with no line.
  if (line < 0) r.provenLine = -1;
  return r;
}

SafeLinesResult ProveSafeLines(const Position& position, int threshold, Deadline deadline,
                               std::uint64_t nodeLimit, LoonyValuer* exact, int firstLine) {
  SafeLineSearch search(position, deadline, nodeLimit, exact);
  search.SetFirstLine(firstLine);
  SafeLinesResult r;
  int line = -1;
  const int v = search.Negamax(threshold, threshold + 1, &line);
  r.nodes = search.Nodes();
  r.estimatedEnds = search.Estimated();
  if (search.Stopped()) return r;
  r.line = v > threshold ? line : -1;
  r.value = v;
  r.finished = true;
  return r;
}

namespace {

// What the root of the fight proved so far (SafeLinesResult::provenLine).
struct Proven {
  int line = -1;
  int value = 0;
};

// Value for the player to move; `line` gets the line that gives it and
// `proven` what the lines weighed to their end proved (both at the root only).
int FightValue(Position& p, Deadline deadline, std::uint64_t& nodesLeft, LoonyValuer* exact,
               bool& stopped, std::uint64_t& estimated, int* line, Proven* proven = nullptr,
               int firstLine = -1) {
  Search probe(p, Search::kNoDeadline);
  if (!probe.CanTake()) {
    const SafeLinesResult r = SolveSafeLines(p, deadline, nodesLeft, exact, firstLine);
    nodesLeft -= std::min(nodesLeft, r.nodes);
    estimated += r.estimatedEnds;
    if (!r.finished) stopped = true;
    if (line) *line = r.line;
    if (proven) *proven = {r.provenLine, r.provenValue};
    return r.value;
  }
  std::vector<int> moves = probe.Moves();
  if (auto at = std::find(moves.begin(), moves.end(), firstLine); at != moves.end())
    std::rotate(moves.begin(), at, at + 1);
  int best = -kInfinity;
  for (int l : moves) {
    const int taken = p.Draw(l);
    const int v = taken > 0 ? taken + FightValue(p, deadline, nodesLeft, exact, stopped, estimated, nullptr)
                            : -FightValue(p, deadline, nodesLeft, exact, stopped, estimated, nullptr);
    p.Undraw(l);
    if (stopped) return 0;
    if (v > best) {
      best = v;
      if (line) *line = l;
      if (proven) *proven = {l, v};
    }
  }
  return best;
}

}  // namespace

SafeLinesResult SolveFight(const Position& position, Deadline deadline, std::uint64_t nodeLimit,
                           LoonyValuer* exact, int firstLine) {
  Position p = position;
  std::uint64_t nodesLeft = nodeLimit;
  bool stopped = false;
  std::uint64_t estimated = 0;
  SafeLinesResult r;
  int line = -1;
  Proven proven;
  const int v = FightValue(p, deadline, nodesLeft, exact, stopped, estimated, &line, &proven,
                           firstLine);
  r.nodes = nodeLimit - nodesLeft;
  r.estimatedEnds = estimated;
  r.provenLine = proven.line;
  r.provenValue = proven.value;
  if (stopped) return r;
  r.line = line;
  r.value = v;
  r.finished = true;
  return r;
}

}  // namespace sq::expert
