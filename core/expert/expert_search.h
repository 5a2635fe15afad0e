// Alpha-beta search over strings and coins, with a transposition table.
// Values are net boxes still to come for the player to move. A capture keeps
// the move; every other line passes it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/expert/expert_clock.h"
#include "core/expert/expert_position.h"

namespace sq::expert {

// Empties the transposition table (in effect: later probes miss every entry
// stored before), so that what one move stored never steers another.
void ForgetStoredValues();

// How Search::Estimate values the boxes where chains meet: followed through
// the openings that join their chains (the expert), or counted with the
// longest chain (the sparring partner of bench/expert_match keeps that, so
// that it stays the opponent it was measured as).
enum class Meetings { kFollowed, kLumped };

// The lines worth trying in `position`. With a box to take whose taking
// closes no choice, only that; otherwise, with every box on offer at the
// last boxes of its chain or loop, taking at each of them and leaving the
// last boxes of each. With nothing to take, every safe line and one opening of each
// chain or loop (two for a chain of two: in its middle and at its end),
// smallest first.
std::vector<int> CandidateLines(const Position& position);

class Search {
 public:
  // No deadline: the search always runs to its end.
  static constexpr Deadline kNoDeadline{};

  // The search also stops after `nodeLimit` positions, which makes where it
  // stops the same on every machine.
  Search(const Position& position, Deadline deadline,
         std::uint64_t nodeLimit = UINT64_MAX);

  // The lines worth trying here (CandidateLines).
  std::vector<int> Moves();

  struct Result {
    int line = -1;
    int value = 0;
    bool finished = false;  // false: the deadline came first
    bool exact = false;     // no estimate was used
  };
  // Searches the given first lines in their order, `depth` turns deep
  // (captures do not count); the first of equally good lines wins.
  Result Root(const std::vector<int>& lines, int depth);

  // Best play to the end, no estimate: the exact value for the player to move.
  int Solve();

  // Estimated value where no box can be taken: the safe lines are played out
  // greedily, then whoever must open plays the chains and loops left.
  int Estimate() const;
  void SetMeetings(Meetings m) { meetings_ = m; }

  // Safe lines: neither box beside it gets its third side.
  int SafeLineCount() const;
  bool CanTake() const;
  std::uint64_t Nodes() const { return nodes_; }

 private:
  int Negamax(int depth, int alpha, int beta);
  bool TimeUp();

  Position pos_;
  Deadline deadline_;
  std::uint64_t nodeLimit_;
  std::uint64_t nodes_ = 0;
  std::uint64_t estimates_ = 0;
  bool timedOut_ = false;
  Meetings meetings_ = Meetings::kFollowed;
};

}  // namespace sq::expert
