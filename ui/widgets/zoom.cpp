/*
 * Converts between layout and widget pixels at one zoom factor shared by all windows, and keeps
 * the layout numbers on the controls themselves as dynamic properties. The placing and font calls
 * record the layout value, then apply it scaled. SetZoom changes only the factor, so windows keep
 * their old look until PlaceAgain reads the records back. Since it scales from those and not from
 * the current geometry, repeated zoom changes add up no rounding error.
 */
#include "ui/widgets/zoom.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace sq {
namespace {

double g_zoom = 1.0;

// Where the layout values live on a control.
constexpr char kLayoutRect[] = "sqLayoutRect";
constexpr char kLayoutPos[] = "sqLayoutPos";  // placed by position only
constexpr char kLayoutFont[] = "sqLayoutFontPixels";
constexpr char kLayoutFixed[] = "sqLayoutFixedSize";

int Scale(int value) { return static_cast<int>(std::lround(value * g_zoom)); }

void PlaceNow(QWidget* control) {
  const QVariant rect = control->property(kLayoutRect);
  const QVariant pos = control->property(kLayoutPos);
  if (rect.isValid()) {
    control->setGeometry(Zoomed(rect.toRect()));
  } else if (pos.isValid()) {
    // The label's size follows its text and font, so it is measured anew here, not scaled.
    if (auto* label = qobject_cast<QLabel*>(control)) label->adjustSize();
    control->move(Zoomed(pos.toPoint()));
  }
}

}  // namespace

int FittingZoom(int percent, const QSize& layout, const QSize& room) {
  int fitting = kZoomSteps[0];
  // The steps ascend, so the last one that passes is the largest. A width of 333 at 125 gives
  // (41625 + 50) / 100 = 416.
  for (int step : kZoomSteps) {
    const auto scaled = [step](int length) { return (length * step + 50) / 100; };
    if (step <= percent && scaled(layout.width()) <= room.width() &&
        scaled(layout.height()) <= room.height())
      fitting = step;
  }
  return fitting;
}

double Zoom() { return g_zoom; }
void SetZoom(double zoom) { g_zoom = zoom; }

int Zoomed(int length) { return Scale(length); }
QPoint Zoomed(const QPoint& point) { return {Scale(point.x()), Scale(point.y())}; }
// At zoom 1.25, neighbours of width 1 at x 1 and 2 get the edges 1, 3 and 4. Rounding the width by
// itself would make the first end at 2 and leave a gap.
QRect Zoomed(const QRect& rect) {
  const int left = Scale(rect.x()), top = Scale(rect.y());
  return {left, top, Scale(rect.x() + rect.width()) - left, Scale(rect.y() + rect.height()) - top};
}
QSize Zoomed(const QSize& size) { return {Scale(size.width()), Scale(size.height())}; }
// A cast would turn -0.8 (point -1 at zoom 1.25) into 0, inside the layout; floor keeps it at -1.
QPoint Unzoomed(const QPoint& point) {
  return {static_cast<int>(std::floor(point.x() / g_zoom)),
          static_cast<int>(std::floor(point.y() / g_zoom))};
}

void Place(QWidget* control, const QRect& layout) {
  // An invalid QVariant removes the property, so a control has either a rectangle or a bare
  // position on record.
  control->setProperty(kLayoutPos, QVariant());
  control->setProperty(kLayoutRect, layout);
  control->setGeometry(Zoomed(layout));
}

void Place(QWidget* control, int left, int top, int width, int height) {
  Place(control, QRect(left, top, width, height));
}

void MoveTo(QWidget* control, const QPoint& layout) {
  const QVariant rect = control->property(kLayoutRect);
  if (rect.isValid()) {
    Place(control, QRect(layout, rect.toRect().size()));
    return;
  }
  control->setProperty(kLayoutPos, layout);
  control->move(Zoomed(layout));
}

QRect LayoutRect(const QWidget* control) {
  const QVariant rect = control->property(kLayoutRect);
  if (rect.isValid()) return rect.toRect();
  const QRect shown = control->geometry();
  const QPoint topLeft = Unzoomed(shown.topLeft());
  return {topLeft, QSize(static_cast<int>(std::lround(shown.width() / g_zoom)),
                         static_cast<int>(std::lround(shown.height() / g_zoom)))};
}

void SetLayoutFont(QWidget* control, QFont font, int layoutPixels) {
  control->setProperty(kLayoutFont, layoutPixels);
  font.setPixelSize(Scale(layoutPixels));
  control->setFont(font);
}

void SetLayoutFixedSize(QWidget* window, const QSize& layout) {
  window->setProperty(kLayoutFixed, layout);
  window->setFixedSize(Zoomed(layout));
}

// An invalid size (-1 by -1) when none was set.
QSize LayoutFixedSize(const QWidget* window) { return window->property(kLayoutFixed).toSize(); }

void PlaceAgain(QWidget* window) {
  const QVariant fixed = window->property(kLayoutFixed);
  if (fixed.isValid()) window->setFixedSize(Zoomed(fixed.toSize()));
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) {
    if (control->window() != window) continue;  // a dialog places its own
    const QVariant pixels = control->property(kLayoutFont);
    if (pixels.isValid()) SetLayoutFont(control, control->font(), pixels.toInt());
  }
  // Fonts first: a label placed by position fits its text in its new font.
  for (QWidget* control : controls) {
    if (control->window() == window) PlaceNow(control);
  }
}

}  // namespace sq
