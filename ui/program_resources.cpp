/*
 * Registers the compiled-in resources once and builds the window icon from them, leaving out sizes
 * whose file does not exist.
 */
#include "ui/program_resources.h"

#include <QFile>

void InitSquarrelResources() {
#ifdef SQUARREL_HAS_RESOURCES
  static const bool done = [] {
    Q_INIT_RESOURCE(squarrel);
    return true;
  }();
  (void)done;
#endif
}

QIcon ProgramIcon() {
  InitSquarrelResources();
  QIcon icon;
  for (int size : {32, 48, 64, 128, 256}) {
    const QString path = QStringLiteral(":/icon/squarrel_%1.png").arg(size);
    if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
  }
  return icon;
}
