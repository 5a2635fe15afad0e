// The picture-dialog messages: a small drawing on the left, one short
// sentence on the right, on the dialog's black ground.
#include <QPainter>
#include <QPainterPath>

#include "art_style.h"
#include "artgen.h"
#include "marks.h"

namespace {
constexpr int kWidth = 324;
constexpr int kHeight = 136;
// The drawing ends at x = 118 and the text starts at 128. The 10 pixels between them are not all
// spare: the right handle of the cup in Winner reaches into them.
const QRectF kDrawing(10, 14, 108, 108);
const QRectF kTextArea(128, 8, 188, 120);

void Door(QPainter& p, const QRectF& r) {
  p.save();
  Smooth(p);
  // Frame, an open door and an arrow leaving through it.
  const QRectF frame(r.left() + 10, r.top() + 8, 52, 92);
  p.setPen(QPen(palette::kBevelLight, 3));
  p.setBrush(QColor(0x10, 0x14, 0x24));
  p.drawRect(frame);
  // The left edge stays on the frame as the hinge. The free edge starts 10 lower and ends 8 below
  // the frame, which makes the door seem to swing towards the viewer. With kDrawing its lowest
  // corner is at 14 + 8 + 92 + 8 = 122, exactly the bottom of the area.
  QPolygonF door;
  door << frame.topLeft() << QPointF(frame.left() + 30, frame.top() + 10)
       << QPointF(frame.left() + 30, frame.bottom() + 8) << frame.bottomLeft();
  p.setPen(QPen(QColor(0x6a, 0x32, 0x0a), 2));
  p.setBrush(QColor(0xc0, 0x6a, 0x20));
  p.drawPolygon(door);
  p.setBrush(palette::kYellow);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(frame.left() + 24, frame.center().y() + 6), 3, 3);
  // The shaft starts inside the frame, whose right edge is at 62, and the tip ends at 104, so the
  // arrow visibly crosses the doorway.
  QPainterPath arrow;
  const double y = frame.center().y();
  arrow.moveTo(r.left() + 44, y - 6);
  arrow.lineTo(r.left() + 80, y - 6);
  arrow.lineTo(r.left() + 80, y - 18);
  arrow.lineTo(r.left() + 104, y);
  arrow.lineTo(r.left() + 80, y + 18);
  arrow.lineTo(r.left() + 80, y + 6);
  arrow.lineTo(r.left() + 44, y + 6);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(0x60, 0x08, 0x08), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(palette::kRed);
  p.drawPath(arrow);
  p.restore();
}

// A small board: a 3 x 3 grid of dots with a few lines and a fresh sparkle.
void MiniBoard(QPainter& p, const QRectF& r) {
  p.save();
  Smooth(p);
  // Dots fall at offsets 20, 54 and 88, which leaves a margin of 20 on both sides of a 108-pixel
  // square.
  const double step = 34, x0 = r.left() + 20, y0 = r.top() + 20;
  auto dot = [&](int i, int j) { return QPointF(x0 + i * step, y0 + j * step); };
  p.setPen(QPen(palette::kLine, 4, Qt::SolidLine, Qt::RoundCap));
  // Each entry is column and row of one dot, then of the other: {1, 1, 2, 1} joins the middle dot
  // to its right neighbour.
  const int lines[][4] = {{0, 0, 1, 0}, {0, 0, 0, 1}, {1, 1, 2, 1}, {2, 1, 2, 2}, {0, 2, 1, 2}};
  for (const auto& l : lines) p.drawLine(dot(l[0], l[1]), dot(l[2], l[3]));
  // Dots come after the lines so that they cover the line ends.
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kDot);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) p.drawEllipse(dot(i, j), 5, 5);
  // Sparkle: a four-pointed star.
  QPainterPath star;
  const QPointF c(r.left() + 88, r.top() + 14);
  // Each curve uses the centre as its control point, which pulls the sides inwards and leaves four
  // thin tips, 14 from the centre.
  star.moveTo(c + QPointF(0, -14));
  star.quadTo(c, c + QPointF(14, 0));
  star.quadTo(c, c + QPointF(0, 14));
  star.quadTo(c, c + QPointF(-14, 0));
  star.quadTo(c, c + QPointF(0, -14));
  p.setBrush(palette::kYellow);
  p.drawPath(star);
  p.restore();
}

// Bowl, stem and foot scale with the rectangle: at a height of 50 they take 35, 8 and 7. The
// handles have fixed sizes and stick out 9 pixels on either side, so the caller must leave room
// for them.
void Cup(QPainter& p, const QRectF& r) {
  p.save();
  Smooth(p);
  const QColor gold(0xff, 0xc4, 0x20), dark(0x7a, 0x4a, 0x00);
  p.setPen(QPen(dark, 2));
  p.setBrush(gold);
  QPainterPath bowl;
  bowl.moveTo(r.left(), r.top());
  bowl.lineTo(r.right(), r.top());
  bowl.cubicTo(r.right(), r.top() + r.height() * 0.55, r.center().x() + 4, r.top() + r.height() * 0.6,
               r.center().x() + 3, r.top() + r.height() * 0.7);
  bowl.lineTo(r.center().x() - 3, r.top() + r.height() * 0.7);
  bowl.cubicTo(r.center().x() - 4, r.top() + r.height() * 0.6, r.left(), r.top() + r.height() * 0.55,
               r.left(), r.top());
  p.drawPath(bowl);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(gold, 3.5));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting at
  // 90 degrees and spanning 180 gives the left half; the other handle starts at -90 for the right
  // half.
  p.drawArc(QRectF(r.left() - 9, r.top() + 3, 14, 16), 90 * 16, 180 * 16);
  p.drawArc(QRectF(r.right() - 5, r.top() + 3, 14, 16), -90 * 16, 180 * 16);
  p.setPen(QPen(dark, 2));
  p.setBrush(gold);
  p.drawRect(QRectF(r.center().x() - 3, r.top() + r.height() * 0.7, 6, r.height() * 0.16));
  p.drawRoundedRect(QRectF(r.center().x() - r.width() * 0.32, r.bottom() - r.height() * 0.14,
                           r.width() * 0.64, r.height() * 0.14), 2, 2);
  p.restore();
}

void Winner(QPainter& p, const QRectF& r, bool human) {
  const QRectF mark(r.left(), r.top() + 18, 70, 80);
  if (human) DrawFigure(p, mark);
  else DrawAlien(p, QRectF(r.left(), r.top() + 26, 70, 70));
  // Drawn after the mark because the left handle reaches back to offset 63, over the mark's
  // 70-pixel width.
  Cup(p, QRectF(r.left() + 72, r.top() + 44, 32, 50));
}

enum class Drawing { Door, Board, Figure, Alien, FigureWins, AlienWins };

QImage Message(Drawing drawing, const QString& text, const QColor& colour, int pixelSize) {
  QImage image = Canvas(kWidth, kHeight, Qt::black);
  QPainter p(&image);
  Smooth(p);
  switch (drawing) {
    case Drawing::Door: Door(p, kDrawing); break;
    case Drawing::Board: MiniBoard(p, kDrawing); break;
    // The figure gets 92 x 100 and the alien 100 x 100; the marks scale each axis by itself, so
    // the figure comes out slightly slimmer.
    case Drawing::Figure: DrawFigure(p, kDrawing.adjusted(8, 4, -8, -4)); break;
    case Drawing::Alien: DrawAlien(p, kDrawing.adjusted(4, 4, -4, -4)); break;
    case Drawing::FigureWins: Winner(p, kDrawing, true); break;
    case Drawing::AlienWins: Winner(p, kDrawing, false); break;
  }
  p.setFont(ArtFont(pixelSize));
  ShadowText(p, kTextArea, Qt::AlignCenter | Qt::TextWordWrap, text, colour,
             QColor(0x40, 0x40, 0x50));
  return image;
}
}  // namespace

// Font sizes are set per message to suit the text area: 34 for the short "You won!", 25 for the
// long quit question. Messages about a side use that side's palette colour.
void MakeMessagePictures(ArtOutput& out) {
  const QColor question = palette::kText;
  out.jpeg("data/images/exitgame.jpg",
           Message(Drawing::Door, "Do you really want to quit?", question, 25));
  out.jpeg("data/images/newgame.jpg",
           Message(Drawing::Board, "Start a new game?", question, 27));
  out.jpeg("data/images/you.jpg", Message(Drawing::Figure, "You begin", palette::kHuman, 30));
  out.jpeg("data/images/opponent.jpg",
           Message(Drawing::Alien, "Your opponent begins", palette::kOpponent, 27));
  out.jpeg("data/images/mygame.jpg",
           Message(Drawing::FigureWins, "You won!", palette::kHuman, 34));
  out.jpeg("data/images/hisgame.jpg",
           Message(Drawing::AlienWins, "Your opponent won", palette::kOpponent, 27));
}
