// The fight over the last safe lines, searched to its end: while no box is
// on offer, the players draw safe lines in turn until none is left, and then
// whoever must open a chain or loop gets the value of the chains and loops
// left (Search::Estimate). Who draws the last safe line decides who gets
// control of the long chains; with a dozen or two safe lines left, every
// order of them can be weighed through a table of the positions reached.
#pragma once

#include <cstdint>

#include "core/expert/expert_clock.h"
#include "core/expert/expert_position.h"

namespace sq::expert {

struct SafeLinesResult {
  int line = -1;     // the best safe line, -1 when there is none
  int value = 0;     // net boxes to come for the player to move
  bool finished = false;  // false: the deadline or the node limit came first
  std::uint64_t nodes = 0;
  std::uint64_t estimatedEnds = 0;  // ends the exact valuer gave up on (its limit per value)
  // What a search that did not finish still proved: of the first lines it
  // weighed to the end, the best, and its value (a lower bound when a later
  // line was found better but not yet weighed to its end). -1: none was.
  // When the search finished, the same as `line` and `value`.
  int provenLine = -1;
  int provenValue = 0;
};

class LoonyValuer;

// Best play of the safe lines of `position` (no box on offer), within
// `nodeLimit` positions and `deadline`. Where no safe line is left the
// position is valued by `exact` when given (expert_loony_exact.h), else by
// Search::Estimate.
// `firstLine`, when one of the lines, is weighed first (the best line of an
// earlier, rougher search: the one most worth a proven value).
SafeLinesResult SolveSafeLines(const Position& position, Deadline deadline,
                               std::uint64_t nodeLimit, LoonyValuer* exact = nullptr,
                               int firstLine = -1);

// Whether a safe line of `position` (no box on offer) gets more than
// `threshold` boxes of what is left to come, under best play of every order
// of the safe lines and exact ends: only that is asked (a window of one),
// which takes far fewer positions than the value itself. Finished with a
// `value` above `threshold`: `line` does it; finished at or below it: no
// line does.
SafeLinesResult ProveSafeLines(const Position& position, int threshold, Deadline deadline,
                               std::uint64_t nodeLimit, LoonyValuer* exact, int firstLine = -1);

// The same where boxes may be on offer: the captures (take, or leave the
// last boxes) are followed through the move list until none is on offer,
// then the safe lines are searched as above. `line` is the first line to
// draw. All within one `deadline` and `nodeLimit`.
SafeLinesResult SolveFight(const Position& position, Deadline deadline,
                           std::uint64_t nodeLimit, LoonyValuer* exact = nullptr,
                           int firstLine = -1);

}  // namespace sq::expert
