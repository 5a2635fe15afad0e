// The file-type registration, checked with the desktop's own tools in a
// temporary XDG home.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "persist/regftyp.h"
#include "temp_home.h"

namespace sq {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// The type name that the registration is expected to derive from the ending .sqg; Register passes
// no type name of its own.
const QString kType = "application/x-squarrel-game";

struct ToolRun {
  // Stays -1 when the tool cannot start, times out or crashes, so a test that expects 0 fails.
  int exitCode = -1;
  QString out;
};

// A tool of the desktop, with the test's XDG folders and no desktop
// environment, so xdg-utils take their generic paths.
ToolRun Tool(const QString& program, const QStringList& arguments) {
  QProcess process;
  // Copied at each call, so the tool sees the XDG variables as the running test has set them with
  // setenv.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                           "GNOME_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP"})
    env.remove(name);
  // A library preloaded into the test process would otherwise be loaded into the tool too.
  env.remove("LD_PRELOAD");
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return {};
  // Both streams are joined, so warnings count as output; trimming drops the final line end, so
  // the result can be compared with a bare name.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())
              .trimmed()};
}

bool Have(const char* tool) { return !QStandardPaths::findExecutable(tool).isEmpty(); }

// The Exec key split into arguments by the desktop-entry rules: the string
// escapes first, then quoting, then the field codes.
QStringList ExecArguments(const std::string& exec, const QString& file) {
  // First pass, the string escapes. A dollar sign stored as \\$ becomes \$ here and $ in the
  // quoting pass; a literal backslash needs four in the file, which become two and then one.
  std::string value;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    if (exec[i] == '\\' && i + 1 < exec.size()) {
      const char c = exec[++i];
      value += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    } else {
      value += exec[i];
    }
  }
  QStringList arguments;
  std::string current;
  bool inArgument = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A blank ends an argument only outside quotes. With no argument begun, nothing is added, so a
    // run of blanks gives no empty arguments.
    if (c == ' ') {
      if (inArgument) arguments << QString::fromStdString(current);
      current.clear();
      inArgument = false;
    } else if (c == '"') {
      // Set at the quote itself, so that "" still counts as an argument, though an empty one.
      inArgument = true;
      // Stops on the closing quote, which the outer loop then steps over. A backslash makes the
      // next character literal, so \" does not end the quoted part.
      for (++i; i < value.size() && value[i] != '"'; ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        current += value[i];
      }
    } else {
      inArgument = true;
      current += c;
    }
  }
  if (inArgument) arguments << QString::fromStdString(current);
  // Field codes come last, when the splitting is done: the blanks and quotes in the file's path
  // can no longer divide it, and a % in that path is left alone. In the other arguments 100%%
  // turns back into 100%.
  for (QString& a : arguments) {
    if (a == "%f")
      a = file;
    else
      a.replace("%%", "%");
  }
  return arguments;
}

// Value of the first line that begins with the key, or an empty string without one. The leading
// line end keeps Exec from matching inside TryExec, but it also means that a key on the very first
// line is not found.
std::string KeyOf(const std::string& text, const std::string& key) {
  const auto at = text.find("\n" + key + "=");
  if (at == std::string::npos) return {};
  // Skips the line end and the equals sign around the key: 4 + 2 = 6 characters for Exec.
  const auto start = at + key.size() + 2;
  // On a last line without a line end, find gives npos; the huge count that follows is cut by
  // substr to the rest of the text.
  return text.substr(start, text.find('\n', start) - start);
}

// Gives each test its own data and config folders, named after the test, and a program to
// register. The variables are process-wide, so TearDown points them back at the shared temporary
// home for the tests that follow.
class RegisterFileTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = test::TempHome();
    // A fresh XDG home for each test.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    data_ = home_ + "/reg-" + name + "/data";
    config_ = home_ + "/reg-" + name + "/config";
    std::filesystem::create_directories(data_);
    std::filesystem::create_directories(config_);
    setenv("XDG_DATA_HOME", data_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    // A program folder with blanks and shell characters, and a stand-in
    // program that records its arguments.
    record_ = home_ + "/reg-" + name + "/argv.txt";
    // record_ must be set before this call, because StandIn writes that path into the script.
    program_ = StandIn(home_ + "/reg-" + name + "/my games/$HOME `id` \"q\" 'a' 100% \\x");
  }
  // A stand-in program in `folder` that records its arguments, one a line,
  // then their count.
  std::string StandIn(const std::string& folder) const {
    std::filesystem::create_directories(folder);
    const std::string program = folder + "/squarrel";
    // The loop's > starts the record afresh and >> adds the count, so one argument "a b" leaves "a
    // b", then 1. The record's path stands in single quotes in the script and must contain none
    // itself.
    WriteBytes(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                            record_ + "'\necho $# >> '" + record_ + "'\n");
    chmod(program.c_str(), 0755);
    return program;
  }
  void TearDown() override {
    setenv("XDG_DATA_HOME", (home_ + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
  }

  // Reads program_ at the time of the call, so a test may put another program there first.
  void Register(const QString& icon = {}) {
    RegisterFileType(".sqg", "", "Squarrel! Game File", icon, QString::fromStdString(program_));
  }
  std::string DesktopFile() const { return data_ + "/applications/squarrel.desktop"; }

  std::string home_, data_, config_, program_, record_;
};

TEST_F(RegisterFileTypeTest, WritesTheThreeEntries) {
  Register();
  const std::string mime = ReadBytes(data_ + "/mime/packages/squarrel-sqg.xml");
  EXPECT_NE(mime.find("type=\"application/x-squarrel-game\""), std::string::npos) << mime;
  EXPECT_NE(mime.find("<glob pattern=\"*.sqg\"/>"), std::string::npos) << mime;
  EXPECT_NE(mime.find("<comment>Squarrel! Game File</comment>"), std::string::npos) << mime;

  const std::string entry = ReadBytes(DesktopFile());
  EXPECT_EQ(KeyOf(entry, "MimeType"), "application/x-squarrel-game;");
  EXPECT_TRUE(KeyOf(entry, "Exec").ends_with(" %f")) << entry;

  const std::string list = ReadBytes(config_ + "/mimeapps.list");
  // Compared whole: the config folder starts empty, so the list holds our group and entry and
  // nothing more.
  EXPECT_EQ(list, "[Default Applications]\napplication/x-squarrel-game=squarrel.desktop;\n");
}

TEST_F(RegisterFileTypeTest, TheDesktopToolsFindOurTypeAndProgram) {
  if (!Have("xdg-mime") || !Have("update-mime-database")) GTEST_SKIP() << "no xdg-utils";
  Register();
  const QString game = QString::fromStdString(home_ + "/a saved game.sqg");
  // The content is nothing but zero bytes, so the type has to be found from the file name.
  WriteBytes(game.toStdString(), std::string(100, '\0'));

  const ToolRun type = Tool("xdg-mime", {"query", "filetype", game});
  EXPECT_EQ(type.out, kType);
  const ToolRun app = Tool("xdg-mime", {"query", "default", kType});
  EXPECT_EQ(app.out, "squarrel.desktop");
}

TEST_F(RegisterFileTypeTest, DesktopEntryIsValid) {
  if (!Have("desktop-file-validate")) GTEST_SKIP() << "no desktop-file-utils";
  Register();
  const ToolRun check = Tool("desktop-file-validate", {QString::fromStdString(DesktopFile())});
  EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
  // The validator can print a warning and still exit with 0, so its output is checked as well.
  EXPECT_EQ(check.out, "") << check.out.toStdString();
}

TEST_F(RegisterFileTypeTest, ExecOpensAPathWithBlanksAsOneArgument) {
  Register();
  const QString game = QString::fromStdString(home_ + "/my saved $game `x` \"1\".sqg");
  const QStringList arguments = ExecArguments(KeyOf(ReadBytes(DesktopFile()), "Exec"), game);
  // The program and the file: a wrongly quoted blank in either would give more than two.
  ASSERT_EQ(arguments.size(), 2) << arguments.join('|').toStdString();
  EXPECT_EQ(arguments[0].toStdString(), program_);

  std::filesystem::remove(record_);
  // QProcess hands the list over without a shell, so what ExecArguments produced reaches the
  // program unchanged.
  const ToolRun run = Tool(arguments[0], arguments.mid(1));
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(ReadBytes(record_), game.toStdString() + "\n1\n");
}

TEST_F(RegisterFileTypeTest, GioLaunchesTheEntryWithOneArgument) {
  if (!Have("gio")) GTEST_SKIP() << "no gio";
  // GLib looks for the program before it undoes the doubled %, so its folder
  // here has every other special character but no %.
  program_ = StandIn(home_ + "/gio games/$HOME `id` \"q\" 'a' \\x");
  Register();
  const QString game = QString::fromStdString(home_ + "/my saved game.sqg");
  // With the old record gone, ReadBytes gives an empty string until the launched program writes,
  // which is what the wait below relies on.
  std::filesystem::remove(record_);
  const ToolRun run = Tool("gio", {"launch", QString::fromStdString(DesktopFile()), game});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  // gio does not wait for the program.
  for (int i = 0; i < 100 && ReadBytes(record_).find('\n') == std::string::npos; ++i) usleep(50000);
  // The wait, at most 100 times 50 ms, ends at the first line end, which already follows the path.
  // The count is appended by a later command of the script, so it gets a little more time.
  usleep(100000);
  EXPECT_EQ(ReadBytes(record_), game.toStdString() + "\n1\n");
}

// The lines of a key file as its readers take them: blank lines mean nothing.
std::vector<std::string> NonBlankLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Only the \n is taken off. A line that kept its \r would differ from the expected one, so the
  // CRLF cases also require plain line ends in the rewritten list.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

struct MimeappsCase {
  const char* name;
  std::string before;
  std::vector<std::string> after;  // its lines but the blank ones
};

// Our entry must end up once, at the place of the first old one: in the first case old.desktop is
// replaced between text/html and image/png, and older.desktop goes. Without a default group one is
// added at the end, and two such groups become one.
TEST_F(RegisterFileTypeTest, MakesUsTheDefaultAndKeepsTheRestOfMimeappsList) {
  const std::string ours = "application/x-squarrel-game=squarrel.desktop;";
  const MimeappsCase cases[] = {
      {"older entries of ours, one written with blanks",
       "# mine\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
       "[Default Applications]\ntext/html=firefox.desktop;\n"
       "application/x-squarrel-game=old.desktop;\nimage/png=eog.desktop;\n"
       "application/x-squarrel-game = older.desktop\n",
       {"# mine", "[Added Associations]", "text/plain=gedit.desktop;", "[Default Applications]",
        "text/html=firefox.desktop;", ours, "image/png=eog.desktop;"}},
      {"no default group and no last line end",
       "[Added Associations]\ntext/plain=gedit.desktop;",
       {"[Added Associations]", "text/plain=gedit.desktop;", "[Default Applications]", ours}},
      {"CRLF line ends",
       "[Default Applications]\r\ntext/html=firefox.desktop;\r\n# the old one\r\n"
       "application/x-squarrel-game=old.desktop;\r\n\r\n; other programs\r\n"
       "[Added Associations]\r\ntext/plain=gedit.desktop;\r\n",
       {"[Default Applications]", "text/html=firefox.desktop;", "# the old one", ours,
        "; other programs", "[Added Associations]", "text/plain=gedit.desktop;"}},
      {"a second default group, as a CRLF file was once left",
       "[Default Applications]\r\napplication/x-squarrel-game=old.desktop;\r\n"
       "text/html=firefox.desktop;\r\n\n[Default Applications]\n" + ours + "\n",
       {"[Default Applications]", ours, "text/html=firefox.desktop;"}},
  };
  // The cases share one config folder; each replaces the whole list before registering.
  for (const MimeappsCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(config_ + "/mimeapps.list", c.before);
    Register();
    const std::string after = ReadBytes(config_ + "/mimeapps.list");
    EXPECT_EQ(NonBlankLines(after), c.after) << after;
    if (Have("xdg-mime") && Have("update-mime-database")) {
      EXPECT_EQ(Tool("xdg-mime", {"query", "default", kType}).out, "squarrel.desktop");
    }
  }
}

// The entry already names our program and no other, so the list must stay the same byte for byte,
// with its CRLF line ends, blank lines and blanks around the equals sign.
TEST_F(RegisterFileTypeTest, LeavesAMimeappsListThatNamesUsAloneAsItIs) {
  const std::string list =
      "[Default Applications]\r\napplication/x-squarrel-game = squarrel.desktop;\r\n"
      "\r\n\r\n[Added Associations]\r\ntext/plain=gedit.desktop;\r\n# closing words\r\n";
  WriteBytes(config_ + "/mimeapps.list", list);
  Register();
  EXPECT_EQ(ReadBytes(config_ + "/mimeapps.list"), list);
}

TEST_F(RegisterFileTypeTest, EveryStartWritesTheSameEntriesAgain) {
  Register();
  const std::string entry = ReadBytes(DesktopFile());
  const std::string list = ReadBytes(config_ + "/mimeapps.list");
  // Removed so that the second call has to write the entry anew; the list stays, and must not gain
  // a second entry.
  std::filesystem::remove(DesktopFile());
  Register();
  EXPECT_EQ(ReadBytes(DesktopFile()), entry);
  EXPECT_EQ(ReadBytes(config_ + "/mimeapps.list"), list);
}

TEST_F(RegisterFileTypeTest, IconGoesIntoTheIconTheme) {
  const QString icon = QString::fromStdString(home_ + "/icon-in.png");
  // The size decides the theme folder checked below, 32x32.
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(icon, "PNG"));
  Register(icon);
  EXPECT_EQ(ReadBytes(data_ + "/icons/hicolor/32x32/apps/squarrel.png"),
            ReadBytes(icon.toStdString()));
  EXPECT_EQ(KeyOf(ReadBytes(DesktopFile()), "Icon"), "squarrel");
  EXPECT_NE(ReadBytes(data_ + "/mime/packages/squarrel-sqg.xml").find("<icon name=\"squarrel\"/>"),
            std::string::npos);

  EXPECT_THROW(Register(QString::fromStdString(home_ + "/no-icon.png")), std::runtime_error);
}

TEST_F(RegisterFileTypeTest, AFolderThatCannotBeWrittenIsAnErrorNamingIt) {
  // A plain file in the place of a parent folder stops the creation of folders even for root, whom
  // permissions would not stop.
  const std::string blocker = home_ + "/not-a-folder";
  WriteBytes(blocker, "x");
  setenv("XDG_CONFIG_HOME", (blocker + "/config").c_str(), 1);
  try {
    Register();
    FAIL() << "the registration went on";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(blocker), std::string::npos) << e.what();
  }
}

TEST(XdgHome, DefaultsUnderHomeWhenUnsetOrRelative) {
  const std::string home = test::TempHome();
  // This test has no fixture to restore the variables, so it does so itself. The values are copied
  // into strings because the pointers from getenv may not outlive the changes below.
  const std::string data = getenv("XDG_DATA_HOME"), config = getenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  // The XDG rules accept absolute paths only, so a relative one counts as unset.
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(XdgDataHome().toStdString(), home + "/.local/share");
  EXPECT_EQ(XdgConfigHome().toStdString(), home + "/.config");
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  EXPECT_EQ(XdgDataHome().toStdString(), data);
}

}  // namespace
}  // namespace sq
