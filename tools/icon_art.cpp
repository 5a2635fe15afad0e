// The program icon: two balls, grey and green, crossed by yellow lines, on a
// dark rounded tile. One design on a 256 grid, drawn at every size, and the
// same design as SVG.
#include <QPainter>
#include <QRadialGradient>

#include "art_style.h"
#include "artgen.h"

namespace {
struct Ball { double x, y, r; QColor light, dark; };
const Ball kBalls[] = {
    {96, 100, 64, QColor(0xf0, 0xf2, 0xf6), QColor(0x5a, 0x60, 0x6c)},   // grey
    {164, 160, 64, QColor(0xb8, 0xff, 0x90), QColor(0x12, 0x7a, 0x1c)},  // green
};
const double kLines[] = {84, 172};  // both directions, a # over the balls
const QColor kTile(0x0a, 0x0f, 0x1f);
const QColor kLineColour(0xff, 0xdc, 0x1a);

// `size` is the icon's size in 1x pixels; at a higher scale the picture has
// more pixels and the painter draws the same design into them.
QImage Icon(int size) {
  const int scale = ArtScale();
  QImage image(size * scale, size * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter p(&image);
  Smooth(p);
  p.scale(size / 256.0, size / 256.0);
  p.setPen(QPen(QColor(0x3a, 0x44, 0x60), 4));
  p.setBrush(kTile);
  p.drawRoundedRect(QRectF(6, 6, 244, 244), 40, 40);
  for (const Ball& b : kBalls) {
    QRadialGradient shade(QPointF(b.x - b.r * 0.35, b.y - b.r * 0.4), b.r * 1.3);
    shade.setColorAt(0, b.light);
    shade.setColorAt(1, b.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
  }
  // Thicker lines at small sizes so they survive the scaling.
  const double width = size <= 48 ? 18 : 14;
  p.setPen(QPen(kLineColour, width, Qt::SolidLine, Qt::RoundCap));
  for (double v : kLines) {
    p.drawLine(QPointF(30, v), QPointF(226, v));
    p.drawLine(QPointF(v, 30), QPointF(v, 226));
  }
  return image;
}

QByteArray Svg() {
  QString s;
  s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  s += "  <defs>\n";
  int n = 0;
  for (const Ball& b : kBalls) {
    s += QString("    <radialGradient id=\"ball%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" r=\"%4\">\n")
             .arg(n).arg(b.x - b.r * 0.35).arg(b.y - b.r * 0.4).arg(b.r * 1.3);
    s += QString("      <stop offset=\"0\" stop-color=\"%1\"/>\n").arg(b.light.name());
    s += QString("      <stop offset=\"1\" stop-color=\"%1\"/>\n").arg(b.dark.name());
    s += "    </radialGradient>\n";
    ++n;
  }
  s += "  </defs>\n";
  s += QString("  <rect x=\"6\" y=\"6\" width=\"244\" height=\"244\" rx=\"40\" fill=\"%1\" stroke=\"#3a4460\" stroke-width=\"4\"/>\n")
           .arg(kTile.name());
  n = 0;
  // A plain colour after the gradient for renderers without gradients.
  for (const Ball& b : kBalls) {
    const QColor plain((b.light.red() + b.dark.red()) / 2, (b.light.green() + b.dark.green()) / 2,
                       (b.light.blue() + b.dark.blue()) / 2);
    s += QString("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#ball%4) %5\"/>\n")
             .arg(b.x).arg(b.y).arg(b.r).arg(n++).arg(plain.name());
  }
  s += QString("  <g stroke=\"%1\" stroke-width=\"14\" stroke-linecap=\"round\">\n").arg(kLineColour.name());
  for (double v : kLines) {
    s += QString("    <line x1=\"30\" y1=\"%1\" x2=\"226\" y2=\"%1\"/>\n").arg(v);
    s += QString("    <line x1=\"%1\" y1=\"30\" x2=\"%1\" y2=\"226\"/>\n").arg(v);
  }
  s += "  </g>\n</svg>\n";
  return s.toUtf8();
}
}  // namespace

void MakeIcon(ArtOutput& out) {
  for (int size : kIconSizes)
    out.png(kResourceDir + QString("icon/squarrel_%1.png").arg(size), Icon(size));
}

void MakeScalableIcon(ArtOutput& out) { out.bytes(kResourceDir + "icon/squarrel.svg", Svg()); }
