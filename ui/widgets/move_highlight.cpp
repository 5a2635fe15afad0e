/*
 * Renames lines on adding and on lookup, so a plain equality search finds duplicates.
 */
#include "ui/widgets/move_highlight.h"

#include <algorithm>

#include "core/board.h"

namespace sq {

BoardLine SameLine(BoardLine line) {
  // Right of (2, 3) becomes left of (3, 3); the last column keeps its own.
  if (line.side == SideRight && line.x < kSize - 1) return {line.x + 1, line.y, SideLeft};
  if (line.side == SideBottom && line.y < kSize - 1) return {line.x, line.y + 1, SideTop};
  return line;
}

void MoveHighlight::Add(BoardLine line) {
  // A repeat keeps its first place.
  if (!Contains(line)) lines_.push_back(SameLine(line));
}

bool MoveHighlight::Contains(BoardLine line) const {
  return std::find(lines_.begin(), lines_.end(), SameLine(line)) != lines_.end();
}

}  // namespace sq
