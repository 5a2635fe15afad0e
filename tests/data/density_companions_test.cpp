// Every picture has a companion for screens of twice the density,
// name@2x.ext beside it: exactly twice as wide and high, the same picture,
// and drawn anew at that density rather than enlarged from the 1x file.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <string>

#include "source_tree.h"

namespace {
// The picture files beside the program and compiled into it, without the
// companions themselves.
QStringList PictureFiles() {
  QStringList files;
  for (const char* folder : {"data/images", "ui/resources"}) {
    QDirIterator it(SourcePath(folder), {"*.jpg", "*.png"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (!path.contains('@')) files.append(path.mid(SourcePath("").size()));
    }
  }
  files.sort();
  return files;
}

QString Companion(const QString& relPath) {
  const qsizetype dot = relPath.lastIndexOf('.');
  return relPath.left(dot) + "@2x" + relPath.mid(dot);
}

QImage Read(const QString& relPath) {
  QImageReader reader(SourcePath(relPath));
  const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
  EXPECT_FALSE(image.isNull()) << relPath.toStdString() << ": "
                               << reader.errorString().toStdString();
  return image;
}

TEST(DensityCompanions, EveryPictureHasOneOfTwiceItsSize) {
  const QStringList pictures = PictureFiles();
  // The folders hold the box pictures, buttons, cursors and icons at least.
  ASSERT_GT(pictures.size(), 50);
  for (const QString& picture : pictures) {
    const QSize size = QImageReader(SourcePath(picture)).size();
    ASSERT_TRUE(size.isValid()) << picture.toStdString();
    const QString companion = Companion(picture);
    QImageReader reader(SourcePath(companion));
    EXPECT_EQ(reader.size(), size * 2) << companion.toStdString();
    EXPECT_FALSE(reader.read().isNull())
        << companion.toStdString() << ": " << reader.errorString().toStdString();
  }
}

int Luma(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Whether the 1x picture has an edge at x, y: light and dark within a pixel.
bool EdgeAt(const QImage& plain, int x, int y) {
  int low = 255, high = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int l = Luma(plain.pixel(x + dx, y + dy));
      low = std::min(low, l);
      high = std::max(high, l);
    }
  return high - low >= 64;
}

// Mean luma range inside the 2 x 2 blocks of the 2x picture that cover the
// edges of the 1x one. A picture enlarged pixel by pixel has flat blocks
// (up to JPEG noise, about 5); a redrawn one has its edges inside them.
double BlockDetail(const QImage& sharp, const QImage& plain) {
  double sum = 0;
  long count = 0;
  for (int y = 1; y + 1 < plain.height(); ++y)
    for (int x = 1; x + 1 < plain.width(); ++x) {
      if (!EdgeAt(plain, x, y)) continue;
      int low = 255, high = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const int l = Luma(sharp.pixel(2 * x + dx, 2 * y + dy));
          low = std::min(low, l);
          high = std::max(high, l);
        }
      sum += high - low;
      ++count;
    }
  return count ? sum / count : 0;
}

// Mean squared luma step to the right and down neighbours: a smoothly
// enlarged picture spreads each edge over twice the pixels and scores about
// a quarter of its 1x picture, a redrawn one about half.
double Sharpness(const QImage& image) {
  double sum = 0;
  for (int y = 0; y + 1 < image.height(); ++y)
    for (int x = 0; x + 1 < image.width(); ++x) {
      const int l = Luma(image.pixel(x, y));
      const int right = Luma(image.pixel(x + 1, y)) - l, down = Luma(image.pixel(x, y + 1)) - l;
      sum += right * right + down * down;
    }
  return sum / (double(image.width()) * image.height());
}

// Mean difference of the 2x picture, shrunk to 1x, from the 1x picture: small
// when both show the same drawing in the same place.
double ShrunkDifference(const QImage& sharp, const QImage& plain) {
  const QImage shrunk = sharp.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double sum = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      sum += ChannelDifference(shrunk.pixel(x, y), plain.pixel(x, y));
  return sum / (double(plain.width()) * plain.height());
}

struct Detailed {
  const char* path;
  double tolerance;  // of ShrunkDifference: a drawing one 1x pixel off scores 7 or more
};

void PrintTo(const Detailed& d, std::ostream* os) { *os << d.path; }

// Letters, curves, the marks and the cursors, where an enlarged picture shows.
// The one-bit cursors are drawn anew at 2x and round a little differently.
const Detailed kDetailed[] = {
    {"ui/resources/main/title.jpg", 6},        {"ui/resources/main/new.jpg", 6},
    {"ui/resources/main/exit_over.jpg", 6},    {"ui/resources/top10/header.jpg", 6},
    {"ui/resources/main/start.jpg", 6},        {"data/images/help.jpg", 6},
    {"data/images/255.jpg", 6},                {"data/images/you.jpg", 6},
    {"ui/resources/icon/squarrel_32.png", 6},  {"ui/resources/cursors/levo.png", 16},
    {"ui/resources/cursors/showcursor.png", 16},
};

class DetailedCompanion : public ::testing::TestWithParam<Detailed> {};

TEST_P(DetailedCompanion, ShowsTheSamePictureDrawnAnewNotEnlarged) {
  const Detailed d = GetParam();
  const QImage plain = Read(d.path);
  const QImage sharp = Read(Companion(d.path));
  ASSERT_EQ(sharp.size(), plain.size() * 2);
  EXPECT_LT(ShrunkDifference(sharp, plain), d.tolerance) << "not the same picture";
  EXPECT_GT(BlockDetail(sharp, plain), 15) << "the 1x picture enlarged pixel by pixel";
  const QImage smooth = plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_GT(Sharpness(sharp), 1.5 * Sharpness(smooth)) << "the 1x picture enlarged smoothly";
}

INSTANTIATE_TEST_SUITE_P(Pictures, DetailedCompanion, ::testing::ValuesIn(kDetailed),
                         [](const auto& info) {
                           std::string n = info.param.path;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });
}  // namespace
