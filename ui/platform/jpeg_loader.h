// The one JPEG loader of the program, on libjpeg-turbo's libjpeg API: whole
// pictures, or rows in order for a picture drawn straight from its bytes.
// Nothing is cached: every call reads and decodes again.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace sq {

// Decodes JPEG bytes to 24-bit RGB; `name` names the source in the error
// text. Throws std::runtime_error with libjpeg's own message.
QImage DecodeJpeg(const QByteArray& bytes, const QString& name);

// The bytes of a picture file; a compiled-in one (":/") stored uncompressed
// is not copied but used where it lies in the program. Throws
// std::runtime_error naming the file when it cannot be read.
QByteArray ReadPictureBytes(const QString& path);

// Reads and decodes a picture file (or a ":/" resource).
// Throws std::runtime_error naming the file when it cannot.
QImage LoadJpeg(const QString& path);
QImage LoadJpeg(const std::string& path);

// Decodes a JPEG a few rows at a time, top to bottom, so that a large picture
// can be drawn without ever holding all of its pixels. The bytes must outlive
// the reader (a compiled-in resource does). Errors throw as DecodeJpeg does.
class JpegRows {
 public:
  JpegRows(const QByteArray& bytes, const QString& name);
  ~JpegRows();
  JpegRows(const JpegRows&) = delete;
  JpegRows& operator=(const JpegRows&) = delete;

  QSize size() const;
  // The next row to be read (0 at the start).
  int nextRow() const;
  // Skips rows up to `row` (no further than the last).
  void skipTo(int row);
  // Reads up to `into`'s height of rows into it (a 24-bit RGB image as wide
  // as the picture); returns how many were read, 0 after the last.
  int read(QImage& into);

 private:
  struct Decoder;
  std::unique_ptr<Decoder> d_;
};

}  // namespace sq
