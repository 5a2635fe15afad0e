// The program's zoom: every window is laid out in layout ("design") pixels,
// today's numbers, and shown at `Zoom()` times that size. All placing goes
// through these helpers, which remember the layout geometry on the control
// so that a change of zoom can place everything again.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace sq {

// The zoom steps in percent; the first is the described size.
inline constexpr int kZoomSteps[] = {100, 125, 150, 175, 200};

// The largest step up to `percent` at which a window of `layout` size fits
// in `room`; the first step when none does.
int FittingZoom(int percent, const QSize& layout, const QSize& room);

// The zoom of every window, 1.0 (100 %) to 2.0.
double Zoom();
void SetZoom(double zoom);

// Layout pixels to widget pixels at the current zoom. Edges are rounded
// each on its own, so controls that touch in the layout touch when zoomed.
int Zoomed(int length);
QPoint Zoomed(const QPoint& point);
QRect Zoomed(const QRect& rect);
QSize Zoomed(const QSize& size);
// Widget pixels back to layout pixels (rounded down).
QPoint Unzoomed(const QPoint& point);

// Places the control at its layout rectangle and remembers it.
void Place(QWidget* control, const QRect& layout);
void Place(QWidget* control, int left, int top, int width, int height);
// Moves a control to a layout position, keeping its layout size; a control
// placed only by its position (a label that fits its text) keeps its size.
void MoveTo(QWidget* control, const QPoint& layout);
// The layout rectangle the control was placed at (its geometry unzoomed
// when it never was).
QRect LayoutRect(const QWidget* control);
// The font at a layout pixel size, kept for a change of zoom.
void SetLayoutFont(QWidget* control, QFont font, int layoutPixels);
// The window's fixed size in layout pixels.
void SetLayoutFixedSize(QWidget* window, const QSize& layout);
QSize LayoutFixedSize(const QWidget* window);

// Places the window's controls again at the current zoom: geometries,
// fonts and the fixed size remembered above; labels placed by position fit
// their text again.
void PlaceAgain(QWidget* window);

}  // namespace sq
