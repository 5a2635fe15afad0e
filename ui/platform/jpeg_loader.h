// The one JPEG loader of the program, on libjpeg-turbo's TurboJPEG API.
// Nothing is cached: every call reads and decodes again.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace sq {

// Decodes JPEG bytes; `name` names the source in the error text.
// Throws std::runtime_error with libjpeg-turbo's own message.
QImage DecodeJpeg(const QByteArray& bytes, const QString& name);

// Reads and decodes a picture file (or a ":/" resource).
// Throws std::runtime_error naming the file when it cannot.
QImage LoadJpeg(const QString& path);
QImage LoadJpeg(const std::string& path);

}  // namespace sq
