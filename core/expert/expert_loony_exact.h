// The exact value of a loony endgame: no safe line is left, so every line
// gives boxes away. The position is a network of boxes where corridors meet
// (three or four undrawn sides) and the corridors between them (chains of
// boxes with two undrawn sides), plus loops. The player who must open picks
// the corridor; the other takes it all or keeps control by leaving its last
// boxes, whichever pays more; a meeting box left with two corridors joins
// them into one, and one left with a single corridor is taken with it.
// Every choice is followed on the board itself: an opening, then all that
// it gives taken, and the rest valued once for both of the taker's choices
// (taking all leaves the same board as keeping control), within alpha-beta
// bounds, each position's value or bound kept in a table.
#pragma once

#include <cstdint>
#include <vector>

#include "core/expert/expert_clock.h"
#include "core/expert/expert_position.h"

namespace sq::expert {

class LoonyValuer {
 public:
  LoonyValuer();

  // Net boxes still to come for the player to move in `position`, where no
  // safe line is left (boxes may be on offer). Exact under best play.
  int Value(const Position& position);
  // The same within (alpha, beta): a value at or below alpha is only an
  // upper bound, one at or above beta only a lower bound.
  int Value(const Position& position, int alpha, int beta);
  // A line that gets Value (-1 when every line is drawn).
  int BestLine(const Position& position);

  // Values asked for after `deadline` are not worked out: Stopped() says so
  // and what they returned means nothing. Clears Stopped().
  void SetDeadline(Deadline deadline) {
    deadline_ = deadline;
    stopped_ = false;
  }
  bool Stopped() const { return stopped_; }

  // A value that needs more than `positions` positions of its own is given
  // up (Value returns 0 and GaveUp() says so until the next Value); 0: no
  // limit. For searches that value many ends and would rather estimate the
  // few costly ones than not finish.
  void SetLimitPerValue(std::uint64_t positions) { limitPerValue_ = positions; }
  bool GaveUp() const { return gaveUp_; }

  // What a value given up is estimated by (Estimate): `estimator`, a valuer
  // that weighs only a few of the opener's choices, when given; else
  // Search::Estimate.
  void SetEstimator(LoonyValuer* estimator) { estimator_ = estimator; }
  int Estimate(const Position& position);

  // At most `openings` of the opener's choices (the shortest corridors)
  // are weighed at each turn; 0: all. The values are then estimates: such a
  // valuer is kept apart from the exact ones, since its table holds them.
  void SetOpeningsWeighed(int openings) { openingsWeighed_ = openings; }

  // Positions visited since the valuer was made.
  std::uint64_t Nodes() const { return nodes_; }

 private:
  struct Entry {
    std::uint64_t key = 0;  // the position's hash, made odd; 0 for an empty slot
    std::int16_t value = 0;
    std::uint8_t bound = 0;  // kExact, kLower or kUpper
    std::uint8_t line = 255;  // the best opening found, tried first next time
  };
  int Solve(Position& p, int alpha, int beta);
  // Where nothing is on offer: the opener's best corridor.
  // `root`: a line is wanted even where only loops are left.
  int SolveOpenings(Position& p, int alpha, int beta, int* bestLine, bool root = false);
  // The lines that open each corridor or loop once (corridors alike in
  // length and ends only once), when nothing is on offer, into `out` (room
  // for one a box); returns how many.
  struct Opening {
    int line;
    bool loop;
  };
  int Openings(const Position& p, Opening* out) const;

  std::vector<Entry> table_;
  std::uint64_t nodes_ = 0;
  Deadline deadline_;
  bool stopped_ = false;
  int hintLine_ = -1;
  std::uint64_t limitPerValue_ = 0;
  std::uint64_t valueStart_ = 0;
  int openingsWeighed_ = 0;
  LoonyValuer* estimator_ = nullptr;
  bool gaveUp_ = false;  // from Solve to SolveOpenings: the stored best opening
};

}  // namespace sq::expert
