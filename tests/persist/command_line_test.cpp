// Joining the command-line arguments into the name of a game file.
#include <gtest/gtest.h>

#include "case_name.h"
#include "persist/command_line.h"

namespace sq {
namespace {

struct JoinCase {
  const char* what;
  std::vector<std::string> arguments;
  std::string expected;
};

// GoogleTest finds this function through the argument's type and prints the case by its text
// instead of by its contents.
void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.what; }

class JoinArgumentsTest : public ::testing::TestWithParam<JoinCase> {};

// The first argument is the program and is left out. The others are joined with one blank each,
// and only then are the ends trimmed: the trailing empty argument in the table adds a blank that
// has to go again, while the two blanks inside "a  b.sqg" stay.
TEST_P(JoinArgumentsTest, GivesOneFileName) {
  EXPECT_EQ(JoinArguments(GetParam().arguments), GetParam().expected) << GetParam().what;
}

// GoogleTest allows no blanks in test names, so CaseName replaces them; the descriptions must stay
// distinct after that.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, JoinArgumentsTest,
    ::testing::Values(
        JoinCase{"no argument", {"/opt/sq/squarrel"}, ""},
        JoinCase{"one path", {"squarrel", "/g/a.sqg"}, "/g/a.sqg"},
        JoinCase{"quoted path with blanks", {"squarrel", "/g/my old game.sqg"}, "/g/my old game.sqg"},
        JoinCase{"unquoted path split at single blanks",
                 {"squarrel", "/g/my", "old", "game.sqg"},
                 "/g/my old game.sqg"},
        JoinCase{"two file names become one", {"squarrel", "a.sqg", "b.sqg"}, "a.sqg b.sqg"},
        JoinCase{"blanks and control characters trimmed at both ends",
                 {"squarrel", " \t/g/a.sqg\r\n", ""},
                 "/g/a.sqg"},
        JoinCase{"inner blanks of a quoted argument kept", {"squarrel", "a  b.sqg"}, "a  b.sqg"},
        JoinCase{"non-ASCII bytes kept", {"squarrel", "/g/\xc3\xa9t\xc3\xa9.sqg"},
                 "/g/\xc3\xa9t\xc3\xa9.sqg"},
        JoinCase{"only blanks", {"squarrel", " ", "  "}, ""}),
    [](const auto& info) { return test::CaseName(info.param.what); });

}  // namespace
}  // namespace sq
