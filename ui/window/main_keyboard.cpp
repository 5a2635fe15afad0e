// Play from the keyboard: the arrows move the box cursor, Space turns the
// direction, Enter draws.
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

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

}  // namespace

void TForm1::BoxCursorFollows(Picture* sender) {
  const auto cell = std::find(CellImages.begin(), CellImages.end(), sender);
  if (cell == CellImages.end()) return;  // imgMain, the help picture
  const int index = static_cast<int>(cell - CellImages.begin());
  boxCursor_.MoveTo(index / sq::kSize, index % sq::kSize);
  RefreshBoardOverlay();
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
  if (draws && event->isAutoRepeat()) return true;

  if (!boxCursor_.Active()) {
    // The first of these keys only shows the cursor: on the box under the
    // pointer, else on the centre box.
    int x = sq::kSize / 2, y = sq::kSize / 2;
    for (int i = 0; i < sq::kCells; ++i) {
      if (CellImages[i] && CellImages[i]->underMouse()) {
        x = i / sq::kSize;
        y = i % sq::kSize;
      }
    }
    boxCursor_.Activate(x, y);
    RefreshBoardOverlay();
    return true;
  }
  if (dx != 0 || dy != 0) {
    boxCursor_.Step(dx, dy);
    RefreshBoardOverlay();
    return true;
  }

  // Space and Enter act on whatever a click in the middle of the box would
  // reach: the box, or the help picture when it covers the board.
  const QPoint centre(8 + 40 * boxCursor_.X() + 20, 48 + 40 * boxCursor_.Y() + 20);
  auto* target = qobject_cast<Picture*>(childAt(centre));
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
