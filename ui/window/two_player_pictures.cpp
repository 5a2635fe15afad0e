#include "ui/window/two_player_pictures.h"

#include <QPainter>
#include <cmath>

#include "ui/platform/installed_font.h"

namespace sq {
namespace {

constexpr int kWidth = 324;  // the picture area of the message dialog
constexpr int kHeight = 136;

QFont MessageFont(int pixelSize) {
  QFont font;
  font.setFamilies(InstalledFamilies({"DejaVu Sans", "Liberation Sans", "sans-serif"}));
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

QImage TwoPlayerMessage(const QImage& mark, const QColor& colour, const QString& headline,
                        const QString& detail, double ratio) {
  QImage image(static_cast<int>(std::lround(kWidth * ratio)),
               static_cast<int>(std::lround(kHeight * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  QPainter painter(&image);
  // The mark of the score row, doubled without smoothing: the same picture
  // (at a ratio above 1 drawn from its sharper art).
  painter.drawImage(QRect(14, 28, 80, 80), mark);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(colour);
  const QRect text(106, 10, kWidth - 106 - 8, kHeight - 20);
  painter.setFont(MessageFont(28));
  const QRect top(text.left(), text.top(), text.width(), text.height() / 2);
  painter.drawText(top, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, headline);
  painter.setFont(MessageFont(22));
  const QRect bottom(text.left(), top.bottom() + 6, text.width(), text.height() / 2 - 6);
  painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, detail);
  return image;
}

}  // namespace sq
