// The hint button of the title bar: a light bulb, small like the close and
// minimise buttons beside it, lit brighter under the pointer.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "art_style.h"
#include "artgen.h"

namespace {

QImage Bulb(bool over) {
  QImage image = Canvas(30, 30, Qt::black);
  QPainter p(&image);
  Smooth(p);
  const QColor glass = over ? QColor(0xc8, 0xf4, 0xff) : QColor(0x30, 0xd8, 0xff);
  if (over) {
    QRadialGradient glow(QPointF(15, 12), 15);
    glow.setColorAt(0.5, QColor(0x30, 0xd8, 0xff, 120));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(15, 12), 15, 15);
  }
  // The glass: a disc narrowing into the neck.
  QPainterPath bulb;
  bulb.moveTo(11, 19);
  bulb.cubicTo(5, 14, 6, 3, 15, 3);
  bulb.cubicTo(24, 3, 25, 14, 19, 19);
  bulb.closeSubpath();
  QRadialGradient fill(QPointF(12, 8), 14);
  fill.setColorAt(0, QColor(255, 255, 255));
  fill.setColorAt(1, glass);
  p.setPen(QPen(glass.darker(220), 1.2));
  p.setBrush(fill);
  p.drawPath(bulb);
  // The screw base: three grey bands.
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kBevelMid);
  for (int band = 0; band < 3; ++band) p.drawRoundedRect(QRectF(11, 20 + band * 2.6, 8, 2), 1, 1);
  p.setBrush(palette::kBevelLight);
  p.drawEllipse(QRectF(13.5, 27.2, 3, 2));
  return image;
}

}  // namespace

void MakeCoachButton(ArtOutput& out) {
  out.jpeg(kResourceDir + "main/idea.jpg", Bulb(false));
  out.jpeg(kResourceDir + "main/idea_over.jpg", Bulb(true));
}
