// Play from the keyboard: the arrows move the box cursor, Space turns the
// direction, Enter draws.
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>

#include "ui/platform/held_keys.h"
#include "ui/widgets/zoom.h"
#include "ui/window/board_geometry.h"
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

  sq::BoxCursor& cursor = boardAids_->Cursor();
  if (!cursor.Active()) {
    // The cursor starts on the box under the pointer, else on the centre
    // box. An arrow only shows it there; Space and Enter act at once on the
    // box under the pointer, which the mouse cursor shows already.
    int pointed = -1;
    for (int i = 0; i < sq::kCells; ++i) {
      if (CellImages[i] && CellImages[i]->underMouse()) pointed = i;
    }
    cursor.Activate(pointed >= 0 ? pointed / sq::kSize : sq::kSize / 2,
                    pointed >= 0 ? pointed % sq::kSize : sq::kSize / 2);
    boardAids_->ShowAfterKey(game.Board, game.GameStarted != 0);
    if (moves || pointed < 0) return true;
  } else if (moves) {
    if (!boardAids_->FrameOn()) {
      // The pointer is the cursor: the step starts from the box it is on
      // now, also when the moves of earlier steps are still on their way.
      const QPoint at = sq::Unzoomed(mapFromGlobal(QCursor::pos())) - QPoint(sq::kBoardLeft, sq::kBoardTop);
      if (at.x() >= 0 && at.y() >= 0 && at.x() < sq::kBoxPixels * sq::kSize && at.y() < sq::kBoxPixels * sq::kSize)
        cursor.MoveTo(at.x() / sq::kBoxPixels, at.y() / sq::kBoxPixels);
    }
    cursor.Step(dx, dy);
    boardAids_->ShowAfterKey(game.Board, game.GameStarted != 0);
    return true;
  }

  // Space and Enter act on whatever a click in the middle of the box would
  // reach: the box, or the help picture when it covers the board.
  auto* target = qobject_cast<Picture*>(childAt(sq::BoxCentre(cursor.X(), cursor.Y())));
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
