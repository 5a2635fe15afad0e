// Whether a control shows the sharp (@2x) art: the zoom and first-frame tests.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "ui/widgets/picture.h"

namespace sq::test {

// The mean difference of one colour value between two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b);

// A picture file at `size` device pixels: from its @2x art, or the 1x file
// enlarged.
QImage ArtAt(const QString& path, const QSize& size, bool from2x);

// What the control shows on screen is the @2x art at the device size, and
// clearly not the 1x picture enlarged.
void ExpectDrawnFrom2x(Picture* control, const QString& file);

}  // namespace sq::test
