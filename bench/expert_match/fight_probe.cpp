// Where the expert loses the count over the last safe lines: games of the
// expert against the counting sparring partner (level 2), and at each of the
// expert's turns with no box on offer, more than 18 lines and at most 16 safe
// lines left, the exact value of its line against the best (every order of
// the safe lines, each end valued exactly), next to what the expert's own
// search of the safe lines saw within its budget: whether it finished, in how
// many positions, and the value it gave its line (SolveFight with exact ends
// and the half budget it gets in ChooseLine). Turns with 17 to 24 safe lines
// show only the expert's own search. A turn where the expert's line is worse
// than the best is a lost count.
//
//   fight_probe [games=10] [seed=1]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/expert_match/long_chain_player.h"
#include "core/board.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_player.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"

namespace {

using sq::expert::Deadline;
using sq::expert::Position;
using sq::expert::Search;

bool Safe(const Position& p, int line) {
  const auto e = sq::expert::kLineEnds[line];
  return !p.Drawn(line) && p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3;
}

sq::expert::LoonyValuer& Valuer() {
  static sq::expert::LoonyValuer valuer;
  return valuer;
}

// The expert's own (kept apart, so that the exact solves above do not fill
// its table).
sq::expert::LoonyValuer& OwnValuer() {
  static sq::expert::LoonyValuer valuer;
  return valuer;
}

// Exact value of the safe lines' fight for the player to move.
std::optional<int> ExactFight(const Position& p) {
  Valuer().SetDeadline(Search::kNoDeadline);
  const auto r = sq::expert::SolveSafeLines(p, Search::kNoDeadline, 200'000'000, &Valuer());
  if (!r.finished) return std::nullopt;
  return r.value;
}

struct Counts {
  int turns = 0, lost = 0, lostFinished = 0, lostUnfinished = 0, lostNotSafe = 0;
  int finished = 0;
};

void Probe(const Position& p, int line, Counts& c, int game) {
  const int safe = Search(p, Search::kNoDeadline).SafeLineCount();
  // The expert's own search of the safe lines, with the share of the budget
  // it gives it (half of 800 ms wall and 500 ms processor, 2 million positions).
  const auto t0 = std::chrono::steady_clock::now();
  const Deadline half =
      Deadline::After(std::chrono::milliseconds(400), std::chrono::milliseconds(250));
  OwnValuer().SetDeadline(half);
  OwnValuer().SetLimitPerValue(300);  // as ChooseLine does
  const auto own = sq::expert::SolveFight(p, half, 2'000'000, &OwnValuer());
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (safe > 16) {
    std::printf("game %d, %d lines, %d safe: own search %s (%llu positions, %llu ends "
                "estimated, %.0f ms)\n",
                game, p.LinesLeft(), safe, own.finished ? "finished" : "unfinished",
                static_cast<unsigned long long>(own.nodes),
                static_cast<unsigned long long>(own.estimatedEnds), ms);
    return;
  }
  const auto best = ExactFight(p);
  if (!best) return;
  ++c.turns;
  c.finished += own.finished;
  std::optional<int> chosen;
  if (Safe(p, line)) {
    Position after = p;
    after.Draw(line);
    if (const auto v = ExactFight(after)) chosen = -*v;
  }
  const bool lost = !chosen || *chosen < *best;
  if (lost) {
    ++c.lost;
    if (!Safe(p, line)) ++c.lostNotSafe;
    else if (own.finished) ++c.lostFinished;
    else ++c.lostUnfinished;
  }
  std::printf("game %d, %d lines, %d safe: best %+d, expert's line %s%s; own search %s "
              "(%llu positions, %llu ends estimated, %.0f ms), its value %+d%s\n",
              game, p.LinesLeft(), safe, *best,
              chosen ? (*chosen > 0 ? "+" : "") : "", chosen ? std::to_string(*chosen).c_str() : "not a safe line",
              own.finished ? "finished" : "unfinished", static_cast<unsigned long long>(own.nodes),
              static_cast<unsigned long long>(own.estimatedEnds), ms, own.value,
              lost ? "  <- lost count" : "");
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 10;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::mt19937_64 random(seed);
  sq::bench::LongChainPlayer partner;
  partner.level = 2;
  Counts c;
  for (int g = 0; g < games; ++g) {
    Position p = *Position::FromBoard(sq::StartingFrame());
    // A random opening of up to 16 safe lines.
    const int opening = std::uniform_int_distribution<int>(0, 16)(random);
    for (int n = 0; n < opening; ++n) {
      std::vector<int> safe;
      for (int l = 0; l < sq::expert::kLines; ++l)
        if (Safe(p, l)) safe.push_back(l);
      p.Draw(safe[std::uniform_int_distribution<std::size_t>(0, safe.size() - 1)(random)]);
    }
    bool expertToMove = g % 2 == 0;
    int expertNet = 0;
    while (p.LinesLeft() > 0) {
      int line;
      if (expertToMove) {
        line = sq::expert::ChooseLine(p, random);
        const Search probe(p, Search::kNoDeadline);
        const int safe = probe.SafeLineCount();
        if (!probe.CanTake() && safe >= 1 && safe <= 24 && p.LinesLeft() > 18)
          Probe(p, line, c, g);
      } else {
        line = partner.Choose(p, random);
      }
      const int taken = p.Draw(line);
      expertNet += expertToMove ? taken : -taken;
      if (taken == 0) expertToMove = !expertToMove;
    }
    std::printf("game %d: expert %s, margin %+d\n", g, g % 2 == 0 ? "first" : "second", expertNet);
  }
  std::printf("turns probed %d, own search finished at %d; lost counts %d: %d where its own "
              "search finished, %d where it did not, %d not a safe line\n",
              c.turns, c.finished, c.lost, c.lostFinished, c.lostUnfinished, c.lostNotSafe);
  return 0;
}
