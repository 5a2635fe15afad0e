#include "ui/window/coach_pictures.h"

#include <QPainter>

#include "ui/platform/installed_font.h"

namespace sq {

QImage CoachedEnd(const QImage& picture) {
  QImage image = picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image);
  QFont font;
  font.setFamilies(InstalledFamilies({"DejaVu Sans", "Liberation Sans", "sans-serif"}));
  font.setBold(true);
  font.setPixelSize(16);
  painter.setFont(font);
  const QRect foot(0, image.height() - 24, image.width(), 22);
  painter.fillRect(foot, Qt::black);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QColor(0x30, 0xd8, 0xff));
  painter.drawText(foot, Qt::AlignCenter, QStringLiteral("Coached"));
  return image;
}

}  // namespace sq
