// Hover buttons: each a normal face and a brighter _over face.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art_style.h"
#include "artgen.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// A paint splash: a wobbly disc plus a few drops; `seed` varies the shape.
QPainterPath Splash(QPointF centre, double radius, int seed) {
  QPainterPath path;
  const int points = 72;
  // The angle runs once round in steps of 5 degrees. Its multipliers 5, 9 and 13 are whole
  // numbers, so the last point meets the first without a jump. The three waves add up to at most
  // 0.20, which keeps a radius of 31 between 24.8 and 37.2.
  for (int i = 0; i <= points; ++i) {
    const double a = 2 * kPi * i / points;
    const double r = radius * (1 + 0.10 * std::sin(5 * a + seed) + 0.06 * std::sin(9 * a + 2.0 * seed) +
                               0.04 * std::cos(13 * a + 0.5 * seed));
    const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  // Each drop lies farther out and is smaller than the one before: at radius 31 they sit at about
  // 37.2, 39.7 and 42.2 from the centre, with radii 3.2, 2.6 and 2.0.
  for (int d = 0; d < 3; ++d) {
    const double a = seed * 1.7 + d * 2.1;
    const double r = radius * (1.2 + 0.08 * d);
    path.addEllipse(centre + QPointF(r * std::cos(a), r * std::sin(a)), 3.2 - 0.6 * d, 3.2 - 0.6 * d);
  }
  // Merges a drop that touches the disc into it, so the rim pen draws no line between them.
  return path.simplified();
}

// Lightness alone is not enough: kBlue has about 156 but a green of only 120, so it gets light
// letters, while kCyan passes both tests and gets dark ones.
bool DarkText(const QColor& c) { return c.lightness() > 120 && c.green() > 140; }

QImage SplashButton(const QString& word, const QColor& colour, int seed, bool over) {
  QImage image = Canvas(85, 85, Qt::black);
  QPainter p(&image);
  Smooth(p);
  const QPointF centre(42.5, 42.5);
  const QColor base = over ? Brighter(colour) : colour;
  if (over) {
    // A soft glow around the hovered splash.
    QRadialGradient glow(centre, 42);
    // The gradient keeps this colour from the centre out to 0.7 * 42 = 29.4, just inside the
    // splash's mean radius of 31. The splash painted next covers that part and leaves the fading
    // edge in view.
    glow.setColorAt(0.7, QColor(base.red(), base.green(), base.blue(), 110));
    glow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 42, 42);
  }
  // Shifting the centre up and to the left puts the highlight there, as if lit from that corner.
  QRadialGradient fill(centre - QPointF(10, 12), 46);
  fill.setColorAt(0, Brighter(base, 125));
  fill.setColorAt(1, base.darker(over ? 115 : 135));
  p.setPen(QPen(base.darker(220), 1.5));
  p.setBrush(fill);
  p.drawPath(Splash(centre, 31, seed));

  // Text colour follows the normal face, so hovering never flips it.
  const bool dark = DarkText(colour);
  // "Top 10" has six characters and takes the smaller condensed font; the other words have four.
  const bool wide = word.size() > 5;
  p.setFont(ArtFont(wide ? 18 : 20, true, wide));
  ShadowText(p, QRectF(0, 0, 85, 85), Qt::AlignCenter, word,
             dark ? QColor(0x0a, 0x0a, 0x10) : palette::kText,
             dark ? QColor(255, 255, 255, 90) : QColor(0, 0, 0, 210));
  return image;
}

QImage OvalButton(bool over) {
  QImage image = Canvas(167, 74, Qt::black);
  QPainter p(&image);
  Smooth(p);
  const QColor base = over ? Brighter(palette::kRed, 125) : palette::kRed;
  const QRectF oval(6, 6, 155, 62);
  QRadialGradient fill(oval.center() - QPointF(20, 16), 90);
  fill.setColorAt(0, Brighter(base, 130));
  fill.setColorAt(1, base.darker(150));
  if (over) {
    // The ring is painted before the oval, which hides its inner part. Its outer edge reaches 1 +
    // 3 = 4 pixels beyond the oval, inside the 6-pixel margin of the canvas.
    p.setPen(QPen(QColor(0xff, 0xb0, 0x90, 140), 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(-1, -1, 1, 1));
  }
  p.setPen(QPen(base.darker(240), 2));
  p.setBrush(fill);
  p.drawEllipse(oval);
  p.setFont(ArtFont(32));
  ShadowText(p, oval, Qt::AlignCenter, "Exit!", palette::kText, QColor(0x40, 0, 0, 230));
  return image;
}

QPen Stroke(const QColor& c, double width) {
  return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A kind without a case gives an empty face, with just the hover frame if `over` is set.
QImage SmallButton(int kind, bool over) {
  QImage image = Canvas(30, 30, Qt::black);
  QPainter p(&image);
  Smooth(p);
  const QColor yellow = over ? QColor(0xff, 0xf4, 0x90) : palette::kYellow;
  if (over) {
    p.setPen(QPen(QColor(0x80, 0x78, 0x30), 1));
    p.setBrush(QColor(0x2a, 0x26, 0x08));
    // The half-pixel offset puts the 1-pixel pen on whole pixels, from 0 to 30, instead of
    // blurring it over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, 29, 29), 5, 5);
  }
  switch (kind) {
    case 0:  // close: a yellow X
      p.setPen(Stroke(yellow, 4));
      p.drawLine(QPointF(8, 8), QPointF(22, 22));
      p.drawLine(QPointF(22, 8), QPointF(8, 22));
      break;
    case 1:  // minimise: a yellow bar along the bottom
      p.setPen(Qt::NoPen);
      p.setBrush(yellow);
      p.drawRoundedRect(QRectF(6, 20, 18, 4.5), 2, 2);
      break;
  }
  return image;
}

QImage Tick(const QColor& colour) {
  QImage image = Canvas(30, 30, Qt::black);
  QPainter p(&image);
  Smooth(p);
  QPainterPath tick;
  tick.moveTo(5, 16);
  tick.lineTo(12, 23);
  tick.lineTo(25, 7);
  // The wider dark stroke goes first and shows as a rim of (7 - 4.5) / 2 = 1.25 pixels around the
  // bright one. No brush is set, so the open path is not filled.
  p.setPen(Stroke(colour.darker(300), 7));
  p.drawPath(tick);
  p.setPen(Stroke(colour, 4.5));
  p.drawPath(tick);
  return image;
}

QImage Cross(const QColor& colour) {
  QImage image = Canvas(30, 30, Qt::black);
  QPainter p(&image);
  Smooth(p);
  // The loop goes by pen, not by arm: both dark arms are down before either bright one, otherwise
  // the second arm's rim would cut across the first.
  for (const auto& [pen, w] : {std::pair{colour.darker(300), 7.0}, std::pair{colour, 4.5}}) {
    p.setPen(Stroke(pen, w));
    p.drawLine(QPointF(7, 7), QPointF(23, 23));
    p.drawLine(QPointF(23, 7), QPointF(7, 23));
  }
  return image;
}

// Both faces go under kResourceDir, so ArtOutput records them for the resource list.
void Pair(ArtOutput& out, const QString& name, const QImage& normal, const QImage& over) {
  out.jpeg(kResourceDir + name + ".jpg", normal);
  out.jpeg(kResourceDir + name + "_over.jpg", over);
}
}  // namespace

void MakeButtons(ArtOutput& out) {
  const struct { const char* name; const char* word; QColor colour; } splashes[] = {
      {"new", "New!", palette::kCyan},       {"help", "Help", palette::kGreen},
      {"top10", "Top 10", palette::kOrange}, {"undo", "Undo", palette::kMagenta},
      {"load", "Load", palette::kBlue},      {"save", "Save", palette::kYellow},
  };
  int seed = 1;
  for (const auto& s : splashes) {
    // Both faces take the same seed, so the outline does not move under the pointer; the step of 2
    // gives each word its own shape, with seeds 1 to 11.
    Pair(out, QString("main/") + s.name, SplashButton(s.word, s.colour, seed, false),
         SplashButton(s.word, s.colour, seed, true));
    seed += 2;
  }
  Pair(out, "main/exit", OvalButton(false), OvalButton(true));
  Pair(out, "main/close", SmallButton(0, false), SmallButton(0, true));
  Pair(out, "main/minimize", SmallButton(1, false), SmallButton(1, true));
  Pair(out, "common/yes", Tick(palette::kGreen), Tick(palette::kYellow));
  Pair(out, "common/no", Cross(palette::kRed), Cross(palette::kYellow));
}
