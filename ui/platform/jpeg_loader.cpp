#include "ui/platform/jpeg_loader.h"

#include <turbojpeg.h>

#include <QFile>
#include <memory>
#include <stdexcept>

namespace sq {
namespace {

struct TjCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjCloser>;

[[noreturn]] void Fail(const QString& name, const QString& reason) {
  throw std::runtime_error(
      QStringLiteral("Cannot load picture \"%1\": %2").arg(name, reason).toStdString());
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes, const QString& name) {
  TjHandle handle(tjInitDecompress());
  if (!handle) Fail(name, QString::fromUtf8(tjGetErrorStr2(nullptr)));
  auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto size = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling,
                          &colorspace) != 0) {
    Fail(name, QString::fromUtf8(tjGetErrorStr2(handle.get())));
  }
  // Three bytes a pixel, as the JPEG holds them: a quarter less memory than
  // 32-bit pixels (the decoded pictures are most of what the window holds),
  // and the painter draws them onto the window as fast.
  QImage image(width, height, QImage::Format_RGB888);
  if (image.isNull()) Fail(name, QStringLiteral("out of memory"));
  constexpr int kPixelFormat = TJPF_RGB;
  // A warning (for instance a truncated file) still gives a usable picture.
  if (tjDecompress2(handle.get(), data, size, image.bits(), width,
                    static_cast<int>(image.bytesPerLine()), height, kPixelFormat, 0) != 0 &&
      tjGetErrorCode(handle.get()) == TJERR_FATAL) {
    Fail(name, QString::fromUtf8(tjGetErrorStr2(handle.get())));
  }
  return image;
}

QImage LoadJpeg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) Fail(path, file.errorString());
  return DecodeJpeg(bytes, path);
}

QImage LoadJpeg(const std::string& path) { return LoadJpeg(QString::fromStdString(path)); }

}  // namespace sq
