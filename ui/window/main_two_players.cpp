// Two players at this computer: who begins, whose turn it is (the mover's
// name, mark and score lit, the other's dimmed, the box cursor's frame in the
// mover's colour), the other player's lines marked, and the winner announced.
#include <QLabel>
#include <string>

#include "ui/dialogs/dialog.h"
#include "ui/widgets/board_overlay.h"
#include "ui/platform/picture_by_ratio.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"
#include "ui/window/main.h"
#include "ui/window/two_player_pictures.h"

namespace {

// The score colours of the described row: the first player has the human
// side's yellow, the second the opponent's lime green.
const QColor kFirstColour(255, 255, 0);
const QColor kSecondColour(0, 255, 0);
// The waiting player's name, mark and score at this share of their light.
constexpr int kDimPercent = 35;
constexpr int kNamePixels = 14;
constexpr int kScorePixels = 30;
// The row: name over the score, beside the player's mark.
constexpr int kNameTop = 405;
constexpr int kScoreTop = 419;
constexpr int kMyLeft = 56;
constexpr int kHisLeft = 237;
constexpr int kDescribedScoreTop = 408;

int Dim(int value) { return value * kDimPercent / 100; }

QColor Dimmed(const QColor& colour) {
  return QColor(Dim(colour.red()), Dim(colour.green()), Dim(colour.blue()));
}

QImage Dimmed(const QImage& picture) {
  QImage dim = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < dim.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(dim.scanLine(y));
    for (int x = 0; x < dim.width(); ++x) {
      row[x] = qRgb(Dim(qRed(row[x])), Dim(qGreen(row[x])), Dim(qBlue(row[x])));
    }
  }
  return dim;
}

void Paint(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// The players' marks, as the described row shows them.
const QString kMyMarkFile = QStringLiteral(":/main/my_mark.jpg");
const QString kHisMarkFile = QStringLiteral(":/main/his_mark.jpg");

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
  RememberMarks();
  const int starter = game.Turns.StartGame();
  const bool first = starter == sq::TwoPlayerTurns::kFirst;
  AnnounceComposed(*Form2.get(), QStringLiteral("twoplayers-start"),
                   sq::TwoPlayerMessage(first ? myMark_ : hisMark_,
                                        first ? kFirstColour : kSecondColour,
                                        NameOf(game, starter), QStringLiteral("begins"),
                                        imgMyImage->pictureRatio()));
  return true;
}

void TForm1::TurnPassed() {
  // The lines of the turn that ended are marked for the player now to move.
  boardAids_->TurnPassed();
  ShowBoardAids();
  ShowTurn();
}

void TForm1::AnnounceWinner(int winner) {
  const bool first = winner == sq::TwoPlayerTurns::kFirst;
  const QString mine = lblMyScore->text(), his = lblHisScore->text();
  AnnounceComposed(*Form2.get(), QStringLiteral("twoplayers-winner"),
                   sq::TwoPlayerMessage(
                       first ? myMark_ : hisMark_, first ? kFirstColour : kSecondColour,
                       QStringLiteral("%1 wins!").arg(NameOf(game, winner)),
                       QStringLiteral("%1 to %2").arg(first ? mine : his, first ? his : mine),
                       imgMyImage->pictureRatio()));
}

void TForm1::ShowTurn() {
  const bool twoPlayers = game.TwoPlayerGame();
  ShowScoreRow(twoPlayers);
  if (!twoPlayers) return;

  const bool firstMoves = game.Turns.Mover() == sq::TwoPlayerTurns::kFirst;
  const QString first = NameOf(game, sq::TwoPlayerTurns::kFirst);
  const QString second = NameOf(game, sq::TwoPlayerTurns::kSecond);
  lblMyName->setText(first);
  lblHisName->setText(second);
  const QColor myColour = firstMoves ? kFirstColour : Dimmed(kFirstColour);
  const QColor hisColour = firstMoves ? Dimmed(kSecondColour) : kSecondColour;
  for (QLabel* label : {lblMyName, lblMyScore}) Paint(label, myColour);
  for (QLabel* label : {lblHisName, lblHisScore}) Paint(label, hisColour);
  for (QLabel* label : {lblMyName, lblHisName}) label->adjustSize();
  RememberMarks();
  if (firstMoves) {
    imgMyImage->setPicture(kMyMarkFile);
    imgHisImage->setImage(Dimmed(hisMark_));
  } else {
    imgMyImage->setImage(Dimmed(myMark_));
    imgHisImage->setPicture(kHisMarkFile);
  }
  if (boardAids_) {
    boardAids_->SetFrameColour(firstMoves ? BoardOverlay::kFrameColour
                                          : BoardOverlay::kSecondFrameColour);
  }
  ShowCursorColour(firstMoves ? kFirstColour : kSecondColour);

  // Screen readers hear whose turn it is.
  const QString mover = firstMoves ? first : second;
  imgMain->setAccessibleDescription(QStringLiteral("%1 to move").arg(mover));
  lblMyName->setAccessibleName(first + (firstMoves ? ", to move" : ", waiting"));
  lblHisName->setAccessibleName(second + (firstMoves ? ", waiting" : ", to move"));
  lblMyScore->setAccessibleName(QStringLiteral("%1's score").arg(first));
  lblHisScore->setAccessibleName(QStringLiteral("%1's score").arg(second));
}

void TForm1::RememberMarks() {
  // At the ratio the row is shown at now.
  myMark_ = sq::LoadPictureAt(kMyMarkFile, imgMyImage->pictureRatio());
  hisMark_ = sq::LoadPictureAt(kHisMarkFile, imgHisImage->pictureRatio());
}

void TForm1::ShowCursorColour(const QColor& colour) {
  // Before the start-up has installed the cursors there is nothing to tint.
  if (!sq::ScreenCursor(sq::crLevo)) return;
  sq::TintDirectionCursors(colour);
  for (Picture* cell : CellImages) {
    if (cell) cell->applyCursor();
  }
}

void TForm1::ShowScoreRow(bool twoPlayers) {
  if (twoPlayers == twoPlayerRow_) {
    if (lblMyName) {
      lblMyName->setVisible(twoPlayers && !lblMyScore->isHidden());
      lblHisName->setVisible(twoPlayers && !lblHisScore->isHidden());
    }
    return;
  }
  twoPlayerRow_ = twoPlayers;
  if (twoPlayers) {
    RememberMarks();
    describedScoreFont_ = lblMyScore->font();
    if (!lblMyName) {
      lblMyName = new QLabel(this);
      lblHisName = new QLabel(this);
      for (QLabel* name : {lblMyName, lblHisName}) {
        sq::SetLayoutFont(name, describedScoreFont_, kNamePixels);
        name->setAutoFillBackground(false);
      }
    }
    sq::MoveTo(lblMyName, {kMyLeft, kNameTop});
    sq::MoveTo(lblHisName, {kHisLeft, kNameTop});
    sq::SetLayoutFont(lblMyScore, describedScoreFont_, kScorePixels);
    sq::SetLayoutFont(lblHisScore, describedScoreFont_, kScorePixels);
    sq::MoveTo(lblMyScore, {kMyLeft, kScoreTop});
    sq::MoveTo(lblHisScore, {kHisLeft, kScoreTop});
  } else {
    sq::SetLayoutFont(lblMyScore, describedScoreFont_, kScoreFontPixels);
    sq::SetLayoutFont(lblHisScore, describedScoreFont_, kScoreFontPixels);
    sq::MoveTo(lblMyScore, {kMyLeft, kDescribedScoreTop});
    sq::MoveTo(lblHisScore, {kHisLeft, kDescribedScoreTop});
    Paint(lblMyScore, kFirstColour);
    Paint(lblHisScore, kSecondColour);
    imgMyImage->setPicture(kMyMarkFile);
    imgHisImage->setPicture(kHisMarkFile);
    if (boardAids_) boardAids_->SetFrameColour(BoardOverlay::kFrameColour);
    ShowCursorColour(QColor());
    imgMain->setAccessibleDescription(QString());
    lblMyScore->setAccessibleName(QStringLiteral("Your score"));
    lblHisScore->setAccessibleName(QStringLiteral("Opponent's score"));
  }
  lblMyScore->adjustSize();
  lblHisScore->adjustSize();
  lblMyName->setVisible(twoPlayers && !lblMyScore->isHidden());
  lblHisName->setVisible(twoPlayers && !lblHisScore->isHidden());
}
