// Where the expert loses the count over the last safe lines: games of the
// expert against the counting sparring partner (level 2), and at each of the
// expert's turns with no box on offer, more than 18 lines and at most 21 safe
// lines left, the exact value of its line against the best (every order of
// the safe lines, each end valued exactly), next to what the expert's own
// search of the fight found in that move (expert_fight.h): whether it
// finished, in how many positions, how many ends it estimated and the value
// it gave. Turns with 22 to 26 safe lines show only what the expert's search
// of whether a line wins found.
// A turn where the expert's line is worse than the best is a lost count.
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
#include "bench/expert_match/middle_game.h"
#include "core/board.h"
#include "core/expert/expert_fight.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_player.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"

namespace {

using sq::bench::IsSafe;
using sq::expert::Deadline;
using sq::expert::Position;
using sq::expert::Search;

sq::expert::LoonyValuer& Valuer() {
  static sq::expert::LoonyValuer valuer;
  return valuer;
}

// Up to this many safe lines the best value is worked out beside the
// expert's: up to 21 that takes seconds a turn.
constexpr int kExactProbeSafeLines = 21;

// Exact value of the safe lines' fight for the player to move (nothing
// when it takes more than half a minute).
std::optional<int> ExactFight(const Position& p) {
  const Deadline limit =
      Deadline::After(std::chrono::seconds(30), sq::expert::Clock::duration::max());
  Valuer().SetDeadline(limit);
  const auto r = sq::expert::SolveSafeLines(p, limit, 200'000'000, &Valuer());
  if (!r.finished) return std::nullopt;
  return r.value;
}

struct Counts {
  int turns = 0, lost = 0, lostFinished = 0, lostUnfinished = 0, lostNotSafe = 0;
  int finished = 0;
};

void Probe(const Position& p, int line, std::uint64_t weighsBefore, std::uint64_t proofsBefore,
           Counts& c, int game) {
  const int safe = Search(p, Search::kNoDeadline).SafeLineCount();
  // What the expert's own search of the fight found in the move just made
  // (nothing when the move did not weigh the fight).
  const sq::expert::FightRecord rec = sq::expert::LastFight();
  const bool weighed = rec.weighs != weighsBefore;
  const auto own = weighed ? rec.result.exact : sq::expert::SafeLinesResult{};
  const double ms = weighed ? rec.wallMs : 0;
  const auto& rough = rec.result.rough;
  const std::string proven =
      !weighed ? "not weighed"
      : own.finished ? "exact finished"
      : own.provenLine >= 0 ? "exact proved a line worth " + std::to_string(own.provenValue)
                            : "exact proved nothing";
  const auto& proof = rec.result.proof;
  const std::string roughSaid =
      !weighed ? ""
               : (rough.finished ? ", rough " + std::to_string(rough.value) : ", rough unfinished") +
                     (!proof.finished    ? ", win not worked out"
                      : proof.line >= 0 ? ", a win proved"
                                        : ", no line wins");
  if (rec.proofs != proofsBefore) {
    std::printf("game %d, %d lines, %d safe: asked whether a line wins: %s (%llu positions, "
                "%.0f ms)\n",
                game, p.LinesLeft(), safe,
                !rec.proof.finished      ? "unfinished"
                : rec.proof.line >= 0 ? "a win proved"
                                      : "no line wins",
                static_cast<unsigned long long>(rec.proof.nodes), rec.proofMs);
    return;
  }
  if (safe > kExactProbeSafeLines) {
    std::printf("game %d, %d lines, %d safe: own search %s%s (%llu positions, %llu ends "
                "estimated, %.0f ms)\n",
                game, p.LinesLeft(), safe, proven.c_str(), roughSaid.c_str(),
                static_cast<unsigned long long>(own.nodes),
                static_cast<unsigned long long>(own.estimatedEnds), ms);
    return;
  }
  const auto best = ExactFight(p);
  if (!best) return;
  ++c.turns;
  c.finished += own.finished;
  std::optional<int> chosen;
  if (IsSafe(p, line)) {
    Position after = p;
    after.Draw(line);
    if (const auto v = ExactFight(after)) chosen = -*v;
  }
  const bool lost = !chosen || *chosen < *best;
  if (lost) {
    ++c.lost;
    if (!IsSafe(p, line)) ++c.lostNotSafe;
    else if (own.finished) ++c.lostFinished;
    else ++c.lostUnfinished;
  }
  std::printf("game %d, %d lines, %d safe: best %+d, expert's line %s%s; own search %s%s "
              "(%llu positions, %llu ends estimated, %.0f ms), its value %+d%s\n",
              game, p.LinesLeft(), safe, *best,
              chosen ? (*chosen > 0 ? "+" : "") : "", chosen ? std::to_string(*chosen).c_str() : "not a safe line",
              proven.c_str(), roughSaid.c_str(), static_cast<unsigned long long>(own.nodes),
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
        if (IsSafe(p, l)) safe.push_back(l);
      p.Draw(safe[std::uniform_int_distribution<std::size_t>(0, safe.size() - 1)(random)]);
    }
    bool expertToMove = g % 2 == 0;
    int expertNet = 0;
    while (p.LinesLeft() > 0) {
      int line;
      if (expertToMove) {
        const std::uint64_t weighs = sq::expert::LastFight().weighs;
        const std::uint64_t proofs = sq::expert::LastFight().proofs;
        line = sq::expert::ChooseLine(p, random, {}, expertNet);
        const Search probe(p, Search::kNoDeadline);
        const int safe = probe.SafeLineCount();
        if (!probe.CanTake() && safe >= 1 && safe <= 26 && p.LinesLeft() > 18)
          Probe(p, line, weighs, proofs, c, g);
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
