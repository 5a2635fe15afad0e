// How well the tree of the safe lines chooses where the fight can still be
// worked out: on random middle-game positions, the line the tree draws
// within a move's budget is compared with every order of the safe lines
// weighed to its end (exact ends), once with the ends of its playouts
// estimated (openings 0) and with them valued by a loony valuer that weighs
// that many of the opener's choices at each turn, for each number given.
// A way may end in "m": the playouts' worth is their margin alone, not
// whether they win; and in "t": a second tree on another thread.
// Prints, for each way, how often the line drawn wins where a win is there,
// and how many boxes it gives up against the best line on average.
//
//   tree_probe [positions=20] [seed=1] [min safe=21] [max safe=23] [ways=0,4]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/expert_match/middle_game.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_player.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"
#include "core/expert/expert_tree.h"

namespace {

using sq::expert::LoonyValuer;
using sq::expert::Position;
using sq::expert::Search;

struct Way {
  std::string name;
  int openings;  // 0: the estimate
  sq::expert::TreeOptions options;
  std::shared_ptr<LoonyValuer> ends;
  int wins = 0, winnable = 0, n = 0;
  long lost = 0;  // boxes given up against the best line
};

}  // namespace

int main(int argc, char** argv) {
  const int positions = argc > 1 ? std::atoi(argv[1]) : 20;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  const int minSafe = argc > 3 ? std::atoi(argv[3]) : 21;
  const int maxSafe = argc > 4 ? std::atoi(argv[4]) : 23;
  std::stringstream list(argc > 5 ? argv[5] : "0,3");
  std::vector<Way> ways;
  for (std::string item; std::getline(list, item, ',');) {
    Way w{item, std::atoi(item.c_str()), {}, nullptr};
    if (w.openings > 0) {
      w.ends = std::make_shared<LoonyValuer>();
      w.ends->SetOpeningsWeighed(w.openings);
      w.options.ends = w.ends.get();
    }
    if (item.find('m') != std::string::npos) w.options.winWeight = 0;
    w.options.secondTree = item.find('t') != std::string::npos;
    ways.push_back(w);
  }
  std::mt19937_64 random(seed);
  LoonyValuer exact;
  const sq::expert::Budget budget;
  for (int i = 0; i < positions; ++i) {
    const Position p = sq::bench::RandomMiddleGame(random, minSafe, maxSafe);
    if (Search(p, Search::kNoDeadline).SafeLineCount() < 2) continue;
    const auto best = sq::expert::SolveSafeLines(p, Search::kNoDeadline, UINT64_MAX, &exact);
    std::map<int, int> valueOf;  // line -> exact value for the player to move
    auto value = [&](int line) {
      if (auto it = valueOf.find(line); it != valueOf.end()) return it->second;
      Position after = p;
      after.Draw(line);
      const int v = -sq::expert::SolveSafeLines(after, Search::kNoDeadline, UINT64_MAX, &exact).value;
      return valueOf[line] = v;
    };
    std::printf("position %d: best %+d,", i, best.value);
    for (Way& w : ways) {
      const auto deadline = sq::expert::Deadline::After(budget.time, budget.cpu);
      const int line =
          sq::expert::BestSafeLineByTree(p, random, deadline, UINT64_MAX, w.options);
      const int v = value(line);
      ++w.n;
      w.lost += best.value - v;
      if (best.value > 0) {
        ++w.winnable;
        w.wins += v > 0;
      }
      std::printf(" %s: %+d", w.name.c_str(), v);
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  for (const Way& w : ways)
    std::printf("%s (openings weighed, 0: estimated ends): won %d of %d winnable, %.1f boxes "
                "below the best line on average (%d positions)\n",
                w.name.c_str(), w.wins, w.winnable, double(w.lost) / std::max(w.n, 1), w.n);
  return 0;
}
