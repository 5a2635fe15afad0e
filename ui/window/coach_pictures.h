// The end announcement of a game in which the coach gave hints.
#pragma once

#include <QImage>

namespace sq {

// The end picture with the word "Coached" across its foot: the game goes
// into no top ten.
QImage CoachedEnd(const QImage& picture);

}  // namespace sq
