// What is drawn over the board, as the game goes: the window tells its
// BoardAids of every line and shows them.
#include "ui/window/main.h"

void TForm1::LineDrawn(int x, int y, int side, int who) {
  // Any line of a player here ends what the coach showed for it.
  if (who == 1 || game.TwoPlayerGame()) coach_->Clear();
  boardAids_->LineDrawn({x, y, side}, who, game.TwoPlayerGame());
  ShowBoardAids();
}

void TForm1::ClearHighlight() {
  boardAids_->ClearMarks();
  coach_->Clear();
  ShowBoardAids();
}

void TForm1::ShowBoardAids() {
  if (boardAids_) boardAids_->Show(game.Board, game.GameStarted != 0);
}
