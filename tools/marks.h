// The two side marks, drawn into any square: the player's standing figure and
// the opponent's alien head.
#pragma once

#include <QPainter>
#include <QRectF>

void DrawFigure(QPainter& painter, const QRectF& square);
void DrawAlien(QPainter& painter, const QRectF& square);
