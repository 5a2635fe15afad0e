#include "ui/widgets/picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/widgets/screen_cursors.h"

Picture::Picture(QWidget* parent) : QWidget(parent) {
  // Move events also without a button held, as the board needs them.
  setMouseTracking(true);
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
  lastPressGlobal_ = event->globalPosition();
  event->accept();
  emit mouseDown(this, event->button());
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit mouseMoved(this);
}
