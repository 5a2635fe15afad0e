// The two option switches: a loudspeaker and a speech bubble, bright when on,
// dimmed and crossed out in red when off.
#include <QPainter>
#include <QPainterPath>

#include "art_style.h"
#include "artgen.h"

namespace {
constexpr int kWidth = 66;
constexpr int kHeight = 49;

// Multiplies before the integer division, so a full channel of 255 becomes 102; dividing first
// would turn 2 / 5 into 0 and give black.
QColor Dim(const QColor& c) { return QColor(c.red() * 2 / 5, c.green() * 2 / 5, c.blue() * 2 / 5); }

void Panel(QPainter& p, bool on) {
  p.setPen(QPen(on ? palette::kBevelMid : palette::kBevelDark, 1));
  p.setBrush(QColor(0x0c, 0x10, 0x1c));
  p.drawRoundedRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3), 7, 7);
}

void CrossOut(QPainter& p) {
  p.setPen(QPen(palette::kRed, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 9), QPointF(51, 40));
  p.drawLine(QPointF(51, 9), QPointF(15, 40));
}

QImage Speaker(bool on) {
  QImage image = Canvas(kWidth, kHeight, Qt::black);
  QPainter p(&image);
  Smooth(p);
  Panel(p, on);
  const QColor body = on ? palette::kText : Dim(palette::kText);
  QPainterPath speaker;
  speaker.moveTo(13, 19);
  speaker.lineTo(21, 19);
  speaker.lineTo(32, 9);
  speaker.lineTo(32, 40);
  speaker.lineTo(21, 30);
  speaker.lineTo(13, 30);
  speaker.closeSubpath();
  p.setPen(QPen(on ? QColor(0x60, 0x68, 0x78) : palette::kBevelDark, 1.5, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(body);
  p.drawPath(speaker);
  const QColor wave = on ? palette::kCyan : Dim(palette::kCyan);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(wave, 3, Qt::SolidLine, Qt::RoundCap));
  // Arcs of radius 7, 14 and 21 share the centre (30, 24.5), half the picture's height. Qt counts
  // angles in sixteenths of a degree, so each arc runs from -45 to +45 degrees and opens to the
  // right; the widest reaches x = 51.
  for (int i = 0; i < 3; ++i) {
    const double r = 7 + i * 7;
    p.drawArc(QRectF(30 - r, 24.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
  }
  // Comes last so that the red strokes, which are not dimmed, lie over the finished drawing.
  if (!on) CrossOut(p);
  return image;
}

QImage Bubble(bool on) {
  QImage image = Canvas(kWidth, kHeight, Qt::black);
  QPainter p(&image);
  Smooth(p);
  Panel(p, on);
  const QColor fill = on ? palette::kYellow : Dim(palette::kYellow);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(12, 7, 42, 26), 10, 10);
  QPainterPath tail;
  tail.moveTo(20, 30);
  tail.lineTo(16, 42);
  tail.lineTo(30, 31);
  tail.closeSubpath();
  // The tail's top overlaps the bubble, whose lower edge is at y = 33; merging the two keeps the
  // outline from crossing the inside.
  bubble = bubble.united(tail);
  p.setPen(QPen(on ? QColor(0x80, 0x60, 0x00) : palette::kBevelDark, 1.5));
  p.setBrush(fill);
  p.drawPath(bubble);
  p.setFont(ArtFont(20));
  p.setPen(on ? QColor(0x20, 0x18, 0x00) : QColor(0x10, 0x10, 0x10));
  p.drawText(QRectF(12, 6, 42, 27), Qt::AlignCenter, "?");
  if (!on) CrossOut(p);
  return image;
}
}  // namespace

void MakeSwitchPictures(ArtOutput& out) {
  out.jpeg("data/images/soundon.jpg", Speaker(true));
  out.jpeg("data/images/soundoff.jpg", Speaker(false));
  out.jpeg("data/images/hintson.jpg", Bubble(true));
  out.jpeg("data/images/hintsoff.jpg", Bubble(false));
}
