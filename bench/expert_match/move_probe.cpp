// How well the expert's whole move chooses where the fight over the safe
// lines can still be worked out: on random middle-game positions (no box on
// offer), the line ChooseLine draws within a move's budget is compared with
// every order of the safe lines weighed to its end (exact ends). Prints how
// often the line drawn wins where a win is there, and how many boxes it
// gives up against the best line on average. Given a board instead (the 81
// box codes, comma-separated, as expert_match prints where a game turned),
// the move is made on it with `tries` seeds and each line's exact value
// printed beside the best.
//
//   move_probe [positions=20] [seed=1] [min safe=18] [max safe=21]
//   move_probe <codes> [tries=3] [lead=0]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "bench/expert_match/middle_game.h"
#include "core/board.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_player.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"

namespace {

using sq::expert::Position;
using sq::expert::Search;

// Exact value for the player to move of the fight over the safe lines.
int ExactValue(const Position& p, sq::expert::LoonyValuer& exact) {
  return sq::expert::SolveSafeLines(p, Search::kNoDeadline, UINT64_MAX, &exact).value;
}

int OnOneBoard(const std::string& codes, int tries, int lead) {
  sq::BoardBytes board{};
  std::stringstream list(codes);
  std::string code;
  for (int i = 0; i < sq::kCells && std::getline(list, code, ','); ++i)
    board[i] = static_cast<sq::Byte>(std::atoi(code.c_str()));
  const auto p = Position::FromBoard(board);
  if (!p) {
    std::fprintf(stderr, "not a position\n");
    return 2;
  }
  sq::expert::LoonyValuer exact;
  std::printf("%d lines, %zu safe, best %+d\n", p->LinesLeft(), sq::bench::SafeLinesOf(*p).size(),
              ExactValue(*p, exact));
  for (int t = 0; t < tries; ++t) {
    std::mt19937_64 random(t + 1);
    const int line = sq::expert::ChooseLine(*p, random, sq::expert::Budget{}, lead);
    Position after = *p;
    after.Draw(line);
    std::printf("try %d: line %d, exact %+d\n", t + 1, line, -ExactValue(after, exact));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]).find(',') != std::string::npos)
    return OnOneBoard(argv[1], argc > 2 ? std::atoi(argv[2]) : 3, argc > 3 ? std::atoi(argv[3]) : 0);
  const int positions = argc > 1 ? std::atoi(argv[1]) : 20;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  const int minSafe = argc > 3 ? std::atoi(argv[3]) : 18;
  const int maxSafe = argc > 4 ? std::atoi(argv[4]) : 21;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::mt19937_64 random(seed);
  sq::expert::LoonyValuer exact;
  int n = 0, winnable = 0, wins = 0;
  long lost = 0;
  for (int i = 0; i < positions; ++i) {
    const Position p = sq::bench::RandomMiddleGame(random, minSafe, maxSafe);
    if (Search(p, Search::kNoDeadline).SafeLineCount() < 2) continue;
    const int best = sq::expert::SolveSafeLines(p, Search::kNoDeadline, UINT64_MAX, &exact).value;
    // A random stream of its own: the positions do not depend on the moves.
    std::mt19937_64 moveRandom(seed * 1000 + i);
    const int line = sq::expert::ChooseLine(p, moveRandom, sq::expert::Budget{}, 0);
    Position after = p;
    after.Draw(line);
    const int v = -sq::expert::SolveSafeLines(after, Search::kNoDeadline, UINT64_MAX, &exact).value;
    ++n;
    lost += best - v;
    if (best > 0) {
      ++winnable;
      wins += v > 0;
    }
    std::printf("position %d: %d safe lines, best %+d, the move's line %+d\n", i,
                static_cast<int>(sq::bench::SafeLinesOf(p).size()),
                best, v);
  }
  std::printf("won %d of %d winnable, %.1f boxes below the best line on average (%d positions)\n",
              wins, winnable, double(lost) / std::max(n, 1), n);
  return 0;
}
