// Who moves, and the human player's move with the answer it gets.
#include <algorithm>
#include <utility>

#include "core/game.h"

namespace sq {

bool Game::ClickOutOfTurn() const {
  if (NetworkGame != 1) return false;
  return (IWillConnect == 1 && NetTurn == 0) || (IWillConnect == 0 && NetTurn == 1);
}

void Game::PlaceLineKeepingUndo(int x, int y, int side, int who,
                                const std::function<void()>& beforeEndTest) {
  // A refused line leaves the undo copy (and the turn an undo gives back) as
  // they were, so undo still takes back the last line that was drawn.
  const BoardBytes keptUndo = UndoBoard;
  const TwoPlayerTurns keptTurns = Turns;
  UndoBoard = Board;
  if (Turns.On()) Turns.LineTried();
  const auto keepIfRefused = [&] {
    if (MoveError == 0) return;
    UndoBoard = keptUndo;
    Turns = keptTurns;
  };
  try {
    PlaceLine(x, y, side, who, beforeEndTest);
  } catch (...) {
    keepIfRefused();
    throw;
  }
  keepIfRefused();
}

void Game::HumanMove(int x, int y, int side) {
  if (TwoPlayerGame()) {
    TwoPlayerMove(x, y, side);
    return;
  }
  // In a network game the line is recorded and sent before the end-of-game
  // test, so the peer sees the last line while this side reads its result.
  PlaceLineKeepingUndo(x, y, side, 1, [&] {
    if (NetworkGame == 1) RecordLocalLine(x, y, side);
  });
  // A failed move sound is reported once the whole turn is done, so the
  // computer still answers and the peer still hears of the line.
  std::exception_ptr soundError = std::exchange(pending_, nullptr);

  if (HumanAgain == 0 && MoveError == 0 && NetworkGame == 0) ComputerLoop();

  if (soundError) std::rethrow_exception(soundError);
}

void Game::TwoPlayerMove(int x, int y, int side) {
  const int who = Turns.Mover();
  const Byte mark = who == TwoPlayerTurns::kFirst ? kHumanMark : kOpponentMark;
  const auto boxes = [&] { return std::count(Board.begin(), Board.end(), mark); };
  const auto before = boxes();
  // The turn follows the board also when a picture of the line failed.
  const auto settle = [&] {
    if (Turns.LineDone(MoveError == 0, boxes() > before)) view_.TurnPassed();
  };
  try {
    PlaceLineKeepingUndo(x, y, side, who);
  } catch (...) {
    settle();
    throw;
  }
  settle();
  ReportPendingError();
}

void Game::RecordLocalLine(int x, int y, int side) {
  LastMove = {static_cast<Byte>(x), static_cast<Byte>(y), static_cast<Byte>(side), BoxTaken};
  if (IWillConnect == 1)
    NetTurn = BoxTaken == 1 ? 1 : 0;
  else
    NetTurn = BoxTaken == 1 ? 0 : 1;
  view_.LocalLineAccepted();
}

void Game::ComputerLoop() {
  do {
    if (ExpertOn == 1)
      ExpertIgra();
    else
      KompjuterIgra();
  } while (ComputerAgain == 1);
}

Byte Game::DrawFirstPlayer() { return static_cast<Byte>(Random(0, 1)); }

std::string Game::FirstMoverPicture() const {
  bool humanFirst;
  if (NetworkGame == 0)
    humanFirst = FirstPlayer == 0;
  else if (IWillConnect == 1)
    humanFirst = FirstPlayer == 0;
  else
    humanFirst = FirstPlayer == 1;
  return humanFirst ? "you" : "opponent";
}

}  // namespace sq
