#include "ui/widgets/screen_cursors.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <map>
#include <stdexcept>

#include "ui/platform/picture_by_ratio.h"
#include "ui/platform/program_resources.h"
#include <cmath>

namespace sq {
namespace {

std::map<int, QCursor>& Registry() {
  static std::map<int, QCursor> registry;
  return registry;
}

// The cursors hold pixmaps, which must go before the application does.
void ClearRegistry() { Registry().clear(); }

// Device pixels per layout pixel of the installed cursors.
double g_ratio = 1.0;

struct CursorResource {
  int number;
  const char* path;
};

constexpr CursorResource kCursors[] = {
    {crLevo, ":/cursors/levo.png"},   {crDesno, ":/cursors/desno.png"},
    {crGore, ":/cursors/gore.png"},   {crDole, ":/cursors/dole.png"},
    {crShowCursor, ":/cursors/showcursor.png"},
};

}  // namespace

QPoint CursorHotSpot(const QImage& picture) {
  const QStringList parts = picture.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
  if (parts.size() != 2) return {0, 0};
  bool okX = false, okY = false;
  const int x = parts[0].trimmed().toInt(&okX);
  const int y = parts[1].trimmed().toInt(&okY);
  if (!okX || !okY) return {0, 0};
  return {x, y};
}

namespace {

// The cursor's picture at the ratio and its hot spot there, in device
// pixels as the X server takes both. Above ratio 1 only the @2x companion is
// read, with the hot spot written in it (twice the 1x one), scaled to the
// ratio; the 1x picture is read only when that text is missing.
QImage CursorPicture(const CursorResource& resource, QPoint* hot) {
  const QString path = QString::fromLatin1(resource.path);
  const auto scaled = [hot](QPoint spot, double factor) {
    *hot = {static_cast<int>(std::lround(spot.x() * factor)),
            static_cast<int>(std::lround(spot.y() * factor))};
  };
  if (g_ratio > 1.0 + 1e-6) {
    QImage picture = LoadPictureAt(path, g_ratio);
    // Read from the companion when the ratio was set on it (the 1x file
    // when there is none).
    const bool fromCompanion = picture.devicePixelRatio() > 1.0 + 1e-6;
    if (fromCompanion && !picture.text(QStringLiteral("HotSpot")).isEmpty()) {
      scaled(CursorHotSpot(picture), g_ratio / 2.0);
    } else {
      scaled(CursorHotSpot(fromCompanion ? ReadPng(path) : picture), g_ratio);
    }
    picture.setDevicePixelRatio(1.0);
    return picture;
  }
  QImage picture = ReadPng(path);
  if (picture.isNull()) {
    throw std::runtime_error(QStringLiteral("Cannot load cursor \"%1\"").arg(path).toStdString());
  }
  scaled(CursorHotSpot(picture), g_ratio);
  return picture;
}

// The white of the picture in `colour`; black, the outline, and the
// transparent parts stay.
QImage Tinted(const QImage& picture, const QColor& colour) {
  QImage tinted = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < tinted.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(tinted.scanLine(y));
    for (int x = 0; x < tinted.width(); ++x) {
      if (qAlpha(row[x]) != 0 && qRed(row[x]) > 128 && qGreen(row[x]) > 128 && qBlue(row[x]) > 128)
        row[x] = qRgba(colour.red(), colour.green(), colour.blue(), qAlpha(row[x]));
    }
  }
  return tinted;
}

}  // namespace

void TintDirectionCursors(const QColor& colour) {
  for (const CursorResource& resource : kCursors) {
    if (resource.number == crShowCursor) continue;
    QPoint hot;
    QImage picture = CursorPicture(resource, &hot);
    if (colour.isValid()) picture = Tinted(picture, colour);
    Registry().insert_or_assign(resource.number,
                                QCursor(QPixmap::fromImage(picture), hot.x(), hot.y()));
  }
}

void InstallScreenCursors(double ratio) {
  g_ratio = ratio;
  static const bool clearAtExit = [] {
    qAddPostRoutine(ClearRegistry);
    return true;
  }();
  (void)clearAtExit;
  for (const CursorResource& resource : kCursors) {
    QPoint hot;
    const QImage picture = CursorPicture(resource, &hot);
    Registry().insert_or_assign(resource.number,
                                QCursor(QPixmap::fromImage(picture), hot.x(), hot.y()));
  }
}

const QCursor* ScreenCursor(int number) {
  const auto found = Registry().find(number);
  return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace sq
