// The screen cursors by number: 5 "LEVO", 6 "DESNO", 7 "GORE", 8 "DOLE",
// 9 "SHOWCURSOR", built from the program's cursor resources.
#pragma once

#include <QColor>
#include <QCursor>

namespace sq {

enum ScreenCursorNumber {
  crDefault = 0,
  crLevo = 5,
  crDesno = 6,
  crGore = 7,
  crDole = 8,
  crShowCursor = 9,
};

// The side a click draws, by the boxes' direction cursor (side codes 1..4);
// 0 for any other cursor.
constexpr int SideOfCursor(int cursor) {
  switch (cursor) {
    case crLevo: return 1;
    case crGore: return 2;
    case crDesno: return 3;
    case crDole: return 4;
    default: return 0;
  }
}

// Loads the five cursor pictures with their hot spots and installs them in
// the order 5..9, drawn for `ratio` device pixels per layout pixel (the
// zoom times the screen's ratio: the @2x art above 1). Throws naming the
// resource that cannot be loaded.
void InstallScreenCursors(double ratio = 1.0);

// Installs the four direction cursors (5..8) again, at the installed ratio, with their white parts
// in `colour`, or as they are drawn when `colour` is invalid; controls that
// show them take the change at applyCursor(). Throws like the installing.
void TintDirectionCursors(const QColor& colour);

// The installed cursor, or null while the number has none.
const QCursor* ScreenCursor(int number);

// The hot spot written in a cursor picture's "HotSpot" text ("x,y");
// (0, 0) when there is none.
QPoint CursorHotSpot(const QImage& picture);

}  // namespace sq
