// The start-up's last steps: the file-type registration and a game file named
// on the command line, quoted or not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <optional>

#include "persist/regftyp.h"
#include "tests/ui/support/test_files_support.h"
#include "ui/platform/guarded.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

namespace fs = std::filesystem;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// One human box against two opponent boxes, on top of the start frame. The uneven counts make a
// loaded game easy to tell from a fresh one and give the opponent 2 x 100 points, shown as "0200".
BoardBytes SomeGame() {
  BoardBytes board = StartingFrame();
  board[BoardIndex(1, 1)] = kHumanMark;
  board[BoardIndex(7, 7)] = kOpponentMark;
  board[BoardIndex(7, 6)] = kOpponentMark;
  return board;
}

// Writes the saved games before a Program exists, because constructing a Program already runs the
// start-up and opens whatever the command line names. A test therefore either sets the command
// line first and checks the constructed window, or constructs first and calls AppStart itself.
class StartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ProgramFolder() + "/my saved games";
    fs::create_directories(folder_);
    game_ = folder_ + "/a  b.sqg";  // two blanks: only a quoted path keeps them
    single_ = folder_ + "/old game.sqg";
    PutBytes(game_, GameFileBytes(SomeGame(), "Cmd"));
    PutBytes(single_, GameFileBytes(SomeGame(), "Cmd"));
    // A Latin-1 name: its byte 0xE9 is no UTF-8.
    PutBytes(folder_ + "/caf\xE9.sqg", GameFileBytes(SomeGame(), "Cmd"));
    // A pipe that nobody writes to: opening it for reading would wait.
    fs::remove(folder_ + "/pipe.sqg");
    // mkfifo fails on a path that exists, and SetUp runs again for each test in the same folder,
    // hence the removal just before.
    ASSERT_EQ(mkfifo((folder_ + "/pipe.sqg").c_str(), 0644), 0);
  }
  // The command line outlives the test, so it goes back to the program path alone; otherwise the
  // next Program would open this test's game.
  void TearDown() override { SetCommandLine({QCoreApplication::applicationFilePath()}); }

  std::string folder_, game_, single_;
  FileDialogLog files;
};

struct CommandLineCase {
  const char* what;
  std::vector<std::string> arguments;  // after the program; "@" is the folder
  // True expects the game on the board, false the I/O message and no game.
  bool opens;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its text.
void PrintTo(const CommandLineCase& c, std::ostream* out) { *out << c.what; }

class CommandLineTest : public StartTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, OpensTheNamedGame) {
  // Arguments stay raw bytes here, since the Latin-1 name would not survive a conversion through
  // QString.
  std::vector<std::string> arguments{QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString()};
  for (std::string argument : GetParam().arguments) {
    if (const auto at = argument.find('@'); at != std::string::npos)
      argument.replace(at, 1, folder_);
    arguments.push_back(argument);
  }
  // Constructed before the arguments are set, so its own start opens nothing and the AppStart
  // below is the one under test.
  Program p;
  SetCommandLineBytes(arguments);
  // Queued for every case, but used only when opening fails; a successful case shows that by
  // leaving files.seen empty.
  p.dialogs().Push(ReadMessage(files));
  Guarded([&] { p->AppStart(); });
  if (GetParam().opens) {
    EXPECT_EQ(p->game.Board, SomeGame());
    // The name field is ten bytes, so "Cmd" comes back with seven zeros. The explicit length keeps
    // them in the expected string.
    EXPECT_EQ(p->game.PlayerName, std::string("Cmd\0\0\0\0\0\0\0", 10));
    EXPECT_EQ(p->FromCommandLine, 0);
    EXPECT_EQ(p->lblHisScore->text(), "0200");
    EXPECT_TRUE(files.seen.isEmpty()) << files.seen.join('|').toStdString();
  } else {
    EXPECT_EQ(files.seen, QStringList{"message I/O Error!!! [OK]"});
    EXPECT_EQ(p->FromCommandLine, 1);  // stays pending
    EXPECT_EQ(p->game.GameStarted, 0);
  }
  EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join('\n').toStdString();
}

// Split arguments count as one path joined by single blanks: "old" and "game.sqg" give "old
// game.sqg", which exists, while "a" and "b.sqg" give "a b.sqg", which does not match the file
// with two blanks. Two full names likewise join into a path that is not there.
INSTANTIATE_TEST_SUITE_P(
    Start, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"quoted path with blanks", {"@/a  b.sqg"}, true},
        CommandLineCase{"unquoted path split at a single blank", {"@/old", "game.sqg"}, true},
        CommandLineCase{"unquoted path that had two blanks", {"@/a", "b.sqg"}, false},
        CommandLineCase{"blanks and a line end around the path", {" @/old game.sqg\n"}, true},
        CommandLineCase{"two file names", {"@/old game.sqg", "@/a  b.sqg"}, false},
        CommandLineCase{"a name that is not UTF8", {"@/caf\xE9.sqg"}, true},
        CommandLineCase{"a named pipe", {"@/pipe.sqg"}, false},
        CommandLineCase{"a device", {"/dev/zero"}, false}),
    CaseName());

TEST_F(StartTest, NoArgumentsOpenNothing) {
  Program p;
  Guarded([&] { p->AppStart(); });
  EXPECT_EQ(p->FromCommandLine, 0);
  EXPECT_EQ(p->game.GameStarted, 0);
  EXPECT_TRUE(p.dialogs().log.isEmpty());
}

TEST_F(StartTest, StartedWithAGameTheWindowShowsIt) {
  // Must come before the Program, whose construction reads it.
  SetCommandLine({QCoreApplication::applicationFilePath(), Q(single_)});
  Program p;
  EXPECT_EQ(p->game.Board, SomeGame());
  EXPECT_EQ(p->game.GameStarted, 1);
  EXPECT_EQ(p->game.HelpShown, 0);
  EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join('\n').toStdString();
  // The help picture toggles at once.
  QTest::keyClick(&p.form(), 'h');
  EXPECT_EQ(p->game.HelpShown, 1);
  EXPECT_TRUE(p->imgMain->hasImage());
}

TEST_F(StartTest, EveryStartRegistersTheFileType) {
  Program p;
  const QString program = QCoreApplication::applicationFilePath();
  // Only the last suffix is dropped; the entry, icon, MIME package and type names below all build
  // on this base.
  const QString base = QFileInfo(program).completeBaseName();
  const std::string entry =
      FileBytes((XdgDataHome() + "/applications/" + base + ".desktop").toStdString());
  EXPECT_NE(entry.find("Exec=\"" + program.toStdString() + "\" %f\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Icon=" + base.toStdString() + "\n"), std::string::npos) << entry;
  EXPECT_TRUE(FileExists((XdgDataHome() + "/mime/packages/" + base + "-sqg.xml").toStdString()));
  EXPECT_TRUE(
      FileExists((XdgDataHome() + "/icons/hicolor/32x32/apps/" + base + ".png").toStdString()));
  EXPECT_NE(FileBytes((XdgConfigHome() + "/mimeapps.list").toStdString())
                .find("application/x-" + base.toStdString() + "-game=" + base.toStdString() +
                      ".desktop;"),
            std::string::npos);
}

TEST_F(StartTest, AFailedRegistrationStopsTheStartBeforeTheCommandLine) {
  const std::string blocker = ProgramFolder() + "/not a folder";
  // A plain file in the place of a parent folder makes creating anything below it fail.
  PutBytes(blocker, "x");
  const QByteArray oldData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(blocker + "/data"));
  SetCommandLine({QCoreApplication::applicationFilePath(), Q(single_)});
  std::optional<Program> p;
  p.emplace();
  // Restored before the first ASSERT, which would return early and leave the broken folder to
  // later tests.
  qputenv("XDG_DATA_HOME", oldData);
  ASSERT_EQ(p->errors.size(), 1) << p->errors.join('\n').toStdString();
  EXPECT_TRUE(p->errors[0].contains(Q(blocker))) << p->errors[0].toStdString();
  // The same command line opens the game when registration succeeds, so 0 here shows that the
  // start ended first.
  EXPECT_EQ((*p)->game.GameStarted, 0);
  EXPECT_TRUE(p->dialogs().log.isEmpty()) << p->dialogs().log.join('|').toStdString();
}

TEST_F(StartTest, ATopTenFileThatCannotBeMadeStopsTheStart) {
  // A folder where the table should be: it can neither be read nor replaced.
  // (An earlier test in this process may have left a table there.)
  fs::remove_all(ProgramFolder() + "/top10.dat");
  // The inner folder keeps top10.dat from being empty, so it cannot simply be removed or renamed
  // over.
  fs::create_directories(ProgramFolder() + "/top10.dat/in the way");
  SetCommandLine({QCoreApplication::applicationFilePath(), Q(single_)});
  std::optional<Program> p;
  p.emplace();
  // Cleared before the checks, so a failing ASSERT cannot leave the obstacle for the next test.
  fs::remove_all(ProgramFolder() + "/top10.dat");
  ASSERT_EQ(p->errors.size(), 1) << p->errors.join('\n').toStdString();
  EXPECT_TRUE(p->errors[0].contains("top10.dat")) << p->errors[0].toStdString();
  EXPECT_EQ((*p)->game.GameStarted, 0);
  EXPECT_EQ((*p)->Top10, Top10Table{});  // kept what it held: nothing yet
}

}  // namespace
}  // namespace sq::test
