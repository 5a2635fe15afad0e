// The five one-bit cursors: indexed PNGs holding only transparent, black and
// white, each with its hot spot in the text entry "HotSpot".
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "art_style.h"
#include "artgen.h"

namespace {
constexpr int kSize = 32;
enum Pixel : unsigned char { kClear = 0, kBlack = 1, kWhite = 2 };
using Bitmap = std::array<std::array<Pixel, kSize>, kSize>;  // [y][x]

// Every clear pixel beside a pixel of `of` (4 neighbours) becomes `rim`,
// within columns x0..x1.
void Rim(Bitmap& b, Pixel of, Pixel rim, int x0 = 0, int x1 = kSize - 1) {
  const Bitmap copy = b;
  const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int y = 0; y < kSize; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (copy[y][x] != kClear) continue;
      for (const auto& s : steps) {
        const int nx = x + s[0], ny = y + s[1];
        if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize && copy[ny][nx] == of) b[y][x] = rim;
      }
    }
}

// The left cursor; the other three direction cursors are its mirror and
// transposes. A bar white-black-white in columns 8..13, and four arrows on
// its left, white with a black rim, pointing left.
Bitmap Levo() {
  Bitmap b{};
  for (int y = 0; y < kSize; ++y) {
    b[y][8] = b[y][9] = kWhite;
    b[y][10] = b[y][11] = kBlack;
    b[y][12] = b[y][13] = kWhite;
  }
  // One arrow's tip lies on the hot spot row (16).
  for (int c : {2, 9, 16, 23}) {
    // A small solid triangle, tip in column 1, blunt back in column 4.
    for (int k = 1; k <= 4; ++k) {
      const int half = std::min(k - 1, 2);
      for (int y = c - half; y <= c + half; ++y) b[y][k] = kWhite;
    }
  }
  Rim(b, kWhite, kBlack, 0, 6);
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
  // Drawn pointing up from the finger tip at the origin, everything within
  // the quarter below the tip, then turned so the finger points at the
  // top-left corner.
  QPainterPath hand;
  hand.addRoundedRect(QRectF(-3, 0, 6, 16), 3, 3);          // index finger
  hand.addRoundedRect(QRectF(-4.5, 11, 15, 13.5), 4, 4);    // palm
  hand.addRoundedRect(QRectF(-10, 14, 8, 5.5), 2.7, 2.7);   // thumb
  hand.addRect(QRectF(-3.5, 24.5, 13, 5));                   // cuff
  hand = hand.simplified();

  QImage mask(kSize, kSize, QImage::Format_ARGB32);
  mask.fill(Qt::transparent);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(0.6, 0.6);
  p.rotate(-45);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(hand);
  p.end();
  Bitmap b{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (qAlpha(mask.pixel(x, y)) >= 128) b[y][x] = kWhite;
  Rim(b, kWhite, kBlack);
  // The tip itself is the click point: keep it visible.
  if (b[0][0] == kClear) b[0][0] = kBlack;

  // Creases between the folded fingers and across the wrist.
  QImage lines(kSize, kSize, QImage::Format_ARGB32);
  lines.fill(Qt::transparent);
  p.begin(&lines);
  p.translate(0.6, 0.6);
  p.rotate(-45);
  p.setPen(QPen(Qt::black, 1.1));
  p.drawLine(QPointF(3.4, 11), QPointF(3.4, 15.5));
  p.drawLine(QPointF(7, 11), QPointF(7, 15.5));
  p.drawLine(QPointF(-3.5, 24.6), QPointF(9.5, 24.6));
  p.end();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (qAlpha(lines.pixel(x, y)) >= 128 && b[y][x] == kWhite) b[y][x] = kBlack;
  return b;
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
