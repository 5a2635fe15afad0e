/*
 * Turns finished pictures and raw bytes into files under one root and keeps a list of those that
 * belong to the resource folder. jpeg() and png() encode in memory, derive the file name from the
 * picture's pixel ratio and hand over to bytes(), which writes and then records the path.
 * resourceFiles() reports just what has been written so far, so a resource list has to be made
 * after the pictures.
 */
#include "art_output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <stdexcept>

#include "jpeg_encoder.h"

namespace {
constexpr int kJpegQuality = 92;  // high enough that 2-pixel lines stay crisp

int ScaleOf(const QImage& image) { return qRound(image.devicePixelRatio()); }
}  // namespace

QString ScaledName(const QString& relPath, int scale) {
  if (scale == 1) return relPath;
  const QString suffix = QString("@%1x").arg(scale);
  const qsizetype dot = relPath.lastIndexOf('.');
  // A dot inside a folder name is no extension: "a.b/c" at 2 becomes "a.b/c@2x".
  if (dot <= relPath.lastIndexOf('/')) return relPath + suffix;
  return relPath.left(dot) + suffix + relPath.mid(dot);
}

ArtOutput::ArtOutput(QString root) : root_(std::move(root)) {}

void ArtOutput::jpeg(const QString& relPath, const QImage& image) {
  bytes(ScaledName(relPath, ScaleOf(image)), EncodeJpeg(image, kJpegQuality));
}

void ArtOutput::png(const QString& relPath, const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  for (const QString& key : image.textKeys()) writer.setText(key, image.text(key));
  // Encoding into memory first means a failure here throws before bytes() creates or truncates a
  // file.
  if (!writer.write(image))
    throw std::runtime_error("cannot encode " + relPath.toStdString() + ": " +
                             writer.errorString().toStdString());
  bytes(ScaledName(relPath, ScaleOf(image)), data);
}

void ArtOutput::bytes(const QString& relPath, const QByteArray& data) {
  const QString path = root_ + "/" + relPath;
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    throw std::runtime_error("cannot create the folder of " + path.toStdString());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
    throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                             file.errorString().toStdString());
  remember(relPath);
}

void ArtOutput::remember(const QString& relPath) {
  // The .qrc lists lie in the same folder but must not list themselves.
  if (relPath.startsWith(kResourceDir) && !relPath.endsWith(".qrc")) {
    const QString inside = relPath.mid(kResourceDir.size());
    if (!resources_.contains(inside)) resources_.append(inside);
  }
}

QStringList ArtOutput::resourceFiles() const {
  // Sorting a copy makes the result independent of the order of writing.
  QStringList sorted = resources_;
  sorted.sort();
  return sorted;
}
