// The five cursors: 32 x 32, only transparent, black and white, the hot spot
// in the "HotSpot" text entry, and the bar where the side it draws lies.
#include <gtest/gtest.h>

#include <QImage>

#include "source_tree.h"

namespace {
enum class Bar { Columns, Rows, None };

struct Cursor {
  const char* file;
  const char* hotSpot;
  Bar bar;
  int barFrom;         // first column or row of the 6-pixel bar
  bool arrowsBefore;   // arrows left of / above the bar (else right / below)
};

const Cursor kCursors[] = {
    {"levo", "0,16", Bar::Columns, 8, true},
    {"desno", "31,16", Bar::Columns, 18, false},
    {"gore", "16,0", Bar::Rows, 8, true},
    {"dole", "16,31", Bar::Rows, 18, false},
    {"showcursor", "0,0", Bar::None, 0, false},
};

void PrintTo(const Cursor& c, std::ostream* os) { *os << c.file; }

const QRgb kClear = qRgba(0, 0, 0, 0);
const QRgb kBlack = qRgba(0, 0, 0, 255);
const QRgb kWhite = qRgba(255, 255, 255, 255);

QRgb At(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  return qAlpha(c) == 0 ? kClear : c;
}

class CursorFile : public ::testing::TestWithParam<Cursor> {};

TEST_P(CursorFile, IsOneBitWithHotSpotAndBar) {
  const Cursor c = GetParam();
  const QImage image(SourcePath(QString("ui/resources/cursors/%1.png").arg(c.file)));
  ASSERT_FALSE(image.isNull()) << c.file;
  EXPECT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(image.format(), QImage::Format_Indexed8) << "not an indexed PNG";
  EXPECT_EQ(image.text("HotSpot"), c.hotSpot);

  int opaque = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb p = At(image, x, y);
      ASSERT_TRUE(p == kClear || p == kBlack || p == kWhite)
          << c.file << " has another colour at " << x << "," << y;
      opaque += p != kClear;
    }
  EXPECT_GT(opaque, 60) << c.file << " draws almost nothing";

  const QStringList hot = QString(c.hotSpot).split(',');
  EXPECT_NE(At(image, hot[0].toInt(), hot[1].toInt()), kClear) << "the hot spot is not drawn";
  if (c.bar == Bar::None) return;

  // The bar: white, white, black, black, white, white across, all along.
  const QRgb across[6] = {kWhite, kWhite, kBlack, kBlack, kWhite, kWhite};
  for (int along = 0; along < 32; ++along)
    for (int i = 0; i < 6; ++i) {
      const int x = c.bar == Bar::Columns ? c.barFrom + i : along;
      const int y = c.bar == Bar::Columns ? along : c.barFrom + i;
      ASSERT_EQ(At(image, x, y), across[i]) << c.file << " bar at " << x << "," << y;
    }
  // Nothing on the far side of the bar: the arrows point towards the side drawn.
  for (int along = 0; along < 32; ++along)
    for (int k = 0; k < 32; ++k) {
      const bool farSide = c.arrowsBefore ? k > c.barFrom + 5 : k < c.barFrom;
      if (!farSide) continue;
      const int x = c.bar == Bar::Columns ? k : along;
      const int y = c.bar == Bar::Columns ? along : k;
      ASSERT_EQ(At(image, x, y), kClear) << c.file << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cursors, CursorFile, ::testing::ValuesIn(kCursors),
                         [](const auto& info) { return std::string(info.param.file); });
}  // namespace
