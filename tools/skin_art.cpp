// The window skins: bevel strips, the title, the dialog panels and the
// top-ten header.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "art_style.h"
#include "artgen.h"

namespace {
enum class Edge { Top, Bottom, Left, Right };

// A 4-pixel strip: from the window's outer edge inwards mid, light, mid, dark.
QImage Strip(int length, Edge edge) {
  // Listed from the outer edge inwards, whichever side the strip is for.
  const QColor profile[4] = {palette::kBevelMid, palette::kBevelLight, palette::kBevelMid,
                             palette::kBevelDark};
  const bool horizontal = edge == Edge::Top || edge == Edge::Bottom;
  QImage image = Canvas(horizontal ? length : 4, horizontal ? 4 : length);
  QPainter p(&image);
  for (int i = 0; i < 4; ++i) {
    // Top and left strips have their outer edge at pixel 0, bottom and right ones at pixel 3, so
    // the profile is reversed for those: the dark line lands on 0, next to the window's content.
    const int at = (edge == Edge::Top || edge == Edge::Left) ? i : 3 - i;
    if (horizontal) p.fillRect(0, at, length, 1, profile[i]);
    else p.fillRect(at, 0, 1, length, profile[i]);
  }
  return image;
}

// Black panel with a two-line bevelled frame: raised outside, sunken inside.
QImage Panel(int width, int height) {
  QImage image = Canvas(width, height);
  QPainter p(&image);
  // Draws one ring, a pixel wide, at the given inset. The bottom and right lines come last, so
  // they own the top right and bottom left corners. For a width of 341 and inset 2 the ring runs
  // from x = 2 to 338.
  auto frame = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
    const int l = inset, t = inset, r = width - 1 - inset, b = height - 1 - inset;
    p.fillRect(l, t, r - l + 1, 1, topLeft);
    p.fillRect(l, t, 1, b - t + 1, topLeft);
    p.fillRect(l, b, r - l + 1, 1, bottomRight);
    p.fillRect(r, t, 1, b - t + 1, bottomRight);
  };
  frame(0, palette::kBevelLight, palette::kBevelMid);
  frame(1, palette::kBevelMid, palette::kBevelDark);
  frame(2, palette::kBevelDark, palette::kBevelMid);
  return image;
}

QImage Title() {
  QImage image = Canvas(247, 46);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient ground(0, 0, 0, 46);
  ground.setColorAt(0, QColor(0x0e, 0x4a, 0x1c));
  ground.setColorAt(1, QColor(0x05, 0x24, 0x0c));
  p.setPen(QPen(QColor(0x2e, 0x7a, 0x3a), 1));
  p.setBrush(ground);
  // The half-pixel offset puts the 1-pixel pen squarely on the outermost pixels instead of
  // spreading it over two.
  p.drawRoundedRect(QRectF(0.5, 0.5, 246, 45), 6, 6);
  // Letters with a dark outline, so they read on any screen.
  QFont font = ArtFont(34);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  QPainterPath text;
  text.addText(0, 0, font, "Squarrel");
  // Centres the letter shapes themselves on the middle of the 247 x 46 picture, so the font's
  // ascent and side spacing play no part.
  const QRectF box = text.boundingRect();
  text.translate(123.5 - box.center().x(), 23 - box.center().y());
  // The outline is stroked first and the fill painted over it, which hides the inner half of the
  // 3-pixel pen: 1.5 pixels show outside and the letters keep their full weight.
  p.setPen(QPen(QColor(0x2a, 0x20, 0x00), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(text);
  QLinearGradient letters(0, 8, 0, 38);
  letters.setColorAt(0, QColor(0xff, 0xf0, 0x70));
  letters.setColorAt(1, QColor(0xff, 0xc8, 0x10));
  p.setPen(Qt::NoPen);
  p.setBrush(letters);
  p.drawPath(text);
  return image;
}

QPainterPath Star(QPointF c, double outer, double inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, alternate between the outer and inner radius. Since y grows
    // downwards, starting at -90 degrees puts the first tip at the top.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? inner : outer;
    const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

QImage Top10Header() {
  QImage image = Canvas(209, 50);
  QPainter p(&image);
  Smooth(p);
  QPainterPath text;
  text.addText(0, 0, ArtFont(36), "TOP 10");
  const QRectF box = text.boundingRect();
  text.translate(104.5 - box.center().x(), 25 - box.center().y());
  QLinearGradient gold(0, 8, 0, 42);
  gold.setColorAt(0, QColor(0xff, 0xf2, 0x80));
  gold.setColorAt(1, QColor(0xff, 0xa8, 0x10));
  // Pen and brush are used in one call here, so the outline is stroked over the fill and covers
  // 1.25 pixels of the letters' edge, unlike in Title.
  p.setPen(QPen(QColor(0x50, 0x30, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(gold);
  p.drawPath(text);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kOpponent);
  // The centres mirror each other: 18 from the left, and 209 - 18 = 191.
  p.drawPath(Star(QPointF(18, 25), 11, 4.5));
  p.drawPath(Star(QPointF(191, 25), 11, 4.5));
  return image;
}
}  // namespace

// The main and newgame windows each get four strips, with opposite edges of equal length. The Edge
// passed must match the side the file is used on, or its bevel profile is turned the wrong way
// round.
void MakeSkin(ArtOutput& out) {
  out.jpeg(kResourceDir + "main/gore.jpg", Strip(575, Edge::Top));
  out.jpeg(kResourceDir + "main/dole.jpg", Strip(575, Edge::Bottom));
  out.jpeg(kResourceDir + "main/levo.jpg", Strip(448, Edge::Left));
  out.jpeg(kResourceDir + "main/desno.jpg", Strip(448, Edge::Right));
  out.jpeg(kResourceDir + "main/title.jpg", Title());
  out.jpeg(kResourceDir + "dialog/background.jpg", Panel(341, 177));
  out.jpeg(kResourceDir + "top10/background.jpg", Panel(218, 279));
  out.jpeg(kResourceDir + "top10/header.jpg", Top10Header());
  out.jpeg(kResourceDir + "newgame/gore.jpg", Strip(276, Edge::Top));
  out.jpeg(kResourceDir + "newgame/dole.jpg", Strip(276, Edge::Bottom));
  out.jpeg(kResourceDir + "newgame/levo.jpg", Strip(317, Edge::Left));
  out.jpeg(kResourceDir + "newgame/desno.jpg", Strip(317, Edge::Right));
}
