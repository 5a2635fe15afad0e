#include "ui/widgets/picture_rows.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ui/platform/jpeg_loader.h"
#include "ui/platform/picture_by_ratio.h"

namespace sq {
namespace {

// Rows decoded and drawn at a time: 34 KiB for the start picture at scale 2.
constexpr int kStripRows = 16;

}  // namespace

void DrawJpegRows(QPainter& painter, const QString& file, double scale, const QRectF& area) {
  NotePictureRead(file);
  const QByteArray bytes = ReadPictureBytes(file);
  JpegRows rows(bytes, file);
  const int height = rows.size().height();
  // From a strip boundary, so that a strip's top lies on a whole row.
  const int topRow = static_cast<int>(std::floor(area.top() / scale));
  const int first = std::clamp(topRow / kStripRows * kStripRows, 0, height);
  const int end = std::clamp(static_cast<int>(std::ceil(area.bottom() / scale)) + 1, 0, height);
  rows.skipTo(first);
  QImage strip(rows.size().width(), kStripRows, QImage::Format_RGB888);
  if (strip.isNull()) throw std::runtime_error("Cannot draw picture: out of memory");
  while (rows.nextRow() < end) {
    const int top = rows.nextRow();
    const int count = rows.read(strip);
    if (count == 0) break;
    painter.drawImage(QRectF(0, top * scale, strip.width() * scale, count * scale), strip,
                      QRectF(0, 0, strip.width(), count));
  }
}

}  // namespace sq
