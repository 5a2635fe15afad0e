// The options file and the two switches.
#include <dlfcn.h>

#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/support/ui_fixture.h"
#include "ui/platform/options_file.h"
#include "ui/platform/sound_output.h"

namespace sq::uitest {
namespace {

// Covers the way options take from text to switches and back. ParseIniInteger turns one value into
// a number or a default, ReadOptionsFile and WriteOptionsFile handle the whole file, and the form
// shows the result in its buttons and tooltips and writes it at close. The later tests break
// something first, such as a picture, the sound module or the file itself, and check that the
// failure is reported while the window goes on working. With sounds on, a click that cannot play
// leaves one message, so counting messages counts the sounds tried.
TEST(IniNumberTest, DecimalOrHexAfter0xElseTheDefault) {
  const struct {
    const char* text;
    long value;
  } cases[] = {
      {"0", 0},     {"1", 1},       {"2", 2},   {"-3", -3},   {"0x0", 0},     {"0x1F", 31},
      {"0X10", 16}, {" 7 ", 7},     {"yes", 99}, {"", 99},    {"0x", 99},     {"12abc", 99},
      {"0xZZ", 99}, {"1.5", 99},
  };
  for (const auto& c : cases) {
    // The default 99 is the value of no valid row, so falling back cannot be mistaken for a parsed
    // number. Blanks around a number are accepted, but the rest must fit as a whole: "12abc" gives
    // 99, not 12.
    EXPECT_EQ(ParseIniInteger(c.text, 99), c.value) << '"' << c.text << '"';
  }
  EXPECT_EQ(ParseIniInteger(nullptr, 42), 42);
}

// Gives each test a folder of its own, since the test framework builds a new fixture object for
// each one and QTemporaryDir removes its folder when destroyed.
class OptionsFileTest : public ::testing::Test {
 protected:
  QString Path() const { return dir.filePath("sq.ini"); }
  // Opening with WriteOnly empties an existing file, so rows of a table can write one after
  // another. A failed ASSERT in here leaves this helper only; the calling test runs on.
  void Write(const QByteArray& text) const {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // A file that is absent or cannot be opened reads as empty, so a check that some text is missing
  // passes for it too.
  QByteArray Read() const {
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir dir;
};

TEST_F(OptionsFileTest, ReadsByTheRules) {
  const struct {
    const char* text;
    bool hints, sound;
  } cases[] = {
      {"[Options]\nHints=0x0\nSound=2\n", false, true},
      {"[Options]\nHints=yes\nSound=yes\n", true, false},
      {"[Options]\nHints=0\nSound=1\n", false, true},
      {"[Other]\nHints=0\nSound=1\n", true, false},
      {"", true, false},
      {"[options]\nhints=0\n", false, false},  // names are not case-sensitive
  };
  for (const auto& c : cases) {
    Write(c.text);
    const Options read = ReadOptionsFile(Path());
    // A number other than 0 means on, so Sound=2 reads as true. A value that is no number, or a
    // key outside [Options], leaves the defaults: hints on, sound off.
    EXPECT_EQ(read.hints, c.hints) << c.text;
    EXPECT_EQ(read.sound, c.sound) << c.text;
  }
  QFile::remove(Path());
  const Options none = ReadOptionsFile(Path());
  EXPECT_TRUE(none.hints);
  EXPECT_FALSE(none.sound);
}

TEST_F(OptionsFileTest, WritingKeepsOtherSectionsKeysAndCommentsWithoutBom) {
  Write("; kept comment\n[Network]\nPort=47171\n\n[Options]\n; about hints\nHints=0x0\n"
        "Extra=abc\nSound=2\n");
  // The values are given by position, hints off and sound on, so this line depends on the order of
  // the members in Options.
  WriteOptionsFile(Path(), Options{false, true});
  const QByteArray text = Read();
  EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
  for (const char* kept : {"; kept comment", "[Network]", "Port=47171", "; about hints",
                           "Extra=abc", "Hints=0\n", "Sound=1\n"}) {
    EXPECT_TRUE(text.contains(kept)) << kept << " in\n" << text.toStdString();
  }
  // The old spellings must be gone: the writer replaces 0x0 by 0 and 2 by 1 on the existing lines
  // and does not add a second key.
  EXPECT_FALSE(text.contains("0x0"));
  EXPECT_FALSE(text.contains("Sound=2"));
}

TEST_F(OptionsFileTest, ZoomIsAStepInPercentWrittenOnlyOnceItIsNot100) {
  const struct {
    const char* text;
    int zoom;
  } cases[] = {
      {"[Options]\nZoom=150\n", 150}, {"[Options]\nZoom=0xC8\n", 200},
      {"[Options]\nZoom=130\n", 100}, {"[Options]\nZoom=300\n", 100},
      {"[Options]\nZoom=big\n", 100}, {"[Options]\nHints=0\n", 100},
  };
  for (const auto& c : cases) {
    Write(c.text);
    // 0xC8 is 8 + 12 * 16 = 200, a valid step. A number that is no step, such as 130 or 300,
    // becomes 100 and is not moved to the nearest step.
    EXPECT_EQ(ReadOptionsFile(Path()).zoom, c.zoom) << c.text;
  }
  QFile::remove(Path());
  WriteOptionsFile(Path(), Options{});
  EXPECT_FALSE(Read().contains("Zoom")) << Read().toStdString();
  Options zoomed;
  zoomed.zoom = 175;
  WriteOptionsFile(Path(), zoomed);
  EXPECT_TRUE(Read().contains("Zoom=175\n")) << Read().toStdString();
  // Back at 100 the key stays, so the choice is not read from an old value.
  WriteOptionsFile(Path(), Options{});
  EXPECT_TRUE(Read().contains("Zoom=100\n")) << Read().toStdString();
}

TEST_F(OptionsFileTest, WritingCreatesTheFileAndReportsAFolderThatCannotBeWritten) {
  WriteOptionsFile(Path(), Options{});
  EXPECT_EQ(Read(), "[Options]\nHints=1\nSound=0\n");
  const QString unwritable = dir.filePath("no-such-folder/sq.ini");
  try {
    WriteOptionsFile(unwritable, Options{});
    // Reached only when nothing was thrown; without it the test would pass on a writer that fails
    // silently.
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    // The message has to name the full path, so that the player can tell which file could not be
    // written.
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(unwritable)) << e.what();
  }
}

using OptionsWindowTest = MainWindowFixture;

TEST_F(OptionsWindowTest, ValuesReadAtStartAreShownAndWrittenBackAtClose) {
  WriteIni("[Options]\nHints=0x0\nSound=2\n[Keep]\nMe=1\n");
  Start();
  EXPECT_EQ(form->HintsOn, 0);
  EXPECT_EQ(form->SoundOn, 1);
  EXPECT_EQ(form->imgHint->image(), DataPicture(*form, "hintsoff"));
  EXPECT_EQ(form->imgSound->image(), DataPicture(*form, "soundon"));
  for (QWidget* control : {static_cast<QWidget*>(form->imgNew), static_cast<QWidget*>(form->imgUndo),
                           static_cast<QWidget*>(form->imgLoad), static_cast<QWidget*>(form->imgSave),
                           static_cast<QWidget*>(form->imgTop10), static_cast<QWidget*>(form->imgHelp),
                           static_cast<QWidget*>(form->imgExit), static_cast<QWidget*>(form->imgHint),
                           static_cast<QWidget*>(form->imgSound)}) {
    EXPECT_TRUE(control->toolTip().isEmpty());
  }
  form->SoundOn = 0;  // no sound device here
  form->close();
  const QByteArray text = ReadIni();
  // The value was read as 0x0 and comes back as a plain 0, even though the switch was not touched.
  EXPECT_TRUE(text.contains("Hints=0\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("Sound=0\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("[Keep]\nMe=1")) << text.toStdString();
}

TEST_F(OptionsWindowTest, SoundValueTwoIsOnAndWrittenBackAsOne) {
  WriteIni("[Options]\nHints=yes\nSound=2\n");
  Start();
  EXPECT_EQ(form->HintsOn, 1) << "not a number gives the default";
  EXPECT_EQ(form->SoundOn, 1);
  form->close();
  // Sound=2 only means on, and on is written as 1; the unreadable Hints=yes is likewise replaced
  // by the default it stood for.
  EXPECT_EQ(ReadIni(), "[Options]\nHints=1\nSound=1\n");
}

TEST_F(OptionsWindowTest, HintSwitchTurnsAllNineHintsOffAndOn) {
  Start();
  const QString helpHint = "HELP! I don't know anything!\n      Click here to go back.";
  EXPECT_EQ(form->imgHelp->toolTip(), helpHint);
  EXPECT_EQ(form->imgHint->toolTip(), "Turn hints on/off");
  QTest::mouseClick(form->imgHint, Qt::LeftButton, {}, {30, 20});
  EXPECT_EQ(form->HintsOn, 0);
  EXPECT_EQ(form->imgHint->image(), DataPicture(*form, "hintsoff"));
  EXPECT_TRUE(form->imgHelp->toolTip().isEmpty());
  EXPECT_TRUE(form->imgHint->toolTip().isEmpty());
  EXPECT_TRUE(form->imgClose->toolTip().isEmpty()) << "never had one";
  QTest::mouseClick(form->imgHint, Qt::LeftButton, {}, {30, 20});
  EXPECT_EQ(form->HintsOn, 1);
  EXPECT_EQ(form->imgHint->image(), DataPicture(*form, "hintson"));
  EXPECT_EQ(form->imgHelp->toolTip(), helpHint);
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
}

// Switching sounds on is silent (sounds were off: no file is touched);
// switching them off plays the click, and a click that cannot play is
// reported after the switch has changed.
TEST_F(OptionsWindowTest, SoundSwitchOnIsSilentOffReportsAFailedClickAfterSwitching) {
  Start();
  TakeAway("sounds");
  QTest::mouseClick(form->imgSound, Qt::LeftButton, {}, {30, 20});
  EXPECT_EQ(form->SoundOn, 1);
  EXPECT_EQ(form->imgSound->image(), DataPicture(*form, "soundon"));
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();

  QTest::mouseClick(form->imgSound, Qt::LeftButton, {}, {30, 20});
  EXPECT_EQ(form->SoundOn, 0);
  EXPECT_EQ(form->imgSound->image(), DataPicture(*form, "soundoff"));
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains("squarrel.wav")) << errors.joined().toStdString();
}

// Without the sound module the program starts as usual; each sound played
// fails on its own, naming the sound and the module, and the switch still
// turns sounds off.
TEST_F(OptionsWindowTest, WithoutTheSoundModuleEachSoundFailsAndSoundsCanBeSwitchedOff) {
  const QString module = Bin() + "/" + kSoundModule;
  // RTLD_NOLOAD loads nothing and gives a handle only if the module is already in the process. In
  // that case taking the file away would change nothing, and the test could not show a missing
  // module.
  if (dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_NOLOAD)) {
    GTEST_SKIP() << "an earlier test in this process loaded the module; ctest runs each test alone";
  }
  WriteIni("[Options]\nHints=1\nSound=1\n");
  // Done before Start, so the module cannot be loaded by anything the window does.
  TakeAway(kSoundModule);
  Start();
  EXPECT_EQ(form->SoundOn, 1);
  EXPECT_TRUE(errors.texts.isEmpty()) << "the start plays no sound: " << errors.joined().toStdString();

  struct Step {
    // A pointer to member names the button without needing a window, so the table can be written
    // apart from the form; (*form).*step.control finds the real one.
    Picture* TForm1::*control;
    // Messages added by this step alone, not the total so far.
    int newErrors;
    sq::Byte hints, sound;
  };
  // Each step starts from the state the one before left. From hints 1 and sound 1 the clicks lead
  // to 0/1, 1/1, 1/0 and 0/0, with three messages in all.
  const Step steps[] = {
      {&TForm1::imgHint, 1, 0, 1},   // hints off: its click sound fails
      {&TForm1::imgHint, 1, 1, 1},   // and again, once more
      {&TForm1::imgSound, 1, 1, 0},  // sounds off: the last click still sounds
      {&TForm1::imgHint, 0, 0, 0},   // silence
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const Step& step = steps[i];
    const auto before = errors.texts.size();
    QTest::mouseClick((*form).*step.control, Qt::LeftButton, {}, {30, 20});
    // An ASSERT, because last() below needs a message to exist and later steps make no sense after
    // a wrong count.
    ASSERT_EQ(errors.texts.size() - before, step.newErrors) << errors.joined().toStdString();
    if (step.newErrors) {
      const QString& text = errors.texts.last();
      EXPECT_TRUE(text.startsWith("Cannot play sound \"") && text.contains("squarrel.wav") &&
                  text.contains("squarrel-sound.so"))
          << text.toStdString();
    }
    EXPECT_EQ(form->HintsOn, step.hints);
    EXPECT_EQ(form->SoundOn, step.sound);
  }
  form->close();
  EXPECT_TRUE(ReadIni().contains("Sound=0\n")) << ReadIni().toStdString();
}

// A module of another interface version, or one whose factory makes nothing,
// is refused as a missing one is: each sound fails naming the file and the
// reason, and the switches go on working.
struct ForeignModuleCase {
  // Also becomes the suffix of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* what;
  const char* file;  // in the test tree's test-modules/
  // The text expected between the brackets of the error message.
  QString reason;
};

// The test framework finds this by the argument's type, so it must stay in the same namespace as
// ForeignModuleCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ForeignModuleCase& c, std::ostream* out) { *out << c.what; }

// The window fixture takes no parameter of its own, so WithParamInterface is added beside it to
// supply GetParam.
class ForeignSoundModule : public OptionsWindowTest,
                           public ::testing::WithParamInterface<ForeignModuleCase> {};

TEST_P(ForeignSoundModule, IsRefusedEachSoundFailsAndSoundsCanBeSwitchedOff) {
  const QString module = Bin() + "/" + kSoundModule;
  if (dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_NOLOAD)) {
    GTEST_SKIP() << "an earlier test in this process loaded the module; ctest runs each test alone";
  }
  WriteIni("[Options]\nHints=1\nSound=1\n");
  TakeAway(kSoundModule);
  // The foreign file takes the name under which the program looks for its module. QFile::copy does
  // not overwrite, so the real module has to be moved away first.
  ASSERT_TRUE(QFile::copy(QStringLiteral(SQUARREL_FOREIGN_MODULES "/") + GetParam().file, module));
  Start();
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();

  for (Picture* TForm1::*control : {&TForm1::imgHint, &TForm1::imgSound, &TForm1::imgHint}) {
    QTest::mouseClick((*form).*control, Qt::LeftButton, {}, {30, 20});
  }
  // Hints go off and come back on while sound goes off in between. The first two clicks fail with
  // a message and the third plays nothing, which makes two.
  EXPECT_EQ(form->HintsOn, 1);
  EXPECT_EQ(form->SoundOn, 0);
  ASSERT_EQ(errors.texts.size(), 2) << "the last click is silent: " << errors.joined().toStdString();
  for (const QString& text : errors.texts) {
    EXPECT_TRUE(text.startsWith("Cannot play sound \"") &&
                text.contains("the module \"" + module + "\" cannot be loaded (" + GetParam().reason + ")"))
        << text.toStdString();
  }
}

// The expected reason is built from kSoundOutputVersion, so it follows when that number is raised;
// other_version.so must then report exactly one more than the program's version.
INSTANTIATE_TEST_SUITE_P(
    Options, ForeignSoundModule,
    ::testing::Values(ForeignModuleCase{"other_version", "other_version.so",
                                        QStringLiteral("interface version %1, the program needs %2")
                                            .arg(kSoundOutputVersion + 1)
                                            .arg(kSoundOutputVersion)},
                      ForeignModuleCase{"null_factory", "null_factory.so", "its factory made nothing"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(OptionsWindowTest, HintsOffSurviveARestart) {
  Start();
  QTest::mouseClick(form->imgHint, Qt::LeftButton, {}, {30, 20});
  form->close();
  // The first window is destroyed before the second Start, so sq.ini alone can carry the choice
  // over.
  form.reset();
  Start();
  EXPECT_EQ(form->HintsOn, 0);
  EXPECT_EQ(form->imgHint->image(), DataPicture(*form, "hintsoff"));
  QTest::mouseClick(form->imgHint, Qt::LeftButton, {}, {30, 20});
  EXPECT_EQ(form->HintsOn, 1);
}

TEST_F(OptionsWindowTest, MissingSwitchPictureIsReportedAndTheStartUpGoesOn) {
  const QString missing = HidePicture("hintson");
  Start();
  ShowPicture(missing);
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains(missing)) << errors.joined().toStdString();
  // The board frame and the button cursor are both set during start-up, so finding them shows that
  // the rest of it still ran after the picture failed.
  EXPECT_EQ(form->game.Board, sq::StartingFrame());
  EXPECT_EQ(form->imgNew->cursorNumber(), 9);
}

TEST_F(OptionsWindowTest, OptionsThatCannotBeWrittenAreReportedAndTheWindowStillCloses) {
  Start();
  // A folder where the file should be makes the write fail.
  ASSERT_TRUE(QDir(Bin()).mkdir("sq.ini"));
  form->close();
  // Removed before the ASSERT below can end the test, because a folder of this name would block
  // later reading and writing of the options.
  QDir(Bin()).rmdir("sq.ini");
  // The failed write is reported, but it must not keep the window open.
  EXPECT_FALSE(form->isVisible());
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains("sq.ini")) << errors.joined().toStdString();
}

}  // namespace
}  // namespace sq::uitest
