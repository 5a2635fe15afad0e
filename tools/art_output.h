// Where the generator writes: one output root, paths relative to it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class ArtOutput {
 public:
  explicit ArtOutput(QString root);

  // Each writer creates the folders it needs and throws std::runtime_error
  // naming the file when a write fails.
  void jpeg(const QString& relPath, const QImage& image);
  void png(const QString& relPath, const QImage& image);
  void bytes(const QString& relPath, const QByteArray& data);

  // Files written under ui/resources/, relative to that folder, sorted.
  QStringList resourceFiles() const;

 private:
  QString root_;
  QStringList resources_;
  void remember(const QString& relPath);
};

// The resource folder that squarrel.qrc lists.
inline const QString kResourceDir = QStringLiteral("ui/resources/");
