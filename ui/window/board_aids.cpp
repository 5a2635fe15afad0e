#include "ui/window/board_aids.h"

#include <QCursor>
#include <QEvent>
#include <functional>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/rule_tables.h"
#include "ui/widgets/board_overlay.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"
#include "ui/window/board_geometry.h"

namespace {

// Changes the name only when it differs, so readers hear each change once.
void Rename(QWidget* control, const QString& name) {
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

// "no side drawn", "left drawn", "left and top drawn", "left, top and right
// drawn", or who took the box.
QString BoxText(sq::Byte box) {
  if (box == sq::kHumanMark) return QStringLiteral("your box");
  if (box == sq::kOpponentMark) return QStringLiteral("opponent's box");
  QStringList drawn;
  const char* const names[] = {"", "left", "top", "right", "bottom"};
  for (int side = sq::SideLeft; side <= sq::SideBottom; ++side) {
    if (box <= 14 && sq::BoxAfter(box, side) == sq::kRefused) drawn << QLatin1String(names[side]);
  }
  if (drawn.isEmpty()) return QStringLiteral("no side drawn");
  const QString last = drawn.takeLast();
  return (drawn.isEmpty() ? last : drawn.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last) +
         QStringLiteral(" drawn");
}

// Calls `left` when the pointer leaves a control it watches.
class LeaveWatch final : public QObject {
 public:
  LeaveWatch(QObject* parent, std::function<void()> left) : QObject(parent), left_(std::move(left)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Leave) left_();
    return false;
  }

 private:
  std::function<void()> left_;
};

}  // namespace

BoardAids::BoardAids(QWidget* window, const std::array<Picture*, sq::kCells>& cells)
    : window_(window), cells_(cells), overlay_(new BoardOverlay(window)) {
  sq::Place(overlay_, sq::kBoardLeft, sq::kBoardTop, sq::kBoxPixels * sq::kSize,
            sq::kBoxPixels * sq::kSize);
  auto* leave = new LeaveWatch(overlay_, [this] { PointerLeft(); });
  for (Picture* cell : cells_) {
    if (cell) cell->installEventFilter(leave);
  }
}

void BoardAids::SetOptions(bool marksOn, bool frameOn, bool previewOn) {
  marksOn_ = marksOn;
  frameOn_ = frameOn;
  previewOn_ = previewOn;
}

void BoardAids::LineDrawn(sq::BoardLine line, int who, bool twoPlayers) {
  if (twoPlayers) {
    marks_.Clear();
    moverLines_.Add(line);
    return;
  }
  // The player's line ends the opponent's turn that was marked.
  if (who == 1) {
    marks_.Clear();
  } else {
    marks_.Add(line);
  }
}

void BoardAids::TurnPassed() {
  marks_ = moverLines_;
  moverLines_.Clear();
}

void BoardAids::ClearMarks() {
  marks_.Clear();
  moverLines_.Clear();
}

void BoardAids::SetCoachLine(std::optional<sq::BoardLine> line) { coachLine_ = line; }

void BoardAids::SetFrameColour(QRgb colour) { overlay_->setFrameColour(colour); }

bool BoardAids::Follow(const Picture* picture) {
  const auto cell = std::find(cells_.begin(), cells_.end(), picture);
  if (cell == cells_.end()) return false;
  const int index = static_cast<int>(cell - cells_.begin());
  cursor_.MoveTo(index / sq::kSize, index % sq::kSize);
  pointerOnBoard_ = true;
  return true;
}

void BoardAids::PointerLeft() {
  pointerOnBoard_ = false;
  // The next box's move shows its side; the keyboard's stays where it is.
  if (!cursor_.Active()) overlay_->setPreview(std::nullopt);
}

std::optional<sq::BoardLine> BoardAids::Preview(const sq::BoardBytes& board, int side) const {
  if (!previewOn_ || side == 0 || !(pointerOnBoard_ || cursor_.Active())) return std::nullopt;
  // A drawn side (a taken box has all four) shows nothing: the click would
  // be refused, and the line is there to see.
  const sq::Byte box = board[sq::BoardIndex(cursor_.X(), cursor_.Y())];
  if (box > 14 || sq::BoxAfter(box, side) == sq::kRefused) return std::nullopt;
  return sq::BoardLine{cursor_.X(), cursor_.Y(), side};
}

int BoardAids::ArrowSide() const {
  return cells_[0] ? sq::SideOfCursor(cells_[0]->cursorNumber()) : 0;
}

void BoardAids::Show(const sq::BoardBytes& board, bool inPlay) {
  overlay_->setLines(marksOn_ && inPlay ? marks_.Lines() : std::vector<sq::BoardLine>{});
  overlay_->setHintLine(inPlay ? coachLine_ : std::nullopt);
  const int side = ArrowSide();
  overlay_->setPreview(inPlay ? Preview(board, side) : std::nullopt);
  if (inPlay && frameOn_ && cursor_.Active() && side != 0) {
    overlay_->setFrame(BoardOverlay::Frame{cursor_.X(), cursor_.Y(), side});
  } else {
    overlay_->setFrame(std::nullopt);
  }
  Describe(board);
}

void BoardAids::ShowAfterKey(const sq::BoardBytes& board, bool inPlay) {
  Show(board, inPlay);
  // Screen readers follow the focus: they tell the box the cursor is on.
  overlay_->setFocus(Qt::OtherFocusReason);
  // Without the frame the mouse pointer shows the box, its cursor the
  // arrow; not over the start picture.
  if (!frameOn_ && inPlay) QCursor::setPos(window_->mapToGlobal(sq::BoxCentre(cursor_.X(), cursor_.Y())));
}

void BoardAids::Describe(const sq::BoardBytes& board) {
  if (!cursor_.Active()) {
    Rename(overlay_, QStringLiteral("Box cursor"));
    return;
  }
  const char* const arrows[] = {"", "left", "up", "right", "down"};
  Rename(overlay_, QStringLiteral("Column %1, row %2: %3, arrow %4")
                       .arg(cursor_.X() + 1)
                       .arg(cursor_.Y() + 1)
                       .arg(BoxText(board[sq::BoardIndex(cursor_.X(), cursor_.Y())]),
                            QLatin1String(arrows[ArrowSide()])));
}
