// Box pictures: each drawn side is a bright line half its width inside the
// box, so two neighbours together make one continuous line; the corner dots
// are quarter discs that join into whole dots.
#include <QPainter>

#include "art_style.h"
#include "artgen.h"
#include "marks.h"

namespace {
constexpr int kCell = 40;
constexpr int kHalfLine = 2;     // half of a 4-pixel line
constexpr double kDotRadius = 4.6;

enum Side { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

// Sides drawn for the box codes 0..14.
constexpr int kSides[15] = {
    0,                         // 0
    kLeft,                     // 1
    kTop,                      // 2
    kRight,                    // 3
    kBottom,                   // 4
    kLeft | kTop,              // 5
    kLeft | kRight,            // 6
    kLeft | kBottom,           // 7
    kTop | kRight,             // 8
    kTop | kBottom,            // 9
    kRight | kBottom,          // 10
    kLeft | kTop | kRight,     // 11
    kLeft | kRight | kBottom,  // 12
    kTop | kRight | kBottom,   // 13
    kLeft | kTop | kBottom,    // 14
};

void EdgeBand(QPainter& p, int side, int width, const QColor& colour) {
  if (side & kLeft) p.fillRect(0, 0, width, kCell, colour);
  if (side & kTop) p.fillRect(0, 0, kCell, width, colour);
  if (side & kRight) p.fillRect(kCell - width, 0, width, kCell, colour);
  if (side & kBottom) p.fillRect(0, kCell - width, kCell, width, colour);
}

QImage Cell(int sides, const QColor& ground) {
  QImage image = Canvas(kCell, kCell, ground);
  QPainter p(&image);
  // A faint guide where no line is drawn yet keeps the grid readable.
  EdgeBand(p, (kLeft | kTop | kRight | kBottom) & ~sides, 1, palette::kGuide);
  EdgeBand(p, sides, kHalfLine, palette::kLine);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kDot);
  for (QPointF corner : {QPointF(0, 0), QPointF(kCell, 0), QPointF(0, kCell), QPointF(kCell, kCell)})
    p.drawEllipse(corner, kDotRadius, kDotRadius);
  return image;
}

QImage TakenCell(bool human) {
  QImage image = Cell(kLeft | kTop | kRight | kBottom,
                      human ? palette::kHumanBox : palette::kOpponentBox);
  QPainter p(&image);
  const QRectF inner(6, 6, kCell - 12, kCell - 12);
  if (human) DrawFigure(p, inner);
  else DrawAlien(p, inner);
  return image;
}

QImage MarkTile(bool human) {
  QImage image = Canvas(kCell, kCell, Qt::black);
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(QColor(0x30, 0x38, 0x50), 1));
  p.setBrush(palette::kBoard);
  p.drawRoundedRect(QRectF(0.5, 0.5, kCell - 1, kCell - 1), 5, 5);
  const QRectF inner(5, 4, kCell - 10, kCell - 8);
  if (human) DrawFigure(p, inner);
  else DrawAlien(p, inner);
  return image;
}
}  // namespace

void MakeCellPictures(ArtOutput& out) {
  for (int code = 0; code < 15; ++code)
    out.jpeg(QString("data/images/%1.jpg").arg(code), Cell(kSides[code], palette::kBoard));
  out.jpeg("data/images/255.jpg", TakenCell(true));
  out.jpeg("data/images/254.jpg", TakenCell(false));
  out.jpeg(kResourceDir + "main/my_mark.jpg", MarkTile(true));
  out.jpeg(kResourceDir + "main/his_mark.jpg", MarkTile(false));
}
