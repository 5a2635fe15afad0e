// Pictures at a device pixel ratio. Every picture file may have a companion
// drawn at twice the size, "<name>@2x.<ext>" beside it (Qt's naming); a ratio
// above 1 takes the companion, a ratio of 1 or less never opens it.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace sq {

// The companion of `path` for `factor` (2 gives "<base>@2x.<ext>").
QString CompanionPath(const QString& path, int factor);

// The file drawn for `ratio` and the ratio it is drawn at: the @3x or @2x
// companion (factor 3 or 2) as LoadPictureAt chooses it, else the file
// itself (factor 1).
struct PictureArt {
  QString file;
  int factor = 1;
};
PictureArt ArtFor(const QString& path, double ratio);

// The picture for drawing at `ratio` device pixels per layout pixel, its
// devicePixelRatio set so that its layout size is the 1x picture's:
//   ratio <= 1: the file itself, ratio 1;
//   ratio > 1: the @2x companion (@3x above 2 when there is one), scaled
//              smoothly to round(layout size x ratio) when the ratio is not
//              its own; the file itself at ratio 1 when no companion exists.
// JPEG files go through the program's JPEG loader, PNG files are read as PNG.
// Throws std::runtime_error naming the file when none can be read.
QImage LoadPictureAt(const QString& path, double ratio);

// Called with the path of every picture file read from here on (the tests
// of the start-up watch what it reads); an empty function stops it.
void WatchPictureReads(std::function<void(const QString& path)> watcher);
// Tells the watcher of a picture file read elsewhere (drawn from its bytes).
void NotePictureRead(const QString& path);

}  // namespace sq
