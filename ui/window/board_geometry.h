// Where the board's boxes lie in the main window, in layout pixels.
#pragma once

#include <QPoint>

#include "ui/widgets/zoom.h"

namespace sq {

constexpr int kBoardLeft = 8, kBoardTop = 48, kBoxPixels = 40;

// The middle of box (x, y) in window pixels, at the zoom.
inline QPoint BoxCentre(int x, int y) {
  return Zoomed(QPoint(kBoardLeft + kBoxPixels * x + kBoxPixels / 2,
                       kBoardTop + kBoxPixels * y + kBoxPixels / 2));
}

}  // namespace sq
