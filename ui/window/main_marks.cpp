// The opponent's last lines marked on the board, and the overlay that shows
// them with the keyboard's box cursor.
#include <vector>

#include "ui/widgets/board_overlay.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/window/main.h"

void TForm1::LineDrawn(int x, int y, int side, int who) {
  // Any line of a player here ends what the coach showed for it.
  if (who == 1 || game.TwoPlayerGame()) ClearCoach();
  if (game.TwoPlayerGame()) {
    // Two players here: the mover's lines wait to be marked for the other
    // player until the turn passes (TurnPassed).
    highlight_.Clear();
    moverLines_.Add({x, y, side});
    RefreshBoardOverlay();
    return;
  }
  // The player's line ends the opponent's turn that was marked; the
  // opponent's lines gather until the player draws again.
  if (who == 1) {
    highlight_.Clear();
  } else {
    highlight_.Add({x, y, side});
  }
  RefreshBoardOverlay();
}

void TForm1::ClearHighlight() {
  highlight_.Clear();
  moverLines_.Clear();
  ClearCoach();
  RefreshBoardOverlay();
}

void TForm1::RefreshBoardOverlay() {
  if (!boardOverlay_) return;
  // Until the first game the start picture fills the board: nothing goes
  // over it. The overlay itself stays, as the box cursor for screen readers.
  const bool board = game.GameStarted != 0;
  boardOverlay_->setLines(HighlightOn && board ? highlight_.Lines() : std::vector<sq::BoardLine>{});
  boardOverlay_->setHintLine(board ? coachLine_ : std::nullopt);
  const int side = CellImages[0] ? sq::SideOfCursor(CellImages[0]->cursorNumber()) : 0;
  if (board && boxCursorOn_ && boxCursor_.Active() && side != 0) {
    boardOverlay_->setFrame(BoardOverlay::Frame{boxCursor_.X(), boxCursor_.Y(), side});
  } else {
    boardOverlay_->setFrame(std::nullopt);
  }
  DescribeBoxCursor();
}
