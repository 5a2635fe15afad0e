// Every JPEG the program loads exists, decodes with TurboJPEG and has the
// size its control shows.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <QImage>
#include <cctype>
#include <string>
#include <vector>

#include "source_tree.h"

namespace {
// The path is relative to the source root. The size is in pixels and must match the decoded file
// exactly.
struct Picture {
  std::string path;
  int width, height;
};

// GoogleTest finds this through the namespace of Picture, so it has to stay beside the struct;
// failure messages then show the path instead of raw bytes.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.path; }

std::vector<Picture> Pictures() {
  std::vector<Picture> all;
  // Box pictures, one per box code.
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 254, 255})
    all.push_back({"data/images/" + std::to_string(code) + ".jpg", 40, 40});
  // Each path may appear once only, because the test names are made from the paths and GoogleTest
  // rejects duplicates. The folder counts: the two help.jpg files give different names.
  const Picture rest[] = {
      {"data/images/help.jpg", 360, 360},
      {"data/images/exitgame.jpg", 324, 136},
      {"data/images/newgame.jpg", 324, 136},
      {"data/images/you.jpg", 324, 136},
      {"data/images/opponent.jpg", 324, 136},
      {"data/images/mygame.jpg", 324, 136},
      {"data/images/hisgame.jpg", 324, 136},
      {"data/images/soundon.jpg", 66, 49},
      {"data/images/soundoff.jpg", 66, 49},
      {"data/images/hintson.jpg", 66, 49},
      {"data/images/hintsoff.jpg", 66, 49},
      {"ui/resources/main/gore.jpg", 575, 4},
      {"ui/resources/main/dole.jpg", 575, 4},
      {"ui/resources/main/levo.jpg", 4, 448},
      {"ui/resources/main/desno.jpg", 4, 448},
      {"ui/resources/main/title.jpg", 247, 46},
      {"ui/resources/main/start.jpg", 360, 360},
      {"ui/resources/main/new.jpg", 85, 85},
      {"ui/resources/main/new_over.jpg", 85, 85},
      {"ui/resources/main/help.jpg", 85, 85},
      {"ui/resources/main/help_over.jpg", 85, 85},
      {"ui/resources/main/top10.jpg", 85, 85},
      {"ui/resources/main/top10_over.jpg", 85, 85},
      {"ui/resources/main/undo.jpg", 85, 85},
      {"ui/resources/main/undo_over.jpg", 85, 85},
      {"ui/resources/main/load.jpg", 85, 85},
      {"ui/resources/main/load_over.jpg", 85, 85},
      {"ui/resources/main/save.jpg", 85, 85},
      {"ui/resources/main/save_over.jpg", 85, 85},
      {"ui/resources/main/exit.jpg", 167, 74},
      {"ui/resources/main/exit_over.jpg", 167, 74},
      {"ui/resources/main/close.jpg", 30, 30},
      {"ui/resources/main/close_over.jpg", 30, 30},
      {"ui/resources/main/minimize.jpg", 30, 30},
      {"ui/resources/main/minimize_over.jpg", 30, 30},
      {"ui/resources/main/my_mark.jpg", 40, 40},
      {"ui/resources/main/his_mark.jpg", 40, 40},
      {"ui/resources/dialog/background.jpg", 341, 177},
      {"ui/resources/common/yes.jpg", 30, 30},
      {"ui/resources/common/yes_over.jpg", 30, 30},
      {"ui/resources/common/no.jpg", 30, 30},
      {"ui/resources/common/no_over.jpg", 30, 30},
      {"ui/resources/top10/background.jpg", 218, 279},
      {"ui/resources/top10/header.jpg", 209, 50},
      {"ui/resources/newgame/gore.jpg", 276, 4},
      {"ui/resources/newgame/dole.jpg", 276, 4},
      {"ui/resources/newgame/levo.jpg", 4, 317},
      {"ui/resources/newgame/desno.jpg", 4, 317},
  };
  all.insert(all.end(), std::begin(rest), std::end(rest));
  return all;
}

// An empty error means success. Then rgb holds three bytes per pixel, rows from the top down with
// no padding between them.
struct Decoded {
  std::string error;
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

Decoded Decode(const QByteArray& data) {
  Decoded d;
  tjhandle h = tjInitDecompress();
  int subsampling = 0, colourspace = 0;
  auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
  // The header is read first because the pixel buffer cannot be sized before the width and height
  // are known. If this fails, rgb stays empty.
  if (tjDecompressHeader3(h, bytes, (unsigned long)data.size(), &d.width, &d.height, &subsampling,
                          &colourspace) != 0) {
    d.error = tjGetErrorStr2(h);
  } else {
    // Widening the first factor makes the whole product std::size_t. A 40 x 40 picture needs 4800
    // bytes.
    d.rgb.resize(std::size_t(d.width) * d.height * 3);
    // The pitch of 0 tells TurboJPEG to pack the rows at width * 3 bytes, which the buffer size
    // above and the pixel lookup in BoxPictures both rely on.
    if (tjDecompress2(h, bytes, (unsigned long)data.size(), d.rgb.data(), d.width, 0, d.height,
                      TJPF_RGB, TJFLAG_ACCURATEDCT) != 0)
      d.error = tjGetErrorStr2(h);
  }
  // The handle goes last on both paths: the error text belongs to it and must be copied into
  // d.error first.
  tjDestroy(h);
  return d;
}

// Largest difference of any channel from the first pixel: 0 for a flat picture.
int Spread(const Decoded& d) {
  int spread = 0;
  // i % 3 picks the same channel of the first pixel: byte 7, the green of the third pixel, is
  // compared with byte 1. An empty buffer gives 0.
  for (std::size_t i = 0; i < d.rgb.size(); ++i)
    spread = std::max(spread, std::abs(int(d.rgb[i]) - int(d.rgb[i % 3])));
  return spread;
}

class PictureFile : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureFile, DecodesAtItsSizeAndShowsSomething) {
  const Picture p = GetParam();
  const QByteArray data = ReadSourceFile(QString::fromStdString(p.path));
  // ReadSourceFile returns an empty array for a file it cannot open, so one check covers both
  // cases and stops before decoding.
  ASSERT_FALSE(data.isEmpty()) << p.path << " is missing or empty";
  const Decoded d = Decode(data);
  // Fatal, since the size and pixels mean nothing after a failed decode. The checks below are not,
  // so one run reports a wrong width and height together.
  ASSERT_EQ(d.error, "") << p.path;
  EXPECT_EQ(d.width, p.width) << p.path;
  EXPECT_EQ(d.height, p.height) << p.path;
  EXPECT_GT(Spread(d), 40) << p.path << " is one flat colour";
}

std::string Name(const ::testing::TestParamInfo<Picture>& info) {
  std::string n = info.param.path;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Artwork, PictureFile, ::testing::ValuesIn(Pictures()), Name);

// A hover face must differ from its normal face, or the button never lights up.
TEST(HoverFaces, DifferFromTheNormalFace) {
  for (const char* name : {"main/new", "main/help", "main/top10", "main/undo", "main/load",
                           "main/save", "main/exit", "main/close", "main/minimize", "common/yes",
                           "common/no"}) {
    const QString base = QString("ui/resources/") + name;
    // This compares file bytes, not pixels. Whether each face exists and decodes is checked by
    // PictureFile, whose list holds all these names.
    EXPECT_NE(ReadSourceFile(base + ".jpg"), ReadSourceFile(base + "_over.jpg")) << name;
  }
}

// The two faces of each switch must differ, or the player cannot tell on from off.
TEST(SwitchFaces, OnAndOffDiffer) {
  EXPECT_NE(ReadSourceFile("data/images/soundon.jpg"), ReadSourceFile("data/images/soundoff.jpg"));
  EXPECT_NE(ReadSourceFile("data/images/hintson.jpg"), ReadSourceFile("data/images/hintsoff.jpg"));
}

// A box picture draws its sides right at its edges: the middle of a drawn
// edge is bright, the middle of an undrawn one stays dark.
TEST(BoxPictures, DrawTheirSidesAtTheEdges) {
  // Sides per code: left, top, right, bottom.
  const bool sides[15][4] = {
      {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1},
      {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}, {0, 1, 0, 1},
      {0, 0, 1, 1}, {1, 1, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1},
  };
  for (int code = 0; code < 15; ++code) {
    const Decoded d = Decode(ReadSourceFile(QString("data/images/%1.jpg").arg(code)));
    // Must stop here on an error, because bright() indexes the pixels without a bounds check.
    ASSERT_EQ(d.error, "") << code;
    // The three channels add up to at most 765, so bright means an average above 100. In a picture
    // 40 wide, pixel 39,20 starts at byte (20 * 40 + 39) * 3 = 2517.
    auto bright = [&](int x, int y) {
      const unsigned char* px = &d.rgb[(std::size_t(y) * d.width + x) * 3];
      return px[0] + px[1] + px[2] > 300;
    };
    // The probes follow the column order of the table, and 39 is the last column or row of a
    // 40-pixel box. Code 5 must be bright at 0,20 and 20,0 and dark at the other two.
    const bool seen[4] = {bright(0, 20), bright(20, 0), bright(39, 20), bright(20, 39)};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(seen[s], sides[code][s]) << "code " << code << " side " << s;
    // The centre stays dark for all 15 codes, so a filled box cannot pass for one with its sides
    // drawn.
    EXPECT_FALSE(bright(20, 20)) << "code " << code;
  }
}

TEST(Icon, EverySizeIsThere) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    // QImage leaves the icon null when the file is missing or cannot be decoded, so the size is
    // compared only after that check.
    const QImage icon(SourcePath(QString("ui/resources/icon/squarrel_%1.png").arg(size)));
    ASSERT_FALSE(icon.isNull()) << size;
    EXPECT_EQ(icon.size(), QSize(size, size));
  }
  // The XML declaration must be the very first bytes; even a blank line before it fails.
  EXPECT_TRUE(ReadSourceFile("ui/resources/icon/squarrel.svg").startsWith("<?xml"));
}
}  // namespace
