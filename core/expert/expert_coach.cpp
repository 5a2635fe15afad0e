#include "core/expert/expert_coach.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/expert/expert_search.h"

namespace sq::expert {
namespace {

// Up to this many undrawn lines an endgame is solved to the end; the
// expert's own player goes as far.
constexpr int kSolveLines = 18;

struct Exact {
  int value = 0;  // net boxes to come for the player to move
  int line = -1;  // a line that gets them
};

// Every line in every order, each position once: exact by construction for
// endgames of up to kSolveLines lines. The expert's own search leaves out
// lines it takes to be no better, which holds for its choice but not for
// the value of every other line.
class FullWidth {
 public:
  FullWidth(const Position& position, const Deadline& deadline) : deadline_(deadline) {
    for (int line = 0; line < kLines; ++line)
      if (!position.Drawn(line)) lines_.push_back(line);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      for (int box : {kLineEnds[lines_[i]].a, kLineEnds[lines_[i]].b})
        if (box >= 0) boxLines_[box] |= 1u << i;
    }
    memo_.assign(std::size_t{1} << lines_.size(), kUnknown);
  }

  // The deadline passed: the values are not to be trusted.
  bool TimedOut() const { return timedOut_; }

  // The value and a line that gets it.
  Exact Best() {
    Exact best{-1000, -1};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const int v = ValueOf(0, i);
      if (v > best.value) best = {v, lines_[i]};
    }
    if (lines_.empty()) best = {};
    return best;
  }

  // The value of drawing `line` first, for the player to move.
  int ValueOfLine(int line) {
    const auto at = std::find(lines_.begin(), lines_.end(), line);
    return ValueOf(0, static_cast<std::size_t>(at - lines_.begin()));
  }

 private:
  static constexpr std::int8_t kUnknown = 127;

  int Completed(std::uint32_t drawn, std::size_t i) const {
    const std::uint32_t after = drawn | (1u << i);
    int boxes = 0;
    for (int box : {kLineEnds[lines_[i]].a, kLineEnds[lines_[i]].b})
      if (box >= 0 && (boxLines_[box] & ~after) == 0) ++boxes;
    return boxes;
  }

  int ValueOf(std::uint32_t drawn, std::size_t i) {
    const int taken = Completed(drawn, i);
    const std::uint32_t next = drawn | (1u << i);
    return taken > 0 ? taken + Value(next) : -Value(next);
  }

  int Value(std::uint32_t drawn) {
    if (drawn == (std::uint32_t{1} << lines_.size()) - 1) return 0;
    if (timedOut_ || ((++nodes_ & 4095) == 0 && deadline_.Passed())) {
      timedOut_ = true;
      return 0;
    }
    std::int8_t& memo = memo_[drawn];
    if (memo != kUnknown) return memo;
    int best = -1000;
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (!(drawn & (1u << i))) best = std::max(best, ValueOf(drawn, i));
    memo = static_cast<std::int8_t>(best);
    return best;
  }

  Deadline deadline_;
  std::uint64_t nodes_ = 0;
  bool timedOut_ = false;
  std::vector<int> lines_;
  std::array<std::uint32_t, kCells> boxLines_{};
  std::vector<std::int8_t> memo_;
};

// Best play to the end, or nothing once the deadline or the positions run out.
std::optional<Exact> SolveExactly(const Position& position, const Deadline& deadline,
                                  std::uint64_t& nodesLeft) {
  if (position.LinesLeft() == 0) return Exact{};
  if (position.LinesLeft() <= kSolveLines) {
    FullWidth all(position, deadline);
    const Exact best = all.Best();
    if (all.TimedOut()) return std::nullopt;
    return best;
  }
  Search search(position, deadline, nodesLeft);
  const Search::Result r = search.Root(search.Moves(), position.LinesLeft() + 1);
  nodesLeft -= std::min(nodesLeft, search.Nodes());
  if (!r.finished || !r.exact) return std::nullopt;
  return Exact{r.value, r.line};
}

// What a line worth `value` costs where `best` is the best: values are net
// boxes, so each box that goes to the opponent instead counts twice.
LineCost CostOf(const Exact& best, int value) {
  const int lost = (best.value - value) / 2;
  if (lost <= 0) return LineCost{};
  return LineCost{lost, best.line};
}

}  // namespace

int BestLine(const Position& position, std::mt19937_64& random, const Budget& budget) {
  return ChooseLine(position, random, budget);
}

bool ValuedExactly(const Position& position) {
  if (position.LinesLeft() <= kSolveLines) return true;
  return Search(position, Search::kNoDeadline).SafeLineCount() == 0;
}

std::optional<LineCost> JudgeLine(const Position& before, int played, const Budget& budget) {
  if (played < 0 || played >= kLines || before.Drawn(played) || !ValuedExactly(before))
    return std::nullopt;
  const Deadline deadline = Deadline::After(budget.time, budget.cpu);
  if (before.LinesLeft() <= kSolveLines) {
    FullWidth all(before, deadline);
    const Exact best = all.Best();
    const int playedValue = all.ValueOfLine(played);
    if (all.TimedOut()) return std::nullopt;
    return CostOf(best, playedValue);
  }
  std::uint64_t nodesLeft = budget.nodes;
  ForgetStoredValues();
  const std::optional<Exact> best = SolveExactly(before, deadline, nodesLeft);
  if (!best) return std::nullopt;

  Position after = before;
  const int taken = after.Draw(played);
  const std::optional<Exact> rest = SolveExactly(after, deadline, nodesLeft);
  if (!rest) return std::nullopt;
  // A line that takes a box keeps the move; any other passes it.
  return CostOf(*best, taken > 0 ? taken + rest->value : -rest->value);
}

}  // namespace sq::expert
