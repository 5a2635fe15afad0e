#include "ui/window/window_zoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/platform/guarded.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"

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

}  // namespace

WindowZoom::WindowZoom(QWidget* window, QSize layoutSize, int chosen, Steps steps)
    : QObject(window), window_(window), layoutSize_(layoutSize), steps_(std::move(steps)), chosen_(chosen) {
  shown_ = sq::FittingZoom(chosen_, layoutSize_, RoomOn(ScreenOf(window_)));
  sq::SetZoom(shown_ / 100.0);
}

bool WindowZoom::KeyPress(const QKeyEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return false;
  int percent = 0;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: percent = NextStep(shown_, 1); break;
    case Qt::Key_Minus: percent = NextStep(shown_, -1); break;
    case Qt::Key_0: percent = 100; break;
    default: return false;
  }
  // A held key takes one step: every step lays the window out again.
  if (!event->isAutoRepeat()) Choose(percent);
  return true;
}

void WindowZoom::Choose(int percent) {
  const int fitting = sq::FittingZoom(percent, layoutSize_, RoomOn(ScreenOf(window_)));
  // A step that does not fit is not taken: the choice stays what is shown.
  if (fitting == chosen_ && fitting == shown_) return;
  chosen_ = fitting;
  Show();
  steps_.keepChoice();
}

void WindowZoom::Show() {
  const int percent = sq::FittingZoom(chosen_, layoutSize_, RoomOn(ScreenOf(window_)));
  if (percent == shown_ && qFuzzyCompare(sq::Zoom(), percent / 100.0)) return;
  shown_ = percent;
  sq::SetZoom(percent / 100.0);
  sq::PlaceAgain(window_);
  steps_.placeDialogs();
  InstallCursorsAtRatio();
  steps_.showTurn();
  steps_.showBoard();
  window_->update();
  KeepOnScreen();
}

void WindowZoom::InstallCursorsAtRatio() {
  // Before the start-up there are none; it installs them at the ratio.
  if (!sq::ScreenCursor(sq::crLevo)) return;
  sq::InstallScreenCursors(sq::Zoom() * window_->devicePixelRatioF());
  for (Picture* picture : window_->findChildren<Picture*>()) picture->applyCursor();
}

void WindowZoom::KeepOnScreen() {
  const QScreen* where = ScreenOf(window_);
  if (!where) return;
  const QRect area = where->availableGeometry();
  const QRect frame = window_->frameGeometry();
  const int left = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
  const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  if (left != frame.left() || top != frame.top())
    window_->move(window_->pos() + QPoint(left - frame.left(), top - frame.top()));
}

void WindowZoom::WatchScreen() {
  if (watchingScreen_ || !window_->windowHandle()) return;
  watchingScreen_ = true;
  connect(window_->windowHandle(), &QWindow::screenChanged, this, [this] {
    sq::Guarded([this] {
      // Pictures are read again at their next paint; the zoom may have to
      // shrink to fit the new screen, and the cursors follow its ratio.
      Show();
      InstallCursorsAtRatio();
      steps_.showTurn();  // the mover's colour on the cursors drawn again
      window_->update();
    });
  });
}
