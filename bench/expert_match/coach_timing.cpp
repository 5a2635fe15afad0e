// How long the coach takes: the hint (the expert's best line, with its usual
// budget) and the judging of a played line (only where the expert values
// the position exactly), over the positions of whole games. The games take
// what is offered, draw safe lines while there are any, and then open a
// random chain, so their endgames are those a player meets. Prints the
// median, 99th percentile and worst wall-clock time of each.
//
//   coach_timing [hint_games=10] [judged_games=1000] [seed=1]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/board.h"
#include "core/expert/expert_coach.h"
#include "core/expert/expert_position.h"

namespace {

using Ms = std::chrono::duration<double, std::milli>;
using sq::expert::Position;

// One game's positions, each with the line drawn in it.
std::vector<std::pair<Position, int>> PlayGame(std::mt19937_64& rng) {
  Position p = *Position::FromBoard(sq::StartingFrame());
  std::vector<std::pair<Position, int>> turns;
  while (p.LinesLeft() > 0) {
    std::vector<int> taking, safe, any;
    for (int line = 0; line < sq::expert::kLines; ++line) {
      if (p.Drawn(line)) continue;
      Position after = p;
      const sq::expert::LineEnds e = sq::expert::kLineEnds[line];
      const bool gives = p.Degree(e.a) < 3 || p.Degree(e.b) < 3;
      (after.Draw(line) > 0 ? taking : gives ? any : safe).push_back(line);
    }
    const std::vector<int>& from = !taking.empty() ? taking : !safe.empty() ? safe : any;
    const int line = from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    turns.emplace_back(p, line);
    p.Draw(line);
  }
  return turns;
}

void Report(const char* what, std::vector<double> ms, int games) {
  if (ms.empty()) {
    std::printf("%s: no positions\n", what);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * ms.size()))]; };
  std::printf("%s over %zu positions of %d games: median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n",
              what, ms.size(), games, at(0.5), at(0.99), ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  const int hintGames = argc > 1 ? std::atoi(argv[1]) : 10;
  const int judgedGames = argc > 2 ? std::atoi(argv[2]) : 1000;
  const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  std::mt19937_64 rng(seed);

  std::vector<double> hints, judgings;
  int judgedPositions = 0, notes = 0;
  for (int game = 0; game < std::max(hintGames, judgedGames); ++game) {
    for (const auto& [position, line] : PlayGame(rng)) {
      if (game < hintGames) {
        const auto start = std::chrono::steady_clock::now();
        sq::expert::BestLine(position, rng);
        hints.push_back(Ms(std::chrono::steady_clock::now() - start).count());
      }
      if (game < judgedGames && sq::expert::ValuedExactly(position)) {
        const auto start = std::chrono::steady_clock::now();
        const auto cost = sq::expert::JudgeLine(position, line);
        judgings.push_back(Ms(std::chrono::steady_clock::now() - start).count());
        ++judgedPositions;
        if (cost && cost->boxes > 0) ++notes;
      }
    }
  }
  Report("hint", hints, hintGames);
  Report("judging", judgings, judgedGames);
  std::printf("notes: %d of %d judged lines gave boxes away\n", notes, judgedPositions);
  return 0;
}
