#include "ui/platform/program_resources.h"

#include <QImageReader>
#include <QPixmap>

void InitSquarrelResources() {
#ifdef SQUARREL_HAS_RESOURCES
  static const bool done = [] {
    // The start's pictures of either scale and the rest (ui/CMakeLists.txt).
    Q_INIT_RESOURCE(squarrel_start);
    Q_INIT_RESOURCE(squarrel_start2x);
    Q_INIT_RESOURCE(squarrel);
    return true;
  }();
  (void)done;
#endif
}

QIcon ProgramIcon() {
  // One icon for every window, decoded once: each window hands its icon's
  // pixmaps to the window system, and a fresh QIcon would decode them again.
  // The large sizes are for the desktop's icon theme, not for the windows.
  static const QIcon* icon = [] {
    InitSquarrelResources();
    auto* built = new QIcon;
    for (int size : {32, 48, 64}) {
      const QImage image = ReadPng(QStringLiteral(":/icon/squarrel_%1.png").arg(size));
      if (!image.isNull()) built->addPixmap(QPixmap::fromImage(image));
    }
    return built;
  }();
  return *icon;
}

QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}
