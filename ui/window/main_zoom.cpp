// The window's zoom: the keys, sq.ini's "Zoom", fitting the screen, and
// drawing again when the window moves to a screen of another ratio.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "persist/data_paths.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/dialogs/top10.h"
#include "ui/platform/guarded.h"
#include "ui/platform/options_file.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"
#include "ui/window/main.h"

namespace {

const QScreen* ScreenOf(const QWidget* window) {
  return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

QSize RoomOn(const QScreen* screen) {
  return screen ? screen->availableGeometry().size() : QSize(1 << 20, 1 << 20);
}

// The next step up or down from `percent`, or `percent` at the ends.
int NextStep(int percent, int direction) {
  const auto at = std::find(std::begin(sq::kZoomSteps), std::end(sq::kZoomSteps), percent);
  if (at == std::end(sq::kZoomSteps)) return sq::kZoomSteps[0];
  const auto index = std::distance(std::begin(sq::kZoomSteps), at) + direction;
  if (index < 0 || index >= static_cast<long>(std::size(sq::kZoomSteps))) return percent;
  return sq::kZoomSteps[index];
}

// A dialog made already is placed again; one not made yet is made at the
// zoom it is shown at.
template <class Dialog>
void PlaceDialogAgain(DialogOnDemand<Dialog>& dialog) {
  if (dialog.Made()) sq::PlaceAgain(dialog.get());
}

}  // namespace

void TForm1::StartZoom() {
  ZoomChosen = sq::ReadOptionsFile(sq::OptionsFilePath(QString::fromStdString(game.AppPath))).zoom;
  zoomShown_ = sq::FittingZoom(ZoomChosen, kLayoutSize, RoomOn(ScreenOf(this)));
  sq::SetZoom(zoomShown_ / 100.0);
}

bool TForm1::ZoomKeyPress(QKeyEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return false;
  int percent = 0;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: percent = NextStep(zoomShown_, 1); break;
    case Qt::Key_Minus: percent = NextStep(zoomShown_, -1); break;
    case Qt::Key_0: percent = 100; break;
    default: return false;
  }
  // A held key takes one step: every step lays the window out again.
  if (!event->isAutoRepeat()) ChooseZoom(percent);
  return true;
}

void TForm1::ChooseZoom(int percent) {
  const int fitting = sq::FittingZoom(percent, kLayoutSize, RoomOn(ScreenOf(this)));
  // A step that does not fit is not taken: the choice stays what is shown.
  if (fitting == ZoomChosen && fitting == zoomShown_) return;
  ZoomChosen = fitting;
  ShowAtZoom();
  WriteINI();
}

void TForm1::ShowAtZoom() {
  const int percent = sq::FittingZoom(ZoomChosen, kLayoutSize, RoomOn(ScreenOf(this)));
  if (percent == zoomShown_ && qFuzzyCompare(sq::Zoom(), percent / 100.0)) return;
  zoomShown_ = percent;
  sq::SetZoom(percent / 100.0);
  sq::PlaceAgain(this);
  PlaceDialogAgain(Form2);
  PlaceDialogAgain(Form3);
  PlaceDialogAgain(Form4);
  InstallCursorsAtRatio();
  ShowTurn();
  ShowBoardAids();
  update();
  KeepOnScreen();
}

void TForm1::InstallCursorsAtRatio() {
  // Before the start-up there are none; it installs them at the ratio.
  if (!sq::ScreenCursor(sq::crLevo)) return;
  sq::InstallScreenCursors(sq::Zoom() * devicePixelRatioF());
  for (Picture* picture : findChildren<Picture*>()) picture->applyCursor();
}

void TForm1::KeepOnScreen() {
  const QScreen* where = ScreenOf(this);
  if (!where) return;
  const QRect area = where->availableGeometry();
  const QRect frame = frameGeometry();
  const int left = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
  const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  if (left != frame.left() || top != frame.top()) move(pos() + QPoint(left - frame.left(), top - frame.top()));
}

void TForm1::WatchScreen() {
  if (watchingScreen_ || !windowHandle()) return;
  watchingScreen_ = true;
  connect(windowHandle(), &QWindow::screenChanged, this, [this] {
    sq::Guarded([this] {
      // Pictures are read again at their next paint; the zoom may have to
      // shrink to fit the new screen, and the cursors follow its ratio.
      ShowAtZoom();
      InstallCursorsAtRatio();
      ShowTurn();  // the mover's colour on the cursors drawn again
      update();
    });
  });
}
