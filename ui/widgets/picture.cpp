#include "ui/widgets/picture.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "ui/widgets/picture_reader.h"
#include "ui/widgets/screen_cursors.h"

namespace {

// Whether a key went down since the last mouse press on a picture. The
// filter goes first again at every press, so that no filter that uses a key
// up (the main window's keys) hides it.
class KeySincePress final : public QObject {
 public:
  static KeySincePress& Get() {
    static QPointer<KeySincePress> watch;
    if (!watch) watch = new KeySincePress(qApp);
    return *watch;
  }
  void Pressed() {
    seen_ = false;
    qApp->installEventFilter(this);
  }
  bool Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) seen_ = true;
    return false;
  }

 private:
  using QObject::QObject;
  bool seen_ = false;
};

}  // namespace

Picture::Picture(QWidget* parent) : QWidget(parent) {
  // Move events also without a button held, as the board needs them.
  setMouseTracking(true);
  sq::InstallPictureReaders();
}

void Picture::setSwitchedOn(bool on) {
  if (on == switchedOn_) return;
  switchedOn_ = on;
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void Picture::setImage(const QImage& image) {
  image_ = image;
  update();
}

void Picture::setCursorNumber(int number) {
  cursorNumber_ = number;
  applyCursor();
}

void Picture::applyCursor() {
  if (const QCursor* cursor = sq::ScreenCursor(cursorNumber_)) {
    setCursor(*cursor);
  } else {
    unsetCursor();
  }
}

void Picture::setHint(const QString& text) {
  hint_ = text;
  updateToolTip();
}

void Picture::setShowHint(bool show) {
  showHint_ = show;
  updateToolTip();
}

void Picture::updateToolTip() {
  QString tip = showHint_ ? hint_ : QString();
  tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setToolTip(tip);
}

void Picture::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
  KeySincePress::Get().Pressed();
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  lastPressGlobal_ = event->globalPosition();
  event->accept();
  emit mouseDown(this, event->button());
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !leftDown_) return;
  leftDown_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked(this);
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (KeySincePress::Get().Seen()) {
    mousePressEvent(event);
    return;
  }
  KeySincePress::Get().Pressed();
  lastPressGlobal_ = event->globalPosition();
  event->accept();
  emit mouseDown(this, event->button());
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit mouseMoved(this);
}
