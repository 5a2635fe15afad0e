/*
 * Prefixes paths with a root fixed at compile time and reads whole files without newline
 * translation.
 */
#include "source_tree.h"

#include <QFile>

QString SourcePath(const QString& relPath) {
  return QStringLiteral(SQUARREL_SOURCE_DIR) + "/" + relPath;
}

QByteArray ReadSourceFile(const QString& relPath) {
  QFile file(SourcePath(relPath));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}
