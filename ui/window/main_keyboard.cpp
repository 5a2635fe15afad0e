// Play from the keyboard: the arrows move the box cursor, Space turns the
// direction, Enter draws.
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "ui/platform/held_keys.h"
#include "ui/widgets/board_overlay.h"
#include "ui/widgets/zoom.h"
#include "ui/window/main.h"

namespace {

// Puts Label3 back as the pointer left it: a mouse click that follows a
// key, without moving the mouse, still draws on the box under the pointer.
class KeepPointedBox {
 public:
  explicit KeepPointedBox(QLabel* label) : label_(label), text_(label->text()) {}
  ~KeepPointedBox() { label_->setText(text_); }
  KeepPointedBox(const KeepPointedBox&) = delete;
  KeepPointedBox& operator=(const KeepPointedBox&) = delete;

 private:
  QLabel* label_;
  QString text_;
};

// Where the board's boxes lie in the window.
constexpr int kBoardLeft = 8, kBoardTop = 48, kBox = 40;

// In window pixels, at the zoom.
QPoint BoxCentre(int x, int y) {
  return sq::Zoomed(QPoint(kBoardLeft + kBox * x + kBox / 2, kBoardTop + kBox * y + kBox / 2));
}

}  // namespace

void TForm1::BoxCursorFollows(Picture* sender) {
  const auto cell = std::find(CellImages.begin(), CellImages.end(), sender);
  if (cell == CellImages.end()) return;  // imgMain, the help picture
  const int index = static_cast<int>(cell - CellImages.begin());
  boxCursor_.MoveTo(index / sq::kSize, index % sq::kSize);
  RefreshBoardOverlay();
}

void TForm1::ShowBoxCursor() {
  RefreshBoardOverlay();
  // Screen readers follow the focus: they tell the box the cursor is on.
  boardOverlay_->setFocus(Qt::OtherFocusReason);
  // Without the frame the mouse pointer shows the box, its cursor the
  // arrow; not over the start picture.
  if (!boxCursorOn_ && game.GameStarted != 0)
    QCursor::setPos(mapToGlobal(BoxCentre(boxCursor_.X(), boxCursor_.Y())));
}

bool TForm1::BoardKeyPress(QKeyEvent* event) {
  int dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: break;
    default: return false;
  }
  // A held key repeats the moves, but never a draw: an Enter held down on
  // a dialog must not go on drawing once the dialog has closed.
  const bool draws = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (draws && sq::IsRepeatedAnswerKey(*event)) return true;
  const bool moves = dx != 0 || dy != 0;

  if (!boxCursor_.Active()) {
    // The cursor starts on the box under the pointer, else on the centre
    // box. An arrow only shows it there; Space and Enter act at once on the
    // box under the pointer, which the mouse cursor shows already.
    int pointed = -1;
    for (int i = 0; i < sq::kCells; ++i) {
      if (CellImages[i] && CellImages[i]->underMouse()) pointed = i;
    }
    boxCursor_.Activate(pointed >= 0 ? pointed / sq::kSize : sq::kSize / 2,
                        pointed >= 0 ? pointed % sq::kSize : sq::kSize / 2);
    ShowBoxCursor();
    if (moves || pointed < 0) return true;
  } else if (moves) {
    if (!boxCursorOn_) {
      // The pointer is the cursor: the step starts from the box it is on
      // now, also when the moves of earlier steps are still on their way.
      const QPoint at = sq::Unzoomed(mapFromGlobal(QCursor::pos())) - QPoint(kBoardLeft, kBoardTop);
      if (at.x() >= 0 && at.y() >= 0 && at.x() < kBox * sq::kSize && at.y() < kBox * sq::kSize)
        boxCursor_.MoveTo(at.x() / kBox, at.y() / kBox);
    }
    boxCursor_.Step(dx, dy);
    ShowBoxCursor();
    return true;
  }

  // Space and Enter act on whatever a click in the middle of the box would
  // reach: the box, or the help picture when it covers the board.
  auto* target = qobject_cast<Picture*>(childAt(BoxCentre(boxCursor_.X(), boxCursor_.Y())));
  if (!target) return true;
  if (!draws) {
    imgMainMouseDown(target, Qt::RightButton);
    return true;
  }
  KeepPointedBox keep(Label3);
  imgMainMouseMove(target);
  imgMainClick(target);
  return true;
}
