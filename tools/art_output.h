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
  // naming the file when a write fails. A picture drawn at a device pixel
  // ratio above 1 goes to its companion: "new.jpg" at 2 is "new@2x.jpg".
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

// "a/b.jpg" at scale 2 is "a/b@2x.jpg" (Qt's name for a picture of twice the
// density); at scale 1 the name stays.
QString ScaledName(const QString& relPath, int scale);

// The resource folder that the .qrc lists name.
inline const QString kResourceDir = QStringLiteral("ui/resources/");
