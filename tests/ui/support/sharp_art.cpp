#include "tests/ui/support/sharp_art.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/platform/jpeg_loader.h"
#include "ui/platform/picture_by_ratio.h"

namespace sq::test {

// The mean difference of one colour value between two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
  EXPECT_EQ(a.size(), b.size());
  if (a.size() != b.size()) return 255;
  long long total = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
  }
  return static_cast<double>(total) / (3.0 * a.width() * a.height());
}

// A picture file at `size` device pixels: from its @2x art, or the 1x file
// enlarged.
QImage ArtAt(const QString& path, const QSize& size, bool from2x) {
  const QImage art = LoadJpeg(from2x ? CompanionPath(path, 2) : path);
  return art.size() == size ? art
                            : art.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// What the control shows on screen is the @2x art at the device size, and
// clearly not the 1x picture enlarged.
// Compared over the picture's own extent: where the zoomed edges round a
// control one device pixel larger, that pixel is not the picture's.
void ExpectDrawnFrom2x(Picture* control, const QString& file) {
  const QImage shown = control->grab()
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32)
                           .copy(QRect(QPoint(0, 0), control->image().size()));
  const double sharp = MeanDifference(shown, ArtAt(file, shown.size(), true));
  const double enlarged = MeanDifference(shown, ArtAt(file, shown.size(), false));
  EXPECT_LT(sharp, 1.0) << file.toStdString();
  EXPECT_GT(enlarged, 2 * sharp + 1.5) << file.toStdString() << " looks like the 1x picture enlarged";
}

}  // namespace sq::test
