// The board's mouse handling, new game and undo.
#include <QLabel>
#include <stdexcept>

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/window/main.h"

namespace {

// A quarter turn clockwise: left, up, right, down, left again.
int NextCursor(int cursor) {
  switch (cursor) {
    case sq::crLevo: return sq::crGore;
    case sq::crGore: return sq::crDesno;
    case sq::crDesno: return sq::crDole;
    case sq::crDole: return sq::crLevo;
    default: return 0;
  }
}

// Timer1 runs only in a network game; enabling a running timer leaves its
// tick where it was.
void FollowNetworkGame(QTimer& timer, sq::Byte networkGame) {
  if (networkGame == 0) {
    timer.stop();
  } else if (!timer.isActive()) {
    timer.start();
  }
}

}  // namespace

void TForm1::imgMainMouseMove(Picture* sender) {
  Label3->setText(QString::number(sender->Tag));
  // The pointer over a box takes the box cursor along.
  if (boardAids_->Follow(sender)) ShowBoardAids();
}

void TForm1::imgMainMouseDown(Picture* sender, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  const int next = NextCursor(sender->cursorNumber());
  if (next == 0) return;
  for (Picture* cell : CellImages) {
    if (cell) cell->setCursorNumber(next);
  }
  ShowBoardAids();  // the keyboard's frame shows the same arrow
}

void TForm1::imgMainClick(Picture* sender) {
  // The turn rule comes before the test that a game is running.
  if (game.ClickOutOfTurn()) {
    game.Greska();
    return;
  }
  if (game.GameStarted == 0) return;

  // The click acts on the box it was made on, also when the pointer has not
  // moved since a dialog closed; Label3 follows it as a move over it would.
  const int tag = sender->Tag;
  Label3->setText(QString::number(tag));
  const int side = sq::SideOfCursor(sender->cursorNumber());
  // The help picture over the board: the click has no effect.
  if (side == 0) return;

  // A refused line leaves the undo button as it was, as it leaves the undo
  // copy: undo still takes back the last drawn line.
  const bool undoWasEnabled = imgUndo->isEnabled();
  imgUndo->setEnabled(true);
  const auto keepUndoIfRefused = [&] {
    if (game.MoveError != 0) imgUndo->setEnabled(undoWasEnabled);
  };
  // Copies the board for undo, draws the line and lets the computer answer,
  // all before this click returns (the end of the game included).
  const sq::BoardBytes before = game.Board;
  try {
    game.HumanMove(tag % sq::kSize, tag / sq::kSize, side);
  } catch (...) {
    keepUndoIfRefused();
    throw;
  }
  keepUndoIfRefused();
  coach_->Judge({before, game.GameStarted != 0, game.NetworkGame != 0}, tag % sq::kSize,
                tag / sq::kSize, side);
}

void TForm1::LocalLineAccepted() { SendLastMove(); }

void TForm1::imgNewClick() {
  PlayWAV(game.SoundPath("squarrel"));
  bool dialogShown = false;
  try {
    AskQuestion(game.ImagePath("newgame"));
    if (ModalYes == 1) {
      dialogShown = true;
      Form4->exec();
    }
    if (ModalYes == 1 && game.NetworkGame == 0) NovaIgra();
  } catch (...) {
    // The timer follows the opponent chosen even when starting the game failed.
    FollowNetworkGame(Timer1, game.NetworkGame);
    throw;
  }
  FollowNetworkGame(Timer1, game.NetworkGame);

  // The connection follows the opponent chosen in the dialog; a no to the
  // question leaves it alone. A network game starts once the peers meet.
  if (!dialogShown) return;
  if (game.NetworkGame == 1) {
    StartNetworkTransport();
  } else {
    CloseNetwork();
  }
}

void TForm1::NovaIgra() {
  // Two players at this computer take turns to begin (main_two_players.cpp).
  const bool twoPlayers = StartTwoPlayerGame();
  // Against the computer a fresh draw decides who begins; in a network game
  // the connection has set FirstPlayer already.
  coach_->NewGame();
  if (!twoPlayers) {
    if (game.NetworkGame == 0) game.FirstPlayer = game.DrawFirstPlayer();
    Announce(game.ImagePath(game.FirstMoverPicture()));
  }

  ClearHighlight();
  // The boxes in front again, also when the help picture covered them.
  imgMain->clearImage();
  imgMain->lower();

  game.PopolniPocetnaSostojbaNaMatrica();
  game.IscrtajSostojbaNaMatrica();
  game.MyScore = 0;
  game.HisScore = 0;
  ShowGameInPlay();
  game.IspisiRezultat();
  ShowTurn();

  if (!twoPlayers && game.FirstPlayer == 1 && game.NetworkGame == 0) game.ComputerLoop();
}

void TForm1::imgUndoClick() {
  PlayWAV(game.SoundPath("squarrel"));
  if (game.NetworkGame != 0) return;
  ClearHighlight();
  game.Board = game.UndoBoard;
  // Two players: the turn goes back to the player who drew the line.
  if (game.TwoPlayerGame()) game.Turns.Undo();
  game.IscrtajSostojbaNaMatrica();
  game.IspisiRezultat();
  ShowTurn();
}

void TForm1::ShowGameInPlay() {
  imgMyImage->show();
  imgHisImage->show();
  lblMyScore->show();
  lblHisScore->show();
  game.GameStarted = 1;
  game.HelpShown = 0;
  ShowBoardAids();  // the board is uncovered
}
