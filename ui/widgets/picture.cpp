#include "ui/widgets/picture.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "ui/platform/picture_by_ratio.h"
#include "ui/widgets/picture_rows.h"
#include "ui/widgets/picture_reader.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"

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

QEvent::Type Picture::ReaderPressEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

bool Picture::event(QEvent* event) {
  if (event->type() != ReaderPressEvent()) return QWidget::event(event);
  // Disabled since the reader pressed it: as a click on it would, nothing.
  if (isEnabled()) emit clicked(this);
  return true;
}

void Picture::setImage(const QImage& image) { setFace({image, QString()}); }

void Picture::setPicture(const QString& path) { setFace(faceFromFile(path)); }

void Picture::setFace(const Face& face) {
  face_ = face;
  update();
}

double Picture::pictureRatio() const { return sq::Zoom() * devicePixelRatioF(); }

Picture::Face Picture::faceFromFile(const QString& path) const {
  // The program's own pictures cannot be missing or broken: they wait.
  if (path.startsWith(QLatin1String(":/"))) return {QImage(), path, 0.0};
  const double ratio = pictureRatio();
  return {sq::LoadPictureAt(path, ratio), path, ratio};
}

void Picture::bringUpToRatio(Face& face) const {
  if (face.file.isEmpty()) return;
  const double ratio = pictureRatio();
  if (!face.image.isNull() && qFuzzyCompare(face.ratio, ratio)) return;
  try {
    face = {sq::LoadPictureAt(face.file, ratio), face.file, ratio};
  } catch (...) {
  }
}

const Picture::Face& Picture::face() const {
  if (face_.waiting()) bringUpToRatio(face_);
  return face_;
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

bool Picture::paintFromBytes(const QRect& area) {
  const double ratio = pictureRatio();
  const sq::PictureArt art = sq::ArtFor(face_.file, ratio);
  // Pixel for pixel only: a picture scaled to the ratio is decoded whole.
  const bool jpeg = art.file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
  if (std::abs(ratio - art.factor) > 1e-6 || !jpeg) return false;
  QPainter painter(this);
  try {
    sq::DrawJpegRows(painter, art.file, sq::Zoom() / art.factor, QRectF(area));
  } catch (...) {
    // As a face that cannot be decoded: nothing (more) is drawn.
  }
  return true;
}

void Picture::paintEvent(QPaintEvent* event) {
  if (drawnFromBytes_ && face_.waiting() && paintFromBytes(event->rect())) return;
  // Decoded now if it waited; read again for another zoom or screen. One
  // that cannot be read now (a file gone since) leaves the face as it was.
  bringUpToRatio(face_);
  if (face_.image.isNull()) return;
  const QImage& image = face_.image;
  QPainter painter(this);
  if (qFuzzyCompare(sq::Zoom(), 1.0) && qFuzzyCompare(image.devicePixelRatio(), 1.0)) {
    painter.drawImage(QPoint(0, 0), image);  // the described size, pixel for pixel
    return;
  }
  // Layout size times zoom: at the picture's own ratio one image pixel to
  // one device pixel, which the painter copies unfiltered (the smooth hint
  // would send even that through its slow filtering path); a 1x picture
  // without companion is enlarged smoothly.
  const double scale = sq::Zoom() / image.devicePixelRatio();
  if (!qFuzzyCompare(image.devicePixelRatio(), pictureRatio()))
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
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
