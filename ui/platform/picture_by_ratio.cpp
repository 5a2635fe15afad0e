/*
 * Loads a picture file for a screen's pixel ratio. LoadPictureAt asks ArtFor which file to open,
 * then returns that file as read or has FromArt scale it and set its ratio. Both ways go through
 * ReadPicture, which tells the shared watcher of the path before decoding starts.
 */
#include "ui/platform/picture_by_ratio.h"

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "ui/platform/jpeg_loader.h"
#include "ui/platform/program_resources.h"

namespace sq {
namespace {

// Built at the first call, so the order of static initialisation does not matter.
std::function<void(const QString&)>& ReadWatcher() {
  static std::function<void(const QString&)> watcher;
  return watcher;
}

QImage ReadPicture(const QString& path) {
  NotePictureRead(path);
  if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return LoadJpeg(path);
  QImage picture = ReadPng(path);
  if (picture.isNull()) {
    throw std::runtime_error(QStringLiteral("Cannot load picture \"%1\"").arg(path).toStdString());
  }
  return picture;
}

// The art drawn at `factor`, read and brought to the ratio asked.
QImage FromArt(const QString& file, int factor, double ratio) {
  QImage picture = ReadPicture(file);
  if (std::abs(ratio - factor) > 1e-6) {
    // Smooth scaling wants full colour (the cursors are one-bit pictures).
    if (picture.depth() < 32) {
      picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32);
    }
    // A 65-pixel-wide @2x picture at ratio 1.5 becomes lround(48.75) = 49 pixels wide.
    const int width = static_cast<int>(std::lround(picture.width() * ratio / factor));
    const int height = static_cast<int>(std::lround(picture.height() * ratio / factor));
    picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace

void WatchPictureReads(std::function<void(const QString& path)> watcher) {
  ReadWatcher() = std::move(watcher);
}

QString CompanionPath(const QString& path, int factor) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  // A dot in a folder name is no extension: "art.v2/board" gives "art.v2/board@2x".
  if (dot <= slash) dot = path.size();
  return path.left(dot) + QStringLiteral("@%1x").arg(factor) + path.mid(dot);
}

PictureArt ArtFor(const QString& path, double ratio) {
  for (int factor : {3, 2}) {
    // Factor 3 needs a ratio above 2, factor 2 one above 1. The margin keeps 2.0000001 on the @2x
    // art; 2.5 without an @3x file falls back to @2x, enlarged by 1.25.
    if (ratio > factor - 1 + 1e-6) {
      const QString companion = CompanionPath(path, factor);
      if (QFile::exists(companion)) return {companion, factor};
    }
  }
  return {path, 1};
}

void NotePictureRead(const QString& path) {
  if (ReadWatcher()) ReadWatcher()(path);
}

QImage LoadPictureAt(const QString& path, double ratio) {
  const PictureArt art = ArtFor(path, ratio);
  if (art.factor == 1) return ReadPicture(path);
  return FromArt(art.file, art.factor, ratio);
}

}  // namespace sq
