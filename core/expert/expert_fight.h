// The fight over the last safe lines as the expert weighs it within one
// move: every order of the safe lines (and of the captures on offer), each
// end valued exactly, on its own thread and processor budget.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/expert/expert_clock.h"
#include "core/expert/expert_position.h"
#include "core/expert/expert_safe_lines.h"

namespace sq::expert {

// Three searches, each with the line the one before found first: a rough
// one, in which ends that need many positions are estimated; one that only
// asks whether a line wins (when no box is on offer), with every end exact;
// then the exact value of every line, for the largest margin.
struct FightWeighed {
  SafeLinesResult rough;
  SafeLinesResult proof;  // finished with a line: that line wins
  SafeLinesResult exact;  // not finished: what it proved so far (provenLine)
  int threshold = 0;      // what a win needs of the boxes left
};

// `wall` and `cpu` are the move's budget (the thread that calls this gets a
// processor budget of its own); `nodes` bounds the positions of each search;
// a win needs more than `threshold` of the boxes left to come. The rough
// search gets up to a fifth of the time, the others what is left. Sets
// `*solved` (when given) once the exact search has finished.
FightWeighed WeighFight(const Position& position, Clock::duration wall, Clock::duration cpu,
                        std::uint64_t nodes, bool noDeadline, int threshold = 0,
                        std::atomic<bool>* solved = nullptr);

// The line to draw from what WeighFight found: the exact search's when it
// finished, else a proven win, else the rough search's; -1 when none
// finished (and nothing was proved).
int FightLine(const FightWeighed& weighed);

// Whether a safe line wins: more than `threshold` boxes of what is left to
// come (ProveSafeLines), within the move's budget on the calling thread.
// Sets `*won` once a winning line is found.
SafeLinesResult ProveWin(const Position& position, int threshold, Clock::duration wall,
                         Clock::duration cpu, std::uint64_t nodes, bool noDeadline,
                         std::atomic<bool>* won = nullptr);

// What the last WeighFight found, with how long it took, for benchmarks
// that look into the expert's moves; `weighs` counts the calls.
struct FightRecord {
  FightWeighed result;
  double wallMs = 0;
  std::uint64_t weighs = 0;
  // The same for the last ProveWin.
  SafeLinesResult proof;
  double proofMs = 0;
  std::uint64_t proofs = 0;
};
FightRecord LastFight();

}  // namespace sq::expert
