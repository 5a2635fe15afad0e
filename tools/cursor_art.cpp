// The five one-bit cursors: indexed PNGs holding only transparent, black and
// white, each with its hot spot in the text entry "HotSpot".
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "art_style.h"
#include "artgen.h"

namespace {
constexpr int kSize = 32;
enum Pixel : unsigned char { kClear = 0, kBlack = 1, kWhite = 2 };
using Bitmap = std::array<std::array<Pixel, kSize>, kSize>;  // [y][x]

// Every clear pixel touching a black one (8 neighbours) turns white.
void OutlineWhite(Bitmap& b, int x0, int x1) {
  Bitmap copy = b;
  for (int y = 0; y < kSize; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (copy[y][x] != kClear) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize && copy[ny][nx] == kBlack)
            b[y][x] = kWhite;
        }
    }
}

// The left cursor; the other three direction cursors are its mirror and
// transposes. A bar white-black-white in columns 8..13, and four arrows on
// its left, black with a white rim, pointing left.
Bitmap Levo() {
  Bitmap b{};
  for (int y = 0; y < kSize; ++y) {
    b[y][8] = b[y][9] = kWhite;
    b[y][10] = b[y][11] = kBlack;
    b[y][12] = b[y][13] = kWhite;
  }
  for (int c : {4, 12, 20, 28}) {
    for (int k = 1; k <= 3; ++k)
      for (int y = c - (k - 1); y <= c + (k - 1); ++y) b[y][k] = kBlack;
    for (int x = 4; x <= 6; ++x) b[c][x] = kBlack;
  }
  OutlineWhite(b, 0, 7);
  return b;
}

Bitmap Mirror(const Bitmap& b) {
  Bitmap m{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) m[y][kSize - 1 - x] = b[y][x];
  return m;
}

Bitmap Transpose(const Bitmap& b) {
  Bitmap t{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) t[x][y] = b[y][x];
  return t;
}

// A pointing hand, white with a black outline, its index finger tip at 0,0.
Bitmap Hand() {
  // Drawn pointing up around the finger tip at the origin, then tilted so
  // the finger points to the top-left corner.
  QPainterPath hand;
  hand.addRoundedRect(QRectF(-2.6, 0, 5.2, 15), 2.6, 2.6);     // index finger
  hand.addRoundedRect(QRectF(-2.6, 10, 15, 14), 3.5, 3.5);     // palm
  hand.addRoundedRect(QRectF(2.4, 8.5, 4.4, 7), 2.2, 2.2);     // middle finger
  hand.addRoundedRect(QRectF(6.6, 9.5, 4.4, 7), 2.2, 2.2);     // ring finger
  hand.addRoundedRect(QRectF(10.2, 11, 3.6, 6.5), 1.8, 1.8);   // little finger
  hand.addRoundedRect(QRectF(-7.5, 13, 7, 4.6), 2.3, 2.3);     // thumb
  hand.addRect(QRectF(-1, 23, 12.5, 5));                       // cuff
  hand = hand.simplified();

  QImage mask(kSize, kSize, QImage::Format_ARGB32);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    p.translate(1.6, 1.2);
    p.rotate(-28);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(hand);
  }
  Bitmap b{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (qAlpha(mask.pixel(x, y)) >= 128) b[y][x] = kWhite;
  // Outline: clear pixels next to the hand turn black; the finger tip pixel
  // at the hot spot is black too, so the click point is visible.
  Bitmap out = b;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (b[y][x] != kClear) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if ((dx == 0 || dy == 0) && nx >= 0 && ny >= 0 && nx < kSize && ny < kSize &&
              b[ny][nx] == kWhite)
            out[y][x] = kBlack;
        }
    }
  out[0][0] = kBlack;
  // The cuff line across the wrist.
  {
    QImage line(kSize, kSize, QImage::Format_ARGB32);
    line.fill(Qt::transparent);
    QPainter p(&line);
    p.translate(1.6, 1.2);
    p.rotate(-28);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(-1, 23), QPointF(11.5, 23));
    p.drawLine(QPointF(2.4, 15.5), QPointF(2.4, 12));
    p.drawLine(QPointF(6.6, 16.5), QPointF(6.6, 13));
    p.drawLine(QPointF(10.4, 17), QPointF(10.4, 14));
    p.end();
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (qAlpha(line.pixel(x, y)) >= 140 && out[y][x] == kWhite) out[y][x] = kBlack;
  }
  return out;
}

QImage ToImage(const Bitmap& b, int hotX, int hotY) {
  QImage image(kSize, kSize, QImage::Format_Indexed8);
  image.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255), qRgba(255, 255, 255, 255)});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) image.setPixel(x, y, b[y][x]);
  image.setText("HotSpot", QString("%1,%2").arg(hotX).arg(hotY));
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
