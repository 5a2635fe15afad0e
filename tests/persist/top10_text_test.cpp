// The scrambled text of the top-ten file.
#include <gtest/gtest.h>

#include "persist/top10_text.h"

namespace sq {
namespace {

// The count-and-character constructor keeps byte 0 as a string of length one; a C string would
// come out empty.
std::string Byte1(int b) { return std::string(1, static_cast<char>(b)); }

// The file is split at CR and LF, so a scrambled byte that turned into either would break one
// entry into two. CR and LF as input are left out of that check, since FormatTop10 writes them as
// blanks.
TEST(Top10Text, ScrambleIsItsOwnInverseAndNeverMakesALineEnd) {
  for (int b = 0; b < 256; ++b) {
    const std::string once = ScrambleLine(Byte1(b));
    EXPECT_EQ(ScrambleLine(once), Byte1(b)) << "byte " << b;
    if (b != '\r' && b != '\n') {
      EXPECT_NE(once, "\r") << "byte " << b;
      EXPECT_NE(once, "\n") << "byte " << b;
    }
  }
}

// Zero counts too, since names can hold zero bytes. Other control bytes are not checked.
TEST(Top10Text, EveryCharacterOfANameOrScoreIsScrambled) {
  // The name field takes printable Latin-1; scores are digits.
  for (int b = 0; b < 256; ++b) {
    const bool printable = (b >= 0x20 && b <= 0x7E) || b >= 0xA0;
    if (printable || b == 0) {
      EXPECT_NE(ScrambleLine(Byte1(b)), Byte1(b)) << "byte " << b;
    }
  }
  EXPECT_EQ(ScrambleLine(""), "");
}

TEST(Top10Text, FileOfTheDefaultTable) {
  const std::string text = FormatTop10(DefaultTop10());
  // 20 lines, each ending in CR LF, the last included; nothing readable.
  std::size_t lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 20u);
  EXPECT_TRUE(text.ends_with("\r\n"));
  EXPECT_EQ(text.find("Player"), std::string::npos);
  EXPECT_EQ(text.find("1000"), std::string::npos);
  // Scrambling keeps the length: 40 bytes of line ends, 80 of names and 4 + 24 + 3 of scores make
  // 151.
  EXPECT_EQ(text.size(), 20 * 2 + 10 * 8 + 4 + 8 * 3 + 3);
  EXPECT_EQ(ParseTop10(text), DefaultTop10());
}

TEST(Top10Text, EveryByteOfANameSurvivesTheFile) {
  Top10Table table = DefaultTop10();
  std::string all;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') all += static_cast<char>(b);
  table[4] = all;
  table[6] = std::string("abc\0\0\0\0\0\0\0", 10);
  EXPECT_EQ(ParseTop10(FormatTop10(table)), table);
}

// Left in, the CR and LF would split the name into three lines and shift the later elements by
// two; elements 1 and 19 show that nothing moved.
TEST(Top10Text, ALineEndInANameIsWrittenAsABlank) {
  Top10Table table = DefaultTop10();
  table[0] = "a\rb\nc";
  const Top10Table read = ParseTop10(FormatTop10(table));
  EXPECT_EQ(read[0], "a b c");
  EXPECT_EQ(read[1], "1000");
  EXPECT_EQ(read[19], "100");
}

TEST(Top10Text, LineEndsAndMissingOrExtraLines) {
  auto scrambled = [](const std::string& s) { return ScrambleLine(s); };
  // LF alone and CR alone end a line too.
  const std::string mixed = scrambled("one") + "\n" + scrambled("two") + "\r" +
                            scrambled("three") + "\r\n" + scrambled("four");
  // CR LF must count as one end, or "four" would land in element 4 behind an empty line. It has no
  // line end of its own and must still be read.
  const Top10Table read = ParseTop10(mixed);
  EXPECT_EQ(read[0], "one");
  EXPECT_EQ(read[1], "two");
  EXPECT_EQ(read[2], "three");
  EXPECT_EQ(read[3], "four");
  for (std::size_t k = 4; k < read.size(); ++k) EXPECT_EQ(read[k], "") << k;

  // An empty line stays an empty element.
  EXPECT_EQ(ParseTop10("\r\n" + scrambled("x") + "\r\n")[1], "x");

  // Lines after the twentieth are ignored.
  std::string many;
  for (int k = 0; k < 25; ++k) many += scrambled(std::to_string(k)) + "\r\n";
  const Top10Table first20 = ParseTop10(many);
  // Counting starts at 0, so 19 is the twentieth line, and 20 to 24 are dropped.
  EXPECT_EQ(first20[19], "19");

  EXPECT_EQ(ParseTop10(""), Top10Table{});
}

}  // namespace
}  // namespace sq
