// Two simple players drawing lines in turns on a ScenarioBoard, so that a
// ready-made position is one that real play reaches. A side that takes a box
// moves again. Seeded, so every run plays the same game.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "scenario_board.h"

class ScenarioGame {
 public:
  ScenarioGame(std::uint32_t seed, int firstMover);

  // Plays the whole turn of the side to move: lines until one takes no box
  // or the board is full. Returns false when the board was already full.
  bool PlayTurn();

  const ScenarioBoard& Board() const { return board_; }
  int ToMove() const { return toMove_; }
  int LinesDrawn() const { return lines_; }
  bool Finished() const { return board_.TakenCount() == 81; }

  bool SafeLineLeft() const;      // a line that gives no box away
  bool BoxToTake() const;         // a box with three sides
  // Sizes of the groups of free boxes joined through undrawn lines, largest first.
  std::vector<int> FreeGroups() const;

 private:
  ScenarioBoard::Line Choose();
  bool Safe(const ScenarioBoard::Line& line) const;
  int GivenAway(const ScenarioBoard::Line& line) const;

  ScenarioBoard board_;
  std::mt19937 random_;
  int toMove_;
  int lines_ = 0;
};
