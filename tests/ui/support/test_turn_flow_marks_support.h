// Reading the board's marks back from the window's picture: the opponent's
// lines and the keyboard's frame, by their flat colours.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/board.h"
#include "ui/widgets/board_overlay.h"
#include "ui/widgets/move_highlight.h"

class TForm1;

namespace sq {
// Test messages name a line as x,y/side.
void PrintTo(const BoardLine& line, std::ostream* out);
}  // namespace sq

namespace sq::test {

// The lines drawn on `after` and not on `before`, each once (in its
// SameLine form), in board order, without `except`.
std::vector<BoardLine> NewLines(const BoardBytes& before, const BoardBytes& after, BoardLine except);

// The lines the window shows marked (in `colour`), in the same order.
std::vector<BoardLine> MarkedOnScreen(TForm1& form, QRgb colour = BoardOverlay::kLineColour);

// The box the window shows framed (in `colour`) and the side its arrow
// points at; side 0 when no box is framed.
BoardLine FrameOnScreen(TForm1& form, QRgb colour = BoardOverlay::kFrameColour);

std::string BoardText(const BoardBytes& board);

}  // namespace sq::test
