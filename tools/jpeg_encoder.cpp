/*
 * Converts an image to RGB and compresses it in memory with TurboJPEG; a failure becomes a
 * std::runtime_error.
 */
#include "jpeg_encoder.h"

#include <turbojpeg.h>

#include <stdexcept>
#include <string>

QByteArray EncodeJpeg(const QImage& image, int quality) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  tjhandle handle = tjInitCompress();
  if (!handle) throw std::runtime_error(std::string("TurboJPEG: ") + tjGetErrorStr2(nullptr));
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Rows of a QImage are padded to four bytes, so the pitch is bytesPerLine: 628 for a width of
  // 209, not 627.
  const int rc = tjCompress2(handle, rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()),
                             rgb.height(), TJPF_RGB, &out, &size, TJSAMP_444, quality,
                             TJFLAG_ACCURATEDCT);
  if (rc != 0) {
    // The text lives in the handle, so copy it before tjDestroy.
    const std::string error = tjGetErrorStr2(handle);
    tjFree(out);
    tjDestroy(handle);
    throw std::runtime_error("TurboJPEG: " + error);
  }
  QByteArray data(reinterpret_cast<const char*>(out), qsizetype(size));
  tjFree(out);
  tjDestroy(handle);
  return data;
}
