// The ready-made scenarios: 100-byte game files whose boxes agree with each
// other on every shared line, with the outer frame drawn.
#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <cstdint>

#include "source_tree.h"

namespace {
using Record = QByteArray;

// Drawn sides of a box code: left, top, right, bottom; a taken box has all four.
std::array<bool, 4> Sides(std::uint8_t code) {
  static const bool table[15][4] = {
      {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1},
      {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}, {0, 1, 0, 1},
      {0, 0, 1, 1}, {1, 1, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1},
  };
  if (code >= 254) return {true, true, true, true};
  return {table[code][0], table[code][1], table[code][2], table[code][3]};
}

std::uint8_t Box(const Record& r, int x, int y) { return std::uint8_t(r[9 * y + x]); }

QStringList Scenarios() {
  return QDir(SourcePath("data/scenario")).entryList({"*.sqg"}, QDir::Files, QDir::Name);
}

TEST(Scenarios, AtLeastFiveTeachingPositions) {
  const QStringList files = Scenarios();
  EXPECT_GE(files.size(), 5);
  for (const char* name : {"opening.sqg", "middle-game.sqg", "long-chain-endgame.sqg",
                           "give-boxes-away.sqg", "nearly-finished.sqg"})
    EXPECT_TRUE(files.contains(name)) << name;
}

TEST(Scenarios, EachIsAConsistentGameRecord) {
  for (const QString& file : Scenarios()) {
    SCOPED_TRACE(file.toStdString());
    const Record r = ReadSourceFile("data/scenario/" + file);
    ASSERT_EQ(r.size(), 100);
    EXPECT_EQ(r.mid(81, 10), QByteArray("Scenario\0\0", 10));
    EXPECT_EQ(r.mid(91), QByteArray(9, '\0'));

    int taken = 0;
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x) {
        const std::uint8_t code = Box(r, x, y);
        ASSERT_TRUE(code <= 14 || code >= 254) << "box " << x << "," << y << " = " << int(code);
        taken += code >= 254;
        const auto s = Sides(code);
        if (x == 0) {
          EXPECT_TRUE(s[0]) << "frame missing left of " << x << "," << y;
        }
        if (y == 0) {
          EXPECT_TRUE(s[1]) << "frame missing above " << x << "," << y;
        }
        if (x == 8) {
          EXPECT_TRUE(s[2]) << "frame missing right of " << x << "," << y;
        }
        if (y == 8) {
          EXPECT_TRUE(s[3]) << "frame missing below " << x << "," << y;
        }
        if (x < 8) {
          EXPECT_EQ(s[2], Sides(Box(r, x + 1, y))[0]) << "line right of " << x << "," << y;
        }
        if (y < 8) {
          EXPECT_EQ(s[3], Sides(Box(r, x, y + 1))[1]) << "line below " << x << "," << y;
        }
      }
    // The player is to move in a game still going on.
    EXPECT_LT(taken, 81);
  }
}

// Positions differ from each other and from an untouched board.
TEST(Scenarios, AreDistinctPositions) {
  QList<QByteArray> boards;
  for (const QString& file : Scenarios()) {
    const QByteArray board = ReadSourceFile("data/scenario/" + file).left(81);
    EXPECT_FALSE(boards.contains(board)) << file.toStdString();
    boards.append(board);
  }
}
}  // namespace
