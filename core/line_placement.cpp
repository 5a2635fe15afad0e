// Drawing one side of one box for one mover.
#include "core/game.h"
#include "core/rule_tables.h"

namespace sq {

void Game::Greska() {
  // The flag is set even when the error sound fails, so a caller never
  // mistakes a refused line for a drawn one.
  try {
    view_.PlayWAV(SoundPath("errorwav"));
  } catch (...) {
    MoveError = 1;
    throw;
  }
  MoveError = 1;
}

void Game::PlaceLine(int x, int y, int side, int who,
                     const std::function<void()>& beforeEndTest) {
  // Out-of-range arguments are refused like a drawn side, before any byte
  // of Board is read.
  if (x < 0 || x >= kSize || y < 0 || y >= kSize || side < SideLeft || side > SideBottom ||
      (who != 1 && who != 2)) {
    Greska();
    return;
  }
  const int index = BoardIndex(x, y);
  const Byte mark = who == 1 ? kHumanMark : kOpponentMark;

  const int boxAfter = BoxAfter(Board[index], side);
  if (boxAfter == kRefused) {
    Greska();
    return;
  }

  const int neighbour = NeighbourIndex(x, y, side);
  Byte neighbourValue = 0;
  if (neighbour >= 0) {
    const int after = NeighbourAfter(Board[neighbour], side);
    neighbourValue = after == kMark ? mark : static_cast<Byte>(after);
    Board[neighbour] = neighbourValue;
  }

  MoveError = 0;
  const Byte boxValue = boxAfter == kMark ? mark : static_cast<Byte>(boxAfter);
  Board[index] = boxValue;
  view_.LineDrawn(x, y, side, who);

  const bool tookForHuman =
      boxValue == kHumanMark || (neighbour >= 0 && neighbourValue == kHumanMark);
  if (NetworkGame == 0) {
    HumanAgain = tookForHuman ? 1 : 0;
  } else {
    HumanAgain = 0;
    BoxTaken = tookForHuman ? 1 : 0;
  }

  // A sound that fails must not leave the line half done: the rest of the
  // steps run and the error is reported by the caller afterwards.
  // Both players at this computer hear their lines.
  if (who == 1 || TwoPlayerGame()) PlayDeferred(SoundPath("standard"));

  try {
    IspisiRezultat();
    DrawBox(index);
    if (x > 0) DrawBox(BoardIndex(x - 1, y));
    if (x < kSize - 1) DrawBox(BoardIndex(x + 1, y));
    if (y > 0) DrawBox(BoardIndex(x, y - 1));
    if (y < kSize - 1) DrawBox(BoardIndex(x, y + 1));
    if (beforeEndTest) beforeEndTest();
    DaliEKrajNaIgra();
  } catch (...) {
    pending_ = nullptr;  // the picture error is the one to report
    throw;
  }
}

void Game::SetSostojbaNaPole(int x, int y, int side, int who) {
  PlaceLine(x, y, side, who);
  ReportPendingError();
}

}  // namespace sq
