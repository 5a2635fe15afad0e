// Loading and saving games, the command line and the file-type registration.
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <string>
#include <vector>

#include "persist/command_line.h"
#include "persist/game_file.h"
#include "persist/regftyp.h"
#include "ui/dialogs/completions_closed.h"
#include "ui/window/main.h"

namespace {

// The game-file dialog of one kind, made at its first use; its folder is set
// again before every showing.
QFileDialog* GameFileDialog(QFileDialog*& dialog, QWidget* owner, QFileDialog::AcceptMode mode,
                            const QString& folder) {
  if (!dialog) {
    dialog = new QFileDialog(owner);
    dialog->setObjectName(mode == QFileDialog::AcceptOpen ? "OpenDialog1" : "SaveDialog1");
    // The same dialog on every desktop, and one that tests can drive.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Overwriting asks nothing; opening does not insist that the file exists
    // (a missing file is answered by the open that follows).
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters({"Squarrel Game File (*.sqg)", "All Files (*)"});
    dialog->setDefaultSuffix("sqg");
    dialog->setSizeGripEnabled(true);
    sq::CloseCompletionsWithDialog(dialog);
  }
  dialog->selectNameFilter("Squarrel Game File (*.sqg)");
  dialog->setDirectory(folder);
  return dialog;
}

// The chosen file, or an empty text when the dialog was cancelled.
QString ChosenFile(QFileDialog* dialog) {
  if (dialog->exec() != QDialog::Accepted) return {};
  const QStringList files = dialog->selectedFiles();
  return files.isEmpty() ? QString() : files.front();
}

void ShowIoError(QWidget* owner) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Squarrel"), QStringLiteral("I/O Error!!!"),
                  QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace

void TForm1::imgSaveClick() {
  PlayWAV(game.SoundPath("squarrel"));
  sq::BoardToRecord(game.Board, GameBuffer);
  sq::NameToRecord(game.PlayerName, GameBuffer);
  // A game with a hint stays out of the top ten when it is loaded again.
  sq::SetHintMark(GameBuffer, coach_->HintUsed());
  const QString folder = QString::fromStdString(game.AppPath) + "/scenario";
  const QString file = ChosenFile(GameFileDialog(SaveDialog1, this, QFileDialog::AcceptSave, folder));
  if (file.isEmpty()) return;
  if (!sq::WriteGameFile(file, GameBuffer)) ShowIoError(this);
}

void TForm1::imgLoadClick() {
  PlayWAV(game.SoundPath("squarrel"));
  const QString folder = QString::fromStdString(game.AppPath) + "/scenario";
  const QString file = ChosenFile(GameFileDialog(OpenDialog1, this, QFileDialog::AcceptOpen, folder));
  if (file.isEmpty()) return;
  // Opened for reading only, so read-only scenarios load too.
  if (!sq::ReadGameFile(file, GameBuffer)) {
    ShowIoError(this);
    return;
  }
  ApplyGameBuffer();
}

void TForm1::ApplyGameBuffer() {
  game.Board = sq::RecordToBoard(GameBuffer);
  game.PlayerName = sq::RecordName(GameBuffer);
  if (sq::HintMarked(GameBuffer)) coach_->HintCarried();
  ClearHighlight();
  // Uncover the board: no start or help picture, and the cells in front.
  imgMain->clearImage();
  imgMain->lower();
  game.IscrtajSostojbaNaMatrica();
  ShowGameInPlay();
  // Two players go on with the first player to move.
  if (game.TwoPlayerGame()) game.Turns.Loaded();
  game.IspisiRezultat();
  ShowTurn();
}

void TForm1::AppStart() {
  // The names as the system gave them, so a file name that is not UTF-8
  // opens too; Qt's text form where main() kept nothing.
  std::vector<std::string> parts = sq::KeptCommandLine();
  if (parts.empty()) {
    for (const QString& argument : QCoreApplication::arguments())
      parts.push_back(QFile::encodeName(argument).toStdString());
  }
  FromCommandLine = parts.size() > 1 ? 1 : 0;
  if (!FromCommandLine) return;
  const QByteArray file = QByteArray::fromStdString(sq::JoinArguments(parts));
  if (!sq::ReadGameFile(file, GameBuffer)) {
    ShowIoError(this);
    return;
  }
  ApplyGameBuffer();
  FromCommandLine = 0;
}

void TForm1::RegisterGameFileType() {
  // The open command names this program file, wherever it was started from.
  const QString program = QCoreApplication::applicationFilePath();
  sq::RegisterFileType(".sqg", QString(), "Squarrel! Game File", ":/icon/squarrel_32.png",
                       program);
}
