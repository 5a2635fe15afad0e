// The announcements of a game of two players at one computer, drawn at run
// time because they name the players: who begins, and who has won.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace sq {

// The picture dialog's message size, black, with the player's mark enlarged
// on the left and the lines of text in the player's colour on the right;
// drawn at `ratio` device pixels per layout pixel.
QImage TwoPlayerMessage(const QImage& mark, const QColor& colour, const QString& headline,
                        const QString& detail, double ratio = 1.0);

}  // namespace sq
