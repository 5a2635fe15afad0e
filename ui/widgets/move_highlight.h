// The lines the opponent drew since the player's last line, kept so the
// board can mark them. Each shared line is held once, whichever box named it.
#pragma once

#include <vector>

namespace sq {

// One side of box (x, y); side codes as on the board (1 left .. 4 bottom).
struct BoardLine {
  int x = 0, y = 0, side = 0;
  friend bool operator==(const BoardLine&, const BoardLine&) = default;
};

// The same line named by the box to its right or below when there is one,
// so the two names of a shared line compare equal.
BoardLine SameLine(BoardLine line);

class MoveHighlight {
 public:
  void Add(BoardLine line);
  void Clear() { lines_.clear(); }
  bool Empty() const { return lines_.empty(); }
  bool Contains(BoardLine line) const;
  // In the order they were drawn, each in its SameLine form.
  const std::vector<BoardLine>& Lines() const { return lines_; }

 private:
  std::vector<BoardLine> lines_;
};

}  // namespace sq
