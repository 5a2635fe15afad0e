/*
 * Switches the score row between its ordinary form and one for two players at one computer, where
 * the waiting player's name, score and mark are dimmed. Show is the step for a turn: it lets
 * ShowRow change the layout if the mode has changed, then sets the colours, marks, board frame,
 * cursors and the texts for screen readers. StartPicture and WinnerPicture draw with the marks
 * ReadMarks loaded last, so those have to be loaded before either is asked for. The name labels
 * are made with the first two-player row and kept, hidden, when the ordinary one returns.
 */
#include "ui/window/two_player_row.h"

#include <QLabel>
#include <utility>

#include "core/two_player_turns.h"
#include "ui/platform/picture_by_ratio.h"
#include "ui/widgets/board_overlay.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"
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

// Integer division rounds down: a channel of 255 becomes 8925 / 100 = 89 and 0 stays 0, so the
// yellow (255, 255, 0) dims to (89, 89, 0).
int Dim(int value) { return value * kDimPercent / 100; }

QColor Dimmed(const QColor& colour) {
  return QColor(Dim(colour.red()), Dim(colour.green()), Dim(colour.blue()));
}

QImage Dimmed(const QImage& picture) {
  // RGB32 holds one QRgb per pixel, which the cast of the scan line below relies on. The writing
  // goes to a copy; the caller's picture keeps its light.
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

}  // namespace

TwoPlayerRow::TwoPlayerRow(const Controls& controls, std::function<void(QRgb)> frameColour)
    : c_(controls), frameColour_(std::move(frameColour)) {}

// A player number other than kFirst counts as the second player.
QImage TwoPlayerRow::StartPicture(int player, const QString& name) const {
  const bool first = player == sq::TwoPlayerTurns::kFirst;
  return sq::TwoPlayerMessage(first ? myMark_ : hisMark_, first ? kFirstColour : kSecondColour, name,
                              QStringLiteral("begins"), c_.myMark->pictureRatio());
}

QImage TwoPlayerRow::WinnerPicture(int player, const QString& name) const {
  const bool first = player == sq::TwoPlayerTurns::kFirst;
  // The scores are read from the labels, so these must still show the final result. The winner's
  // comes first: with 10 and 15 in the labels and the second player winning, the detail reads "15
  // to 10".
  const QString mine = c_.myScore->text(), his = c_.hisScore->text();
  return sq::TwoPlayerMessage(first ? myMark_ : hisMark_, first ? kFirstColour : kSecondColour,
                              QStringLiteral("%1 wins!").arg(name),
                              QStringLiteral("%1 to %2").arg(first ? mine : his, first ? his : mine),
                              c_.myMark->pictureRatio());
}

void TwoPlayerRow::Show(const Turn& turn) {
  // Runs before the early return because leaving the two-player row is its work too, and because
  // it makes the name labels used below.
  ShowRow(turn.twoPlayers);
  if (!turn.twoPlayers) return;

  const bool firstMoves = turn.firstMoves;
  myName_->setText(turn.first);
  hisName_->setText(turn.second);
  const QColor myColour = firstMoves ? kFirstColour : Dimmed(kFirstColour);
  const QColor hisColour = firstMoves ? Dimmed(kSecondColour) : kSecondColour;
  for (QLabel* label : {myName_, c_.myScore}) Paint(label, myColour);
  for (QLabel* label : {hisName_, c_.hisScore}) Paint(label, hisColour);
  for (QLabel* label : {myName_, hisName_}) label->adjustSize();
  // Loaded again at each turn, since the picture ratio may have changed since the last one.
  ReadMarks();
  // Both marks are set at each turn, so the mover's full picture replaces the dimmed image left
  // from the turn before.
  if (firstMoves) {
    c_.myMark->setPicture(kMyMarkFile);
    c_.hisMark->setImage(Dimmed(hisMark_));
  } else {
    c_.myMark->setImage(Dimmed(myMark_));
    c_.hisMark->setPicture(kHisMarkFile);
  }
  frameColour_(firstMoves ? BoardOverlay::kFrameColour : BoardOverlay::kSecondFrameColour);
  ShowCursorColour(firstMoves ? kFirstColour : kSecondColour);

  // Screen readers hear whose turn it is.
  const QString mover = firstMoves ? turn.first : turn.second;
  c_.board->setAccessibleDescription(QStringLiteral("%1 to move").arg(mover));
  myName_->setAccessibleName(turn.first + (firstMoves ? ", to move" : ", waiting"));
  hisName_->setAccessibleName(turn.second + (firstMoves ? ", waiting" : ", to move"));
  c_.myScore->setAccessibleName(QStringLiteral("%1's score").arg(turn.first));
  c_.hisScore->setAccessibleName(QStringLiteral("%1's score").arg(turn.second));
}

void TwoPlayerRow::ReadMarks() {
  // At the ratio the row is shown at now.
  myMark_ = sq::LoadPictureAt(kMyMarkFile, c_.myMark->pictureRatio());
  hisMark_ = sq::LoadPictureAt(kHisMarkFile, c_.hisMark->pictureRatio());
}

void TwoPlayerRow::ShowCursorColour(const QColor& colour) {
  // Before the start-up has installed the cursors there is nothing to tint.
  if (!sq::ScreenCursor(sq::crLevo)) return;
  sq::TintDirectionCursors(colour);
  for (Picture* cell : c_.cells) {
    if (cell) cell->applyCursor();
  }
}

void TwoPlayerRow::ShowRow(bool twoPlayers) {
  if (twoPlayers == twoPlayerRow_) {
    if (myName_) {
      // A name shows only while its score does. isHidden asks about the score label itself;
      // isVisible would also be false while the window is not shown yet.
      myName_->setVisible(twoPlayers && !c_.myScore->isHidden());
      hisName_->setVisible(twoPlayers && !c_.hisScore->isHidden());
    }
    return;
  }
  twoPlayerRow_ = twoPlayers;
  if (twoPlayers) {
    ReadMarks();
    // Taken before the scores are resized below: the way back sets both scores from this font, at
    // c_.scorePixels.
    describedScoreFont_ = c_.myScore->font();
    // Made once and used again at later switches; the window, as their parent, owns them.
    if (!myName_) {
      myName_ = new QLabel(c_.window);
      hisName_ = new QLabel(c_.window);
      for (QLabel* name : {myName_, hisName_}) {
        sq::SetLayoutFont(name, describedScoreFont_, kNamePixels);
        name->setAutoFillBackground(false);
      }
    }
    sq::MoveTo(myName_, {kMyLeft, kNameTop});
    sq::MoveTo(hisName_, {kHisLeft, kNameTop});
    sq::SetLayoutFont(c_.myScore, describedScoreFont_, kScorePixels);
    sq::SetLayoutFont(c_.hisScore, describedScoreFont_, kScorePixels);
    sq::MoveTo(c_.myScore, {kMyLeft, kScoreTop});
    sq::MoveTo(c_.hisScore, {kHisLeft, kScoreTop});
  } else {
    sq::SetLayoutFont(c_.myScore, describedScoreFont_, c_.scorePixels);
    sq::SetLayoutFont(c_.hisScore, describedScoreFont_, c_.scorePixels);
    sq::MoveTo(c_.myScore, {kMyLeft, kDescribedScoreTop});
    sq::MoveTo(c_.hisScore, {kHisLeft, kDescribedScoreTop});
    Paint(c_.myScore, kFirstColour);
    Paint(c_.hisScore, kSecondColour);
    c_.myMark->setPicture(kMyMarkFile);
    c_.hisMark->setPicture(kHisMarkFile);
    frameColour_(BoardOverlay::kFrameColour);
    // A default QColor is invalid, so neither player's colour is passed on here.
    ShowCursorColour(QColor());
    c_.board->setAccessibleDescription(QString());
    c_.myScore->setAccessibleName(QStringLiteral("Your score"));
    c_.hisScore->setAccessibleName(QStringLiteral("Opponent's score"));
  }
  c_.myScore->adjustSize();
  c_.hisScore->adjustSize();
  myName_->setVisible(twoPlayers && !c_.myScore->isHidden());
  hisName_->setVisible(twoPlayers && !c_.hisScore->isHidden());
}
