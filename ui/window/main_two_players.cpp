// Two players at this computer: who begins, whose turn it is, the other
// player's lines marked, and the winner announced; the row shows them
// (TwoPlayerRow).
#include <string>

#include "ui/dialogs/dialog.h"
#include "ui/window/main.h"

namespace {

// A name as shown: up to its first zero byte (a loaded name holds ten
// bytes), or "Player 1" / "Player 2" when there is none.
QString ShownName(const std::string& name, int player) {
  const QString shown = QString::fromLatin1(name.substr(0, name.find('\0'))).trimmed();
  return shown.isEmpty() ? QStringLiteral("Player %1").arg(player) : shown;
}

QString NameOf(const sq::Game& game, int player) {
  return ShownName(player == sq::TwoPlayerTurns::kFirst ? game.PlayerName : game.PlayerName2,
                   player);
}

// An announcement drawn here; `name` names it for the tests' logs.
void AnnounceComposed(TForm2& dialog, const QString& name, const QImage& picture) {
  dialog.AskPicture = name;
  dialog.AskImage = picture;
  dialog.SetAnnouncementMode();
  try {
    dialog.exec();
  } catch (...) {
    dialog.AskImage = QImage();
    throw;
  }
  dialog.AskImage = QImage();
}

}  // namespace

bool TForm1::StartTwoPlayerGame() {
  if (game.NetworkGame != 0 || game.TwoPlayersChosen == 0) {
    game.Turns.Stop();
    return false;
  }
  twoPlayerRow_->ReadMarks();
  const int starter = game.Turns.StartGame();
  AnnounceComposed(*Form2.get(), QStringLiteral("twoplayers-start"),
                   twoPlayerRow_->StartPicture(starter, NameOf(game, starter)));
  return true;
}

void TForm1::TurnPassed() {
  // The lines of the turn that ended are marked for the player now to move.
  boardAids_->TurnPassed();
  ShowBoardAids();
  ShowTurn();
}

void TForm1::AnnounceWinner(int winner) {
  AnnounceComposed(*Form2.get(), QStringLiteral("twoplayers-winner"),
                   twoPlayerRow_->WinnerPicture(winner, NameOf(game, winner)));
}

void TForm1::ShowTurn() {
  twoPlayerRow_->Show({game.TwoPlayerGame(), game.Turns.Mover() == sq::TwoPlayerTurns::kFirst,
                       NameOf(game, sq::TwoPlayerTurns::kFirst), NameOf(game, sq::TwoPlayerTurns::kSecond)});
}
