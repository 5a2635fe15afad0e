#include "ui/platform/jpeg_loader.h"

// clang-format off
#include <cstdio>  // jpeglib.h wants FILE and size_t first
#include <jpeglib.h>
// clang-format on

#include <QFile>
#include <QResource>
#include <algorithm>
#include <csetjmp>
#include <stdexcept>

namespace sq {
namespace {

[[noreturn]] void Fail(const QString& name, const QString& reason) {
  throw std::runtime_error(
      QStringLiteral("Cannot load picture \"%1\": %2").arg(name, reason).toStdString());
}

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the setjmp of the call that went into libjpeg, which
// throws from there (no C++ exception travels through the C library).
struct ErrorJump {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer is this object's
  std::jmp_buf jump;
};

void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }

// Warnings (a truncated file, say) still give a usable picture, as before.
void Quiet(j_common_ptr) {}

}  // namespace

struct JpegRows::Decoder {
  jpeg_decompress_struct info{};
  ErrorJump error{};
  QString name;
  bool created = false;

  ~Decoder() {
    if (created) jpeg_destroy_decompress(&info);
  }
  [[noreturn]] void FailWithLibjpegsMessage() {
    char text[JMSG_LENGTH_MAX] = {};
    (*info.err->format_message)(reinterpret_cast<j_common_ptr>(&info), text);
    Fail(name, QString::fromLocal8Bit(text));
  }
};

// Every function that calls into libjpeg sets its own jump target first; the
// locals it keeps across the calls are plain values, never used after a jump.
JpegRows::JpegRows(const QByteArray& bytes, const QString& name) : d_(std::make_unique<Decoder>()) {
  d_->name = name;
  d_->info.err = jpeg_std_error(&d_->error.manager);
  d_->error.manager.error_exit = JumpOut;
  d_->error.manager.output_message = Quiet;
  if (setjmp(d_->error.jump)) d_->FailWithLibjpegsMessage();
  jpeg_create_decompress(&d_->info);
  d_->created = true;
  jpeg_mem_src(&d_->info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&d_->info, TRUE);
  // Three bytes a pixel, as the JPEG holds them: a quarter less memory than
  // 32-bit pixels, and the painter draws them onto the window as fast.
  d_->info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d_->info);
}

JpegRows::~JpegRows() = default;

QSize JpegRows::size() const {
  return {static_cast<int>(d_->info.output_width), static_cast<int>(d_->info.output_height)};
}

int JpegRows::nextRow() const { return static_cast<int>(d_->info.output_scanline); }

void JpegRows::skipTo(int row) {
  const int count = std::min(row, size().height()) - nextRow();
  if (count <= 0) return;
  if (setjmp(d_->error.jump)) d_->FailWithLibjpegsMessage();
  jpeg_skip_scanlines(&d_->info, static_cast<JDIMENSION>(count));
}

int JpegRows::read(QImage& into) {
  const int wanted = std::min(into.height(), size().height() - nextRow());
  if (wanted <= 0) return 0;
  if (into.format() != QImage::Format_RGB888 || into.width() != size().width()) {
    Fail(d_->name, QStringLiteral("rows read into a picture of another width or format"));
  }
  const int first = nextRow();
  if (setjmp(d_->error.jump)) d_->FailWithLibjpegsMessage();
  while (nextRow() - first < wanted) {
    JSAMPROW row = into.scanLine(nextRow() - first);
    jpeg_read_scanlines(&d_->info, &row, 1);
  }
  return wanted;
}

QImage DecodeJpeg(const QByteArray& bytes, const QString& name) {
  JpegRows rows(bytes, name);
  QImage image(rows.size(), QImage::Format_RGB888);
  if (image.isNull()) Fail(name, QStringLiteral("out of memory"));
  rows.read(image);
  return image;
}

QByteArray ReadPictureBytes(const QString& path) {
  // A compiled-in picture stored uncompressed is used where it lies.
  if (path.startsWith(QLatin1String(":/"))) {
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
      return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                     static_cast<qsizetype>(resource.size()));
    }
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString());
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) Fail(path, file.errorString());
  return bytes;
}

QImage LoadJpeg(const QString& path) { return DecodeJpeg(ReadPictureBytes(path), path); }

QImage LoadJpeg(const std::string& path) { return LoadJpeg(QString::fromStdString(path)); }

}  // namespace sq
