// What the search of the fight over the last safe lines costs with every end
// valued exactly (SolveSafeLines with the loony valuer, no limits), on
// middle-game positions made by drawing safe lines at random: positions of
// the safe lines' search and of the valuer, which do not depend on the load,
// and the time.
//
// With "prove", the search is only asked whether a line gets more than
// half of what is left (ProveSafeLines at 0), beside the exact value.
//
//   fight_cost [positions=20] [seed=1] [min safe=10] [max safe=16] [prove]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/expert_match/middle_game.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_position.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"

namespace {

using sq::expert::Position;
using sq::expert::Search;

}  // namespace

int main(int argc, char** argv) {
  const int positions = argc > 1 ? std::atoi(argv[1]) : 20;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  const int minSafe = argc > 3 ? std::atoi(argv[3]) : 10;
  const int maxSafe = argc > 4 ? std::atoi(argv[4]) : 16;
  const bool prove = argc > 5 && std::string(argv[5]) == "prove";
  std::mt19937_64 random(seed);
  std::uint64_t searchNodes = 0, valuerNodes = 0;
  double ms = 0;
  long valueSum = 0;
  for (int i = 0; i < positions; ++i) {
    const Position p = sq::bench::RandomMiddleGame(random, minSafe, maxSafe);
    sq::expert::LoonyValuer valuer;  // a fresh one: each position costs what it costs alone
    const auto t0 = std::chrono::steady_clock::now();
    const auto r = prove ? sq::expert::ProveSafeLines(p, 0, Search::kNoDeadline, UINT64_MAX, &valuer)
                         : sq::expert::SolveSafeLines(p, Search::kNoDeadline, UINT64_MAX, &valuer);
    const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("position %2d, %2d safe lines: value %+4d, %8llu positions, %10llu of the valuer, %8.1f ms\n",
                i, static_cast<int>(sq::bench::SafeLinesOf(p).size()), r.value,
                static_cast<unsigned long long>(r.nodes),
                static_cast<unsigned long long>(valuer.Nodes()), t);
    searchNodes += r.nodes;
    valuerNodes += valuer.Nodes();
    ms += t;
    valueSum += r.value;
  }
  std::printf("all: %llu positions, %llu of the valuer, %.1f ms; sum of values %ld\n",
              static_cast<unsigned long long>(searchNodes),
              static_cast<unsigned long long>(valuerNodes), ms, valueSum);
  return 0;
}
