// The five one-bit cursors: indexed PNGs holding only transparent, black and
// white, each with its hot spot in the text entry "HotSpot". At 2x the
// shapes are drawn again at that density, the rim one 1x pixel wide.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

#include "art_style.h"
#include "artgen.h"

namespace {
constexpr int kSize = 32;  // in 1x pixels
enum Pixel : unsigned char { kClear = 0, kBlack = 1, kWhite = 2 };

// A square of pixels, kSize 1x pixels a side at the current scale.
class Bitmap {
 public:
  Bitmap() : side_(kSize * ArtScale()), pixels_(std::size_t(side_) * side_, kClear) {}
  int side() const { return side_; }
  Pixel& at(int x, int y) { return pixels_[std::size_t(y) * side_ + x]; }
  Pixel at(int x, int y) const { return pixels_[std::size_t(y) * side_ + x]; }

 private:
  int side_;
  std::vector<Pixel> pixels_;
};

// Every clear pixel within `width` steps (4 neighbours) of a pixel of `of`
// becomes `rim`, within columns x0..x1.
void Rim(Bitmap& b, Pixel of, Pixel rim, int width, int x0, int x1) {
  const int n = b.side();
  const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  std::vector<bool> grown(std::size_t(n) * n, false);
  for (int pass = 0; pass < width; ++pass) {
    const Bitmap copy = b;
    const std::vector<bool> before = grown;
    for (int y = 0; y < n; ++y)
      for (int x = x0; x <= x1; ++x) {
        if (copy.at(x, y) != kClear) continue;
        for (const auto& s : steps) {
          const int nx = x + s[0], ny = y + s[1];
          if (nx < 0 || ny < 0 || nx >= n || ny >= n) continue;
          if (copy.at(nx, ny) == of || before[std::size_t(ny) * n + nx]) {
            b.at(x, y) = rim;
            grown[std::size_t(y) * n + x] = true;
          }
        }
      }
  }
}

// A rim one 1x pixel wide over the whole picture.
void Rim(Bitmap& b, Pixel of, Pixel rim) { Rim(b, of, rim, ArtScale(), 0, b.side() - 1); }

// The left cursor; the other three direction cursors are its mirror and
// transposes. A bar white-black-white in columns 8..13, and four arrows on
// its left, white with a black rim, pointing left. Shapes are laid out in 1x
// pixels; a pixel is inside when its centre is.
Bitmap Levo() {
  Bitmap b;
  const int scale = ArtScale();
  const Pixel bar[6] = {kWhite, kWhite, kBlack, kBlack, kWhite, kWhite};
  for (int y = 0; y < b.side(); ++y)
    for (int x = 8 * scale; x < 14 * scale; ++x) b.at(x, y) = bar[x / scale - 8];
  // One arrow's tip lies on the hot spot row (16). Each arrow is a triangle
  // from its tip at column 0.75 to its blunt back at column 5; at 1x it
  // fills one pixel in column 1, three in column 2 and five in columns 3, 4.
  const double tip = 0.75, back = 5, slope = 0.76;
  for (int c : {2, 9, 16, 23})
    for (int y = 0; y < b.side(); ++y)
      for (int x = 0; x < back * scale; ++x) {
        const double cx = (x + 0.5) / scale, cy = (y + 0.5) / scale;
        if (cx > tip && std::abs(cy - (c + 0.5)) < (cx - tip) * slope) b.at(x, y) = kWhite;
      }
  Rim(b, kWhite, kBlack, scale, 0, 7 * scale - 1);
  return b;
}

Bitmap Mirror(const Bitmap& b) {
  Bitmap m;
  const int n = b.side();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) m.at(n - 1 - x, y) = b.at(x, y);
  return m;
}

Bitmap Transpose(const Bitmap& b) {
  Bitmap t;
  for (int y = 0; y < b.side(); ++y)
    for (int x = 0; x < b.side(); ++x) t.at(y, x) = b.at(x, y);
  return t;
}

// A pointing hand, white with a black outline, its index finger tip at 0,0.
Bitmap Hand() {
  // Drawn pointing up from the finger tip at the origin, everything within
  // the quarter below the tip, then turned so the finger points at the
  // top-left corner.
  QPainterPath hand;
  hand.addRoundedRect(QRectF(-3, 0, 6, 16), 3, 3);          // index finger
  hand.addRoundedRect(QRectF(-4.5, 11, 15, 13.5), 4, 4);    // palm
  hand.addRoundedRect(QRectF(-10, 14, 8, 5.5), 2.7, 2.7);   // thumb
  hand.addRect(QRectF(-3.5, 24.5, 13, 5));                   // cuff
  hand = hand.simplified();

  Bitmap b;
  const int n = b.side();
  const int scale = ArtScale();
  QImage mask(n, n, QImage::Format_ARGB32);
  mask.fill(Qt::transparent);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  p.translate(0.6, 0.6);
  p.rotate(-45);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(hand);
  p.end();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (qAlpha(mask.pixel(x, y)) >= 128) b.at(x, y) = kWhite;
  Rim(b, kWhite, kBlack);
  // The tip itself is the click point: keep it visible.
  if (b.at(0, 0) == kClear) b.at(0, 0) = kBlack;

  // Creases between the folded fingers and across the wrist.
  QImage lines(n, n, QImage::Format_ARGB32);
  lines.fill(Qt::transparent);
  p.begin(&lines);
  p.scale(scale, scale);
  p.translate(0.6, 0.6);
  p.rotate(-45);
  p.setPen(QPen(Qt::black, 1.1));
  p.drawLine(QPointF(3.4, 11), QPointF(3.4, 15.5));
  p.drawLine(QPointF(7, 11), QPointF(7, 15.5));
  p.drawLine(QPointF(-3.5, 24.6), QPointF(9.5, 24.6));
  p.end();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (qAlpha(lines.pixel(x, y)) >= 128 && b.at(x, y) == kWhite) b.at(x, y) = kBlack;
  return b;
}

// The hot spot is given in 1x pixels and stored in the picture's own pixels.
QImage ToImage(const Bitmap& b, int hotX, int hotY) {
  const int n = b.side();
  const int scale = ArtScale();
  QImage image(n, n, QImage::Format_Indexed8);
  image.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255)});
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) image.setPixel(x, y, b.at(x, y));
  image.setText("HotSpot", QString("%1,%2").arg(hotX * scale).arg(hotY * scale));
  image.setDevicePixelRatio(scale);
  return image;
}
}  // namespace

void MakeCursors(ArtOutput& out) {
  const Bitmap levo = Levo();
  const Bitmap desno = Mirror(levo);
  out.png(kResourceDir + "cursors/levo.png", ToImage(levo, 0, 16));
  out.png(kResourceDir + "cursors/desno.png", ToImage(desno, 31, 16));
  out.png(kResourceDir + "cursors/gore.png", ToImage(Transpose(levo), 16, 0));
  out.png(kResourceDir + "cursors/dole.png", ToImage(Transpose(desno), 16, 31));
  out.png(kResourceDir + "cursors/showcursor.png", ToImage(Hand(), 0, 0));
}
