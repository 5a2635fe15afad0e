/*
 * Plays both sides of the game, one turn per PlayTurn call. Choose picks a line: a box that can be
 * taken first, then a random safe line, then one that gives away least, measured on a copy of the
 * board. The random draws and the order of the candidate lists together fix the game for a seed,
 * so changing either changes the positions found from it.
 */
#include "scenario_game.h"

#include <algorithm>
#include <functional>

namespace {
using Line = ScenarioBoard::Line;

// The boxes on both sides of a line (the second may be off the board).
void Beside(const Line& l, int& x2, int& y2) {
  // Comparisons count as 0 or 1: the right side of (3, 4) gives (4, 4), the left side of (0, 4)
  // gives (-1, 4), which OnBoard rejects.
  x2 = l.x + (l.side == ScenarioBoard::kRight) - (l.side == ScenarioBoard::kLeft);
  y2 = l.y + (l.side == ScenarioBoard::kBottom) - (l.side == ScenarioBoard::kTop);
}
bool OnBoard(int x, int y) { return x >= 0 && y >= 0 && x < 9 && y < 9; }

// Takes every box that can be taken in a row; returns how many.
int TakeAll(ScenarioBoard& b) {
  int taken = 0;
  for (bool again = true; again;) {
    // Taking a box can give a neighbour already scanned its third side, so the scan repeats until
    // a pass draws nothing.
    again = false;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (!b.Taken(x, y) && b.SideCount(x, y) == 3)
          for (int s = 1; s <= 4; ++s)
            if (!b.Has(x, y, s)) {
              taken += b.Draw({x, y, s}, ScenarioBoard::kHuman);
              again = true;
            }
  }
  return taken;
}
}  // namespace

ScenarioGame::ScenarioGame(std::uint32_t seed, int firstMover)
    : random_(seed), toMove_(firstMover) {}

// A box with two sides would get its third from this line, so both neighbours must have at most
// one.
bool ScenarioGame::Safe(const Line& l) const {
  if (board_.Has(l.x, l.y, l.side)) return false;
  int x2, y2;
  Beside(l, x2, y2);
  if (board_.SideCount(l.x, l.y) >= 2) return false;
  return !OnBoard(x2, y2) || board_.SideCount(x2, y2) < 2;
}

bool ScenarioGame::SafeLineLeft() const {
  for (const Line& l : ScenarioBoard::InnerLines())
    if (Safe(l)) return true;
  return false;
}

bool ScenarioGame::BoxToTake() const {
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (!board_.Taken(x, y) && board_.SideCount(x, y) == 3) return true;
  return false;
}

int ScenarioGame::GivenAway(const Line& l) const {
  ScenarioBoard copy = board_;
  copy.Draw(l, toMove_);
  return TakeAll(copy);
}

ScenarioBoard::Line ScenarioGame::Choose() {
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (!board_.Taken(x, y) && board_.SideCount(x, y) == 3)
        for (int s = 1; s <= 4; ++s)
          if (!board_.Has(x, y, s)) return {x, y, s};
  std::vector<Line> safe, open;
  for (const Line& l : ScenarioBoard::InnerLines()) {
    if (Safe(l)) safe.push_back(l);
    else if (!board_.Has(l.x, l.y, l.side)) open.push_back(l);
  }
  if (!safe.empty()) return safe[random_() % safe.size()];
  // No safe line left: give away as little as possible.
  int least = 1000;
  std::vector<Line> best;
  for (const Line& l : open) {
    const int given = GivenAway(l);
    // A new minimum empties the list and the next test adds the line: 5, 3, 3 keeps the last two.
    if (given < least) best.clear(), least = given;
    if (given == least) best.push_back(l);
  }
  // Needs an unfinished board: a free box then has an undrawn inner line, so best is not empty and
  // the remainder is defined.
  return best[random_() % best.size()];
}

bool ScenarioGame::PlayTurn() {
  if (Finished()) return false;
  while (!Finished()) {
    const int taken = board_.Draw(Choose(), toMove_);
    ++lines_;
    if (taken == 0) break;
  }
  toMove_ = toMove_ == ScenarioBoard::kHuman ? ScenarioBoard::kOpponent : ScenarioBoard::kHuman;
  return true;
}

std::vector<int> ScenarioGame::FreeGroups() const {
  std::vector<int> sizes;
  bool seen[9][9] = {};
  std::function<int(int, int)> grow = [&](int x, int y) {
    seen[x][y] = true;
    int n = 1;
    for (int s = 1; s <= 4; ++s) {
      if (board_.Has(x, y, s)) continue;
      int x2, y2;
      Beside({x, y, s}, x2, y2);
      if (OnBoard(x2, y2) && !seen[x2][y2] && !board_.Taken(x2, y2)) n += grow(x2, y2);
    }
    return n;
  };
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y)
      if (!seen[x][y] && !board_.Taken(x, y)) sizes.push_back(grow(x, y));
  // Sorting through reverse iterators puts the largest first.
  std::sort(sizes.rbegin(), sizes.rend());
  return sizes;
}
