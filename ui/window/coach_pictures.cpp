/*
 * Draws on a converted copy, so the caller's picture stays unchanged; the black strip goes down
 * before the text, which would otherwise be covered.
 */
#include "ui/window/coach_pictures.h"

#include <QPainter>

#include "ui/platform/installed_font.h"

namespace sq {

QImage CoachedEnd(const QImage& picture) {
  // QPainter cannot draw on indexed images, so the copy is made 32-bit first.
  QImage image = picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image);
  QFont font;
  font.setFamilies(InstalledFamilies({"DejaVu Sans", "Liberation Sans", "sans-serif"}));
  font.setBold(true);
  font.setPixelSize(16);
  painter.setFont(font);
  // In layout pixels: the painter follows the picture's device pixel ratio.
  const QSizeF size = image.deviceIndependentSize();
  // At a height of 200 the strip runs from 176 to 198, leaving 2 pixels below.
  const QRectF foot(0, size.height() - 24, size.width(), 22);
  painter.fillRect(foot, Qt::black);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QColor(0x30, 0xd8, 0xff));
  painter.drawText(foot, Qt::AlignCenter, QStringLiteral("Coached"));
  return image;
}

}  // namespace sq
