// Reading the committed files of the source tree.
#pragma once

#include <QByteArray>
#include <QString>

// SQUARREL_SOURCE_DIR + "/" + relPath.
QString SourcePath(const QString& relPath);

// The file's bytes; an empty array when it cannot be read.
QByteArray ReadSourceFile(const QString& relPath);
