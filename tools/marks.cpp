#include "marks.h"

#include <QPainterPath>

#include "art_style.h"

namespace {
// Both marks are designed on a 100 x 100 grid and scaled into the square.
void Enter(QPainter& painter, const QRectF& square) {
  painter.translate(square.topLeft());
  painter.scale(square.width() / 100.0, square.height() / 100.0);
}
}  // namespace

void DrawFigure(QPainter& painter, const QRectF& square) {
  painter.save();
  Smooth(painter);
  Enter(painter, square);
  const QColor body = palette::kHuman;
  const QColor outline(0x5a, 0x40, 0x00);

  QPainterPath figure;
  figure.addEllipse(QPointF(50, 17), 13, 13);  // head
  QPainterPath torso;
  torso.addRoundedRect(QRectF(34, 33, 32, 34), 9, 9);
  figure = figure.united(torso);
  // Arms hang a little away from the body; legs stand apart.
  QPainterPath limbs;
  limbs.addRoundedRect(QRectF(22, 35, 10, 30), 5, 5);
  limbs.addRoundedRect(QRectF(68, 35, 10, 30), 5, 5);
  limbs.addRoundedRect(QRectF(36, 60, 12, 36), 6, 6);
  limbs.addRoundedRect(QRectF(52, 60, 12, 36), 6, 6);
  figure = figure.united(limbs);

  painter.setPen(QPen(outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(body);
  painter.drawPath(figure);
  // A small highlight on the head keeps it lively at 40 pixels.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 250, 200));
  painter.drawEllipse(QPointF(45, 12), 4, 3.5);
  painter.restore();
}

void DrawAlien(QPainter& painter, const QRectF& square) {
  painter.save();
  Smooth(painter);
  Enter(painter, square);
  const QColor skin = palette::kOpponent;
  const QColor outline(0x0b, 0x4a, 0x05);

  // Wide skull narrowing to a small chin.
  QPainterPath head;
  head.moveTo(50, 96);
  head.cubicTo(30, 94, 8, 62, 8, 40);
  head.cubicTo(8, 16, 28, 4, 50, 4);
  head.cubicTo(72, 4, 92, 16, 92, 40);
  head.cubicTo(92, 62, 70, 94, 50, 96);
  head.closeSubpath();
  painter.setPen(QPen(outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(skin);
  painter.drawPath(head);

  // Big slanted black eyes with a glint.
  painter.setPen(Qt::NoPen);
  for (int side : {-1, 1}) {
    painter.save();
    painter.translate(50 + side * 20, 50);
    painter.rotate(side * 32);
    painter.setBrush(QColor(0x05, 0x0a, 0x05));
    painter.drawEllipse(QPointF(0, 0), 16, 9.5);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(QPointF(-side * 5, -3), 3.6, 2.6);
    painter.restore();
  }
  // A thin mouth.
  painter.setPen(QPen(outline, 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(44, 80), QPointF(56, 80));
  painter.restore();
}
