#include "core/expert/expert_playout.h"

#include <algorithm>

namespace sq::expert {
namespace {

bool Safe(const Position& p, int line) {
  const LineEnds e = kLineEnds[line];
  return !p.Drawn(line) && p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3;
}

}  // namespace

int PlayoutValue(const Position& position, std::mt19937_64& random, Meetings meetings) {
  Position p = position;
  std::vector<int> order;
  order.reserve(kLines);
  for (int line = 0; line < kLines; ++line)
    if (Safe(p, line)) order.push_back(line);
  std::shuffle(order.begin(), order.end(), random);
  // One pass is enough: a line that is not safe never becomes safe again.
  int drawn = 0;
  for (int line : order)
    if (Safe(p, line)) {
      p.Draw(line);
      ++drawn;
    }
  Search search(p, Search::kNoDeadline);
  search.SetMeetings(meetings);
  const int v = search.Estimate();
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
