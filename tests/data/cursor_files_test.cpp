// The five cursors: 32 x 32, only transparent, black and white, the hot spot
// in the "HotSpot" text entry, and the bar where the side it draws lies. Their
// @2x companions are the same at twice the size, the hot spot in their own
// pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "source_tree.h"

namespace {
enum class Bar { Columns, Rows, None };

struct Cursor {
  const char* file;
  int hotX, hotY;      // in 1x pixels
  Bar bar;
  int barFrom;         // first column or row of the 6-pixel bar
  bool arrowsBefore;   // arrows left of / above the bar (else right / below)
};

const Cursor kCursors[] = {
    {"levo", 0, 16, Bar::Columns, 8, true},
    {"desno", 31, 16, Bar::Columns, 18, false},
    {"gore", 16, 0, Bar::Rows, 8, true},
    {"dole", 16, 31, Bar::Rows, 18, false},
    {"showcursor", 0, 0, Bar::None, 0, false},
};

struct CursorAtScale {
  Cursor cursor;
  int scale;
  std::string name() const {
    return std::string(cursor.file) + (scale == 1 ? "" : "@" + std::to_string(scale) + "x");
  }
};

std::vector<CursorAtScale> CursorFiles() {
  std::vector<CursorAtScale> all;
  for (int scale : {1, 2})
    for (const Cursor& c : kCursors) all.push_back({c, scale});
  return all;
}

void PrintTo(const CursorAtScale& c, std::ostream* os) { *os << c.name(); }

const QRgb kClear = qRgba(0, 0, 0, 0);
const QRgb kBlack = qRgba(0, 0, 0, 255);
const QRgb kWhite = qRgba(255, 255, 255, 255);

QRgb At(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return qAlpha(c) == 0 ? kClear : c;
}

class CursorFile : public ::testing::TestWithParam<CursorAtScale> {};

TEST_P(CursorFile, IsOneBitWithHotSpotAndBar) {
  const Cursor c = GetParam().cursor;
  const int scale = GetParam().scale;
  const int side = 32 * scale;
  const QImage image(SourcePath(QString("ui/resources/cursors/%1.png").arg(GetParam().name().c_str())));
  ASSERT_FALSE(image.isNull()) << c.file;
  EXPECT_EQ(image.size(), QSize(side, side));
  EXPECT_EQ(image.format(), QImage::Format_Indexed8) << "not an indexed PNG";
  const int hotX = c.hotX * scale, hotY = c.hotY * scale;
  EXPECT_EQ(image.text("HotSpot"), QString("%1,%2").arg(hotX).arg(hotY));

  int opaque = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const QRgb p = At(image, x, y);
      ASSERT_TRUE(p == kClear || p == kBlack || p == kWhite)
          << c.file << " has another colour at " << x << "," << y;
      opaque += p != kClear;
    }
  EXPECT_GT(opaque, 60 * scale * scale) << c.file << " draws almost nothing";

  EXPECT_NE(At(image, hotX, hotY), kClear) << "the hot spot is not drawn";
  if (c.bar == Bar::None) return;

  // The bar: white, white, black, black, white, white across, all along, each
  // stripe one 1x pixel wide.
  const QRgb across[6] = {kWhite, kWhite, kBlack, kBlack, kWhite, kWhite};
  const int barFrom = c.barFrom * scale, barTo = barFrom + 6 * scale - 1;
  for (int along = 0; along < side; ++along)
    for (int i = 0; i < 6 * scale; ++i) {
      const int x = c.bar == Bar::Columns ? barFrom + i : along;
      const int y = c.bar == Bar::Columns ? along : barFrom + i;
      ASSERT_EQ(At(image, x, y), across[i / scale]) << c.file << " bar at " << x << "," << y;
    }
  // Nothing on the far side of the bar: the arrows point towards the side drawn.
  for (int along = 0; along < side; ++along)
    for (int k = 0; k < side; ++k) {
      const bool farSide = c.arrowsBefore ? k > barTo : k < barFrom;
      if (!farSide) continue;
      const int x = c.bar == Bar::Columns ? k : along;
      const int y = c.bar == Bar::Columns ? along : k;
      ASSERT_EQ(At(image, x, y), kClear) << c.file << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cursors, CursorFile, ::testing::ValuesIn(CursorFiles()), [](const auto& info) {
  const std::string file = info.param.cursor.file;
  return info.param.scale == 1 ? file : file + "_at_" + std::to_string(info.param.scale) + "x";
});
}  // namespace
