// Entering a finished game into the top-ten table.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "case_name.h"
#include "persist/top10_table.h"

namespace sq {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;  // name, score

// Row k puts its name in element 2k and its score in element 2k + 1, so rank 10 (k = 9) sits in
// elements 18 and 19. The later tests index the table by this rule. A list may hold ten rows at
// most.
Top10Table TableOf(const Rows& rows) {
  Top10Table table;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    table[2 * k] = rows[k].first;
    table[2 * k + 1] = rows[k].second;
  }
  return table;
}

const Rows kDefault = {{"Player 1", "1000"}, {"Player 2", "900"}, {"Player 3", "800"},
                       {"Player 4", "700"},  {"Player 5", "600"}, {"Player 6", "500"},
                       {"Player 7", "400"},  {"Player 8", "300"}, {"Player 9", "200"},
                       {"Player A", "100"}};
// B and C share 800, which makes the order of equals visible after a sort. X holds rank 10 and
// drops out when a new score qualifies.
const Rows kTies = {{"A", "900"}, {"B", "800"}, {"C", "800"}, {"D", "700"}, {"E", "600"},
                    {"F", "500"}, {"G", "400"}, {"H", "300"}, {"I", "200"}, {"X", "100"}};

TEST(Top10Table, DefaultTable) { EXPECT_EQ(DefaultTop10(), TableOf(kDefault)); }

struct EnterCase {
  const char* what;
  Rows before;
  std::string caption;  // the score display, four digits
  std::string name;
  std::optional<Rows> written;  // nothing: the game does not qualify
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EnterCase. Failures then print the description instead of the struct's bytes.
void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.what; }

class EnterResultTest : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterResultTest, WritesTheOrderedTable) {
  const EnterCase& c = GetParam();
  // A named copy, since it is looked at again after the call: a score that does not qualify must
  // leave it as it was.
  Top10Table table = TableOf(c.before);
  const std::optional<Top10Table> written = EnterResult(table, c.caption, c.name);
  if (!c.written) {
    EXPECT_FALSE(written) << c.what;
    EXPECT_EQ(table, TableOf(c.before)) << c.what << ": the table must not change";
    return;
  }
  // ASSERT rather than EXPECT: the next line dereferences the optional, which is undefined when it
  // is empty.
  ASSERT_TRUE(written) << c.what;
  EXPECT_EQ(*written, TableOf(*c.written)) << c.what;
}

// A score at least equal to the tenth takes rank 10, then the sort moves it up. With N at 1000 in
// kTies, N swaps with A, then A at rank 10 swaps with B. B and C are equal and stay, then B swaps
// with D, which gives N, A, C, B, D. Sorting and writing cut a score to 16 bits (70000 - 65536 =
// 4464), but the qualifying test takes the full value, so 8100 fails against 70000. The zero-byte
// name needs its length given, as a plain literal would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Top10, EnterResultTest,
    ::testing::Values(
        EnterCase{"500 goes after the old 500",
                  kDefault,
                  "0500",
                  "Eve",
                  Rows{{"Player 1", "1000"},
                       {"Player 2", "900"},
                       {"Player 3", "800"},
                       {"Player 4", "700"},
                       {"Player 5", "600"},
                       {"Player 6", "500"},
                       {"Eve", "500"},
                       {"Player 7", "400"},
                       {"Player 8", "300"},
                       {"Player 9", "200"}}},
        EnterCase{"equal to the tenth score displaces rank 10",
                  kDefault,
                  "0100",
                  "Eve",
                  Rows{{"Player 1", "1000"},
                       {"Player 2", "900"},
                       {"Player 3", "800"},
                       {"Player 4", "700"},
                       {"Player 5", "600"},
                       {"Player 6", "500"},
                       {"Player 7", "400"},
                       {"Player 8", "300"},
                       {"Player 9", "200"},
                       {"Eve", "100"}}},
        EnterCase{"below the tenth score", kDefault, "0000", "Eve", std::nullopt},
        EnterCase{"all boxes: rank 1, the old rank 9 becomes rank 10",
                  kDefault,
                  "8100",
                  "Eve",
                  Rows{{"Eve", "8100"},
                       {"Player 1", "1000"},
                       {"Player 2", "900"},
                       {"Player 3", "800"},
                       {"Player 4", "700"},
                       {"Player 5", "600"},
                       {"Player 6", "500"},
                       {"Player 7", "400"},
                       {"Player 8", "300"},
                       {"Player 9", "200"}}},
        EnterCase{"the exchange sort swaps B and C",
                  kTies,
                  "1000",
                  "N",
                  Rows{{"N", "1000"},
                       {"A", "900"},
                       {"C", "800"},
                       {"B", "800"},
                       {"D", "700"},
                       {"E", "600"},
                       {"F", "500"},
                       {"G", "400"},
                       {"H", "300"},
                       {"I", "200"}}},
        EnterCase{"a third 800 keeps B before C",
                  kTies,
                  "0800",
                  "N",
                  Rows{{"A", "900"},
                       {"B", "800"},
                       {"C", "800"},
                       {"N", "800"},
                       {"D", "700"},
                       {"E", "600"},
                       {"F", "500"},
                       {"G", "400"},
                       {"H", "300"},
                       {"I", "200"}}},
        EnterCase{"leading zeros are written back without them",
                  Rows{{"A", "0900"},
                       {"B", "0800"},
                       {"C", "700"},
                       {"D", "600"},
                       {"E", "500"},
                       {"F", "400"},
                       {"G", "300"},
                       {"H", "200"},
                       {"I", "100"},
                       {"J", "0050"}},
                  "0060",
                  "N",
                  Rows{{"A", "900"},
                       {"B", "800"},
                       {"C", "700"},
                       {"D", "600"},
                       {"E", "500"},
                       {"F", "400"},
                       {"G", "300"},
                       {"H", "200"},
                       {"I", "100"},
                       {"N", "60"}}},
        EnterCase{"a score over 65535 is ordered and written in 16 bits",
                  Rows{{"Big", "70000"},
                       {"B", "800"},
                       {"C", "700"},
                       {"D", "600"},
                       {"E", "500"},
                       {"F", "400"},
                       {"G", "300"},
                       {"H", "200"},
                       {"I", "100"},
                       {"J", "0"}},
                  "0100",
                  "N",
                  Rows{{"Big", "4464"},
                       {"B", "800"},
                       {"C", "700"},
                       {"D", "600"},
                       {"E", "500"},
                       {"F", "400"},
                       {"G", "300"},
                       {"H", "200"},
                       {"I", "100"},
                       {"N", "100"}}},
        EnterCase{"a tenth score over 65535 is compared whole",
                  Rows{{"A", "900"},
                       {"B", "800"},
                       {"C", "700"},
                       {"D", "600"},
                       {"E", "500"},
                       {"F", "400"},
                       {"G", "300"},
                       {"H", "200"},
                       {"I", "100"},
                       {"J", "70000"}},
                  "8100",
                  "N",
                  std::nullopt},
        EnterCase{"a name with zero bytes from a loaded game is kept whole",
                  kDefault,
                  "0100",
                  std::string("abc\0\0\0\0\0\0\0", 10),
                  Rows{{"Player 1", "1000"},
                       {"Player 2", "900"},
                       {"Player 3", "800"},
                       {"Player 4", "700"},
                       {"Player 5", "600"},
                       {"Player 6", "500"},
                       {"Player 7", "400"},
                       {"Player 8", "300"},
                       {"Player 9", "200"},
                       {std::string("abc\0\0\0\0\0\0\0", 10), "100"}}}),
    [](const auto& info) { return test::CaseName(info.param.what); });

// The sort runs from high to low and swaps records over a distance, which can carry one past its
// equals: c and a change places, so a lands behind b. A stable sort would give cabdefghij, so
// another algorithm would change which of two equal players ranks higher.
TEST(Top10Table, ExchangeSortIsNotStableAmongEqualScores) {
  Top10Records records = {{{"a", 5}, {"b", 5}, {"c", 9}, {"d", 5}, {"e", 1},
                           {"f", 1}, {"g", 1}, {"h", 1}, {"i", 1}, {"j", 1}}};
  ExchangeSort(records);
  std::string order;
  for (const TempREC& r : records) order += r.name;
  // i=1 takes c (a goes to 3); i=2 keeps b; i=3 keeps a over d.
  EXPECT_EQ(order, "cbadefghij");
}

// The tenth score is converted before anything is written, so an unreadable one leaves the table
// intact. In the next test the failure comes later.
TEST(Top10Table, ABadTenthScoreChangesNothing) {
  Top10Table table = TableOf(kDefault);
  // Element 19 is the score of rank 10. The text has two letters o after the digit 1, so it is no
  // number.
  table[19] = "1oo";
  const Top10Table before = table;
  // A try block instead of EXPECT_THROW, because the message is checked too. FAIL returns from the
  // test if nothing is thrown.
  try {
    EnterResult(table, "8100", "Eve");
    FAIL() << "a score that is no number was taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'1oo'"), std::string::npos) << e.what();
  }
  EXPECT_EQ(table, before);
}

// This pins the order inside EnterResult: 300 qualifies against the tenth score 100, rank 10 is
// overwritten, and only then does reading another score fail. A caller that catches the exception
// therefore holds a table that has changed and is not sorted.
TEST(Top10Table, ABadHigherScoreStopsAfterRankTenIsReplaced) {
  Top10Table table = TableOf(kDefault);
  // Element 5 = 2 * 2 + 1 is the score of rank 3.
  table[5] = "";  // a damaged or short file leaves empty elements
  EXPECT_THROW(EnterResult(table, "0300", "Eve"), std::invalid_argument);
  EXPECT_EQ(table[18], "Eve");
  EXPECT_EQ(table[19], "300");
  EXPECT_EQ(table[0], "Player 1");  // the rest as it was
}

struct ScoreCase {
  std::string text;
  std::optional<std::int32_t> value;
};

// ScoreValue takes leading blanks, an optional sign and decimal digits over the whole 32-bit
// range. It throws when there are no digits, when anything follows them (even one blank) and on
// overflow. Nothing is cut to 16 bits at this stage.
TEST(Top10Table, ScoreValue) {
  // The smallest value is written as a difference because C++ has no negative literals: 2147483648
  // does not fit a 32-bit int, and the minus is applied afterwards.
  const std::vector<ScoreCase> cases = {
      {"1000", 1000},   {"0300", 300},    {"0", 0},        {"  42", 42},
      {"+7", 7},        {"-5", -5},       {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},    {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"12a", std::nullopt},
      {"12 ", std::nullopt}, {"Player 1", std::nullopt}, {"0x10", std::nullopt}};
  for (const ScoreCase& c : cases) {
    if (c.value) {
      EXPECT_EQ(ScoreValue(c.text), *c.value) << "'" << c.text << "'";
    } else {
      EXPECT_THROW(ScoreValue(c.text), std::invalid_argument) << "'" << c.text << "'";
    }
  }
}

}  // namespace
}  // namespace sq
