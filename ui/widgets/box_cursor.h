// The keyboard's box cursor: which box the arrow keys point at, and whether
// the keys have been used yet (the frame shows from the first key on).
#pragma once

#include <algorithm>

#include "core/board.h"

namespace sq {

class BoxCursor {
 public:
  bool Active() const { return active_; }
  int X() const { return x_; }
  int Y() const { return y_; }

  void Activate(int x, int y) {
    active_ = true;
    MoveTo(x, y);
  }
  // Stays on the board: a step past the edge leaves the cursor at the edge.
  void Step(int dx, int dy) { MoveTo(x_ + dx, y_ + dy); }
  void MoveTo(int x, int y) {
    x_ = std::clamp(x, 0, kSize - 1);
    y_ = std::clamp(y, 0, kSize - 1);
  }

 private:
  bool active_ = false;
  int x_ = kSize / 2;
  int y_ = kSize / 2;
};

}  // namespace sq
