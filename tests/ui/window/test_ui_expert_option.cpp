// The "Expert" key of sq.ini: read at start, written at close, and left out
// of the file of a player who never chose it.
#include <QTemporaryDir>

#include "tests/ui/support/ui_fixture.h"
#include "ui/platform/options_file.h"

namespace sq::uitest {
namespace {

// Follows the Expert flag between sq.ini and the program. Two table-driven tests call
// ReadOptionsFile and WriteOptionsFile directly on a file in a temporary folder, and each row sets
// that file up afresh. The window test runs the whole path: the file fills game.ExpertOn at start,
// and closing writes the flag back.
TEST(ExpertKeyTest, ReadByTheNumberRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sq.ini");
  const struct {
    const char* text;
    bool expert;
  } cases[] = {
      {"[Options]\nExpert=1\n", true},   {"[Options]\nExpert=0x1\n", true},
      {"[Options]\nExpert=0\n", false},  {"[Options]\nExpert=yes\n", false},
      {"[Options]\nHints=0\n", false},   {"[Other]\nExpert=1\n", false},
  };
  for (const auto& c : cases) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.text);
    // Closing flushes the buffered text; ReadOptionsFile opens the path itself and could otherwise
    // find an empty file.
    file.close();
    EXPECT_EQ(ReadOptionsFile(path).expert, c.expert) << c.text;
  }
}

TEST(ExpertKeyTest, WrittenWhenOnOrAlreadyThere) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sq.ini");
  const struct {
    const char* before;  // nullptr: no file
    bool expert;
    const char* after;
  } cases[] = {
      {nullptr, false, "[Options]\nHints=1\nSound=0\n"},
      {nullptr, true, "[Options]\nHints=1\nSound=0\nExpert=1\n"},
      {"[Options]\nExpert=1\nX=2\n", false, "[Options]\nExpert=0\nX=2\nHints=1\nSound=0\n"},
      {"[Options]\nSound=1\nKeep=me\n", true, "[Options]\nSound=0\nKeep=me\nHints=1\nExpert=1\n"},
  };
  for (const auto& c : cases) {
    // Without this, the output of the row before would count as a key already there.
    QFile::remove(path);
    if (c.before) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.before);
    }
    Options options;
    options.expert = c.expert;
    WriteOptionsFile(path, options);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole text is compared, so order counts: with Expert=1 and X=2 before and the flag off,
    // Expert turns to 0 in place, X stays, and the missing Hints and Sound are appended.
    EXPECT_EQ(file.readAll().toStdString(), c.after) << (c.before ? c.before : "no file");
  }
}

using ExpertWindowTest = MainWindowFixture;

TEST_F(ExpertWindowTest, ReadAtStartAndWrittenBackAtClose) {
  WriteIni("[Options]\nHints=1\nSound=0\nExpert=1\n");
  Start();
  EXPECT_EQ(form->game.ExpertOn, 1);
  form->game.ExpertOn = 0;
  form->close();
  EXPECT_EQ(ReadIni(), "[Options]\nHints=1\nSound=0\nExpert=0\n");
}

}  // namespace
}  // namespace sq::uitest
