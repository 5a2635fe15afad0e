#include "ui/platform/picture_by_ratio.h"

#include <QFile>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "ui/platform/jpeg_loader.h"
#include "ui/platform/program_resources.h"

namespace sq {
namespace {

std::function<void(const QString&)>& ReadWatcher() {
  static std::function<void(const QString&)> watcher;
  return watcher;
}

QImage ReadPicture(const QString& path) {
  if (ReadWatcher()) ReadWatcher()(path);
  if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) return LoadJpeg(path);
  QImage picture = ReadPng(path);
  if (picture.isNull()) {
    throw std::runtime_error(QStringLiteral("Cannot load picture \"%1\"").arg(path).toStdString());
  }
  return picture;
}

// The companion drawn at `factor`, when there is one, at the ratio asked.
QImage FromCompanion(const QString& path, int factor, double ratio) {
  const QString companion = CompanionPath(path, factor);
  if (!QFile::exists(companion)) return {};
  QImage picture = ReadPicture(companion);
  if (std::abs(ratio - factor) > 1e-6) {
    // Smooth scaling wants full colour (the cursors are one-bit pictures).
    if (picture.depth() < 32) {
      picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32);
    }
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
  if (dot <= slash) dot = path.size();
  return path.left(dot) + QStringLiteral("@%1x").arg(factor) + path.mid(dot);
}

QImage LoadPictureAt(const QString& path, double ratio) {
  if (ratio > 2.0 + 1e-6) {
    QImage picture = FromCompanion(path, 3, ratio);
    if (!picture.isNull()) return picture;
  }
  if (ratio > 1.0 + 1e-6) {
    QImage picture = FromCompanion(path, 2, ratio);
    if (!picture.isNull()) return picture;
  }
  return ReadPicture(path);
}

}  // namespace sq
