// How well the end of a random playout of the safe lines is valued, and at
// what cost: positions of the middle game with many safe lines are played
// out at random to their last safe line, and each end is valued by the
// estimate (Search::Estimate) and by the exact loony valuer, whole, with a
// limit of positions per value, and weighing only the shortest few openings
// at each turn. Prints, for each way, the average
// difference from the exact value, how often the sign (who wins the rest)
// is wrong, how often the limit was reached, and the time per value.
//
//   leaf_probe [positions=40] [playouts=25] [seed=1] [min safe=22] [max safe=40]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "bench/expert_match/middle_game.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_position.h"
#include "core/expert/expert_search.h"

namespace {

using sq::bench::RandomMiddleGame;
using sq::bench::SafeLinesOf;
using sq::expert::LoonyValuer;
using sq::expert::Position;
using sq::expert::Search;

// Safe lines drawn at random until one is left; returns the end.
Position PlayOut(Position p, std::mt19937_64& random) {
  for (auto safe = SafeLinesOf(p); !safe.empty(); safe = SafeLinesOf(p))
    p.Draw(safe[std::uniform_int_distribution<std::size_t>(0, safe.size() - 1)(random)]);
  return p;
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Way {
  const char* name;
  std::uint64_t limit;  // 0: the estimate, unless openings are weighed
  int openings = 0;     // weighed at each turn (LoonyValuer::SetOpeningsWeighed); 0: all
  double diff = 0, ms = 0;
  int wrongSign = 0, gaveUp = 0, n = 0;
  std::shared_ptr<LoonyValuer> valuer = std::make_shared<LoonyValuer>();
};

}  // namespace

int main(int argc, char** argv) {
  const int positions = argc > 1 ? std::atoi(argv[1]) : 40;
  const int playouts = argc > 2 ? std::atoi(argv[2]) : 25;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
  const int minSafe = argc > 4 ? std::atoi(argv[4]) : 22;
  const int maxSafe = argc > 5 ? std::atoi(argv[5]) : 40;
  std::mt19937_64 random(seed);
  LoonyValuer exact;
  std::vector<Way> ways = {{"estimate", 0},
                           {"exact, 100 a value", 100},
                           {"exact, 300 a value", 300},
                           {"exact, 1000 a value", 1000},
                           {"exact, 5000 a value", 5000},
                           {"2 openings weighed", 20000, 2},
                           {"3 openings weighed", 20000, 3},
                           {"4 openings weighed", 20000, 4}};
  for (Way& w : ways) w.valuer->SetOpeningsWeighed(w.openings);
  double exactMs = 0;
  int ends = 0;
  for (int i = 0; i < positions; ++i) {
    const Position p = RandomMiddleGame(random, minSafe, maxSafe);
    for (int k = 0; k < playouts; ++k) {
      const Position end = PlayOut(p, random);
      // Each way keeps a valuer of its own over all ends, as a search would.
      auto t0 = std::chrono::steady_clock::now();
      const int truth = exact.Value(end);
      exactMs += Ms(std::chrono::steady_clock::now() - t0);
      ++ends;
      for (Way& w : ways) {
        int v;
        t0 = std::chrono::steady_clock::now();
        if (w.limit == 0) {
          v = Search(end, Search::kNoDeadline).Estimate();
        } else {
          w.valuer->SetLimitPerValue(w.limit);
          v = w.valuer->Value(end);
          if (w.valuer->GaveUp()) {
            ++w.gaveUp;
            v = Search(end, Search::kNoDeadline).Estimate();
          }
        }
        w.ms += Ms(std::chrono::steady_clock::now() - t0);
        w.diff += std::abs(v - truth);
        w.wrongSign += (v > 0) != (truth > 0);
        ++w.n;
      }
    }
  }
  std::printf("%d ends of random playouts from %d positions with %d to %d safe lines\n", ends,
              positions, minSafe, maxSafe);
  std::printf("exact value: %.3f ms a value on average\n", exactMs / ends);
  for (const Way& w : ways)
    std::printf("%-22s off by %5.1f boxes on average, wrong sign %5.1f %%, gave up %5.1f %%, "
                "%.3f ms a value\n",
                w.name, w.diff / w.n, 100.0 * w.wrongSign / w.n, 100.0 * w.gaveUp / w.n,
                w.ms / w.n);
  return 0;
}
