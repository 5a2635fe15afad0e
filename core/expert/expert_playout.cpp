#include "core/expert/expert_playout.h"

#include <algorithm>

namespace sq::expert {
namespace {

bool Safe(const Position& p, int line) {
  const LineEnds e = kLineEnds[line];
  return !p.Drawn(line) && p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3;
}

// Draws the safe lines of `p` in random order until none is left; returns
// how many were drawn.
int PlayOut(Position& p, std::mt19937_64& random) {
  int order[kLines];
  int n = 0;
  for (int line = 0; line < kLines; ++line)
    if (Safe(p, line)) order[n++] = line;
  std::shuffle(order, order + n, random);
  // One pass is enough: a line that is not safe never becomes safe again.
  int drawn = 0;
  for (int i = 0; i < n; ++i)
    if (Safe(p, order[i])) {
      p.Draw(order[i]);
      ++drawn;
    }
  return drawn;
}

}  // namespace

int PlayoutValue(const Position& position, std::mt19937_64& random, Meetings meetings) {
  Position p = position;
  const int drawn = PlayOut(p, random);
  Search search(p, Search::kNoDeadline);
  search.SetMeetings(meetings);
  const int v = search.Estimate();
  return drawn % 2 == 0 ? v : -v;
}

int PlayoutValue(const Position& position, std::mt19937_64& random, LoonyValuer& ends) {
  Position p = position;
  const int drawn = PlayOut(p, random);
  int v = ends.Value(p);
  // A rare network too costly even so (the valuer's limit per value) is
  // estimated.
  if (ends.GaveUp()) v = ends.Estimate(p);
  return drawn % 2 == 0 ? v : -v;
}

int BestLineByPlayouts(const Position& position, const std::vector<int>& safe,
                       std::mt19937_64& random, Deadline deadline,
                       std::uint64_t playouts, Meetings meetings) {
  std::vector<Position> after(safe.size(), position);
  for (std::size_t i = 0; i < safe.size(); ++i) after[i].Draw(safe[i]);
  std::vector<long> sum(safe.size(), 0);
  std::uint64_t done = 0;
  do {
    for (std::size_t i = 0; i < safe.size(); ++i) sum[i] -= PlayoutValue(after[i], random, meetings);
    done += safe.size();
  } while (done + safe.size() <= playouts && !deadline.Passed());
  return safe[std::max_element(sum.begin(), sum.end()) - sum.begin()];
}

}  // namespace sq::expert
