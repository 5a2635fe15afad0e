/*
 * Runs the tests from a throwaway copy of the program's folder and drives the real main window
 * there with simulated mouse and keys. A modal dialog holds up the click that opened it, so its
 * answers have to be queued before that click; an application-wide event filter notices the dialog
 * and answers it from its own event loop. Program resets the folder's files before it creates the
 * window, and records reported errors for as long as the window lives. The board helpers at the
 * end turn box codes into drawn sides and lines.
 */
#include "tests/ui/support/test_turn_flow_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/dialogs/top10.h"
#include "ui/platform/guarded.h"
#include "ui/window/main.h"

namespace fs = std::filesystem;

namespace sq::test {
namespace {

// Both variables are set before the copy is started. The first tells the new process that it
// already runs in the copy, the second where the sounds can be fetched from again.
constexpr const char* kInCopy = "SQUARREL_TEST_IN_COPY";
constexpr const char* kOrigin = "SQUARREL_TEST_ORIGIN";

void CopyFolder(const fs::path& from, const fs::path& to) {
  // fs::copy would throw on a missing source; a data folder that is not there is simply left out.
  if (!fs::exists(from)) return;
  fs::copy(from, to, fs::copy_options::recursive);
}

// Sides of the codes 0..14 as bits: 1 left, 2 top, 4 right, 8 bottom.
constexpr std::array<int, 15> kSides = {0, 1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 13, 14, 11};

}  // namespace

// This runs twice: the first process builds the copy and starts it with the same arguments, and
// the second finds kInCopy set and runs the tests.
int RunInTempCopy(int argc, char** argv, const std::function<int(int, char**)>& tests) {
  if (std::getenv(kInCopy)) return tests(argc, argv);

  const fs::path exe = fs::read_symlink("/proc/self/exe");
  std::string pattern = (fs::temp_directory_path() / "squarrel-ui-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so the pattern must be a writable string
  // and holds the folder's path afterwards.
  if (!mkdtemp(pattern.data())) {
    perror("mkdtemp");
    return 1;
  }
  const fs::path root = pattern;
  const fs::path bin = root / "bin";
  fs::create_directories(bin);
  std::error_code linkError;
  // A hard link fails across file systems, hence the copy below. A symbolic link would not do:
  // /proc/self/exe resolves it, and the program would take the old folder for its own.
  fs::create_hard_link(exe, bin / exe.filename(), linkError);
  if (linkError) fs::copy_file(exe, bin / exe.filename());
  for (const char* folder : {"images", "sounds", "scenario", "modules"}) {
    CopyFolder(exe.parent_path() / folder, bin / folder);
  }

  const fs::path home = root / "home";
  const std::pair<const char*, fs::path> places[] = {
      {"HOME", home},
      {"XDG_CONFIG_HOME", home / ".config"},
      {"XDG_DATA_HOME", home / ".local/share"},
      {"XDG_CACHE_HOME", home / ".cache"},
      {"XDG_STATE_HOME", home / ".local/state"},
      {"XDG_RUNTIME_DIR", root / "runtime"},
      {"XDG_CONFIG_DIRS", root / "etc-xdg"},
      {"XDG_DATA_DIRS", root / "usr-share"},
  };
  for (const auto& [name, path] : places) {
    fs::create_directories(path);
    setenv(name, path.c_str(), 1);
  }
  // The XDG rules want the runtime folder open to its owner alone.
  fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  setenv(kInCopy, "1", 1);
  setenv(kOrigin, exe.parent_path().c_str(), 1);

  const std::string copy = (bin / exe.filename()).string();
  const pid_t child = fork();
  if (child == 0) {
    argv[0] = const_cast<char*>(copy.c_str());
    execv(copy.c_str(), argv);
    perror("execv");
    // _exit skips the exit handlers and buffered output inherited from the parent, which still has
    // its own to run and write.
    _exit(127);
  }
  int status = 0;
  // The folder can go only after the child has ended. A failed removal does not change the result,
  // and a child ended by a signal counts as 1.
  waitpid(child, &status, 0);
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

std::string ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

// --- dialogs ------------------------------------------------------------------

DialogScript::DialogScript() { qApp->installEventFilter(this); }

DialogScript::~DialogScript() { qApp->removeEventFilter(this); }

// Installed on the application, the filter sees the Show event of any widget, so it picks out
// modal dialog windows. It only watches: the event goes on to its receiver.
bool DialogScript::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && dialog->isWindow() && dialog->isModal()) {
      QString entry;
      if (auto* form2 = qobject_cast<TForm2*>(dialog)) {
        // isVisibleTo tells whether the button shows along with its form, even if the form itself
        // is not up yet. A visible "no" makes it a question.
        entry = (form2->imgNo->isVisibleTo(form2) ? "Q:" : "A:") +
                QFileInfo(form2->AskPicture).completeBaseName();
      } else {
        entry = QString::fromLatin1(dialog->metaObject()->className());
      }
      if (insideClick) entry += '*';
      log << entry;
      // Answered once its own event loop runs.
      QPointer<QDialog> target(dialog);
      // The dialog may be closed or deleted before the timer fires; the QPointer is then null or
      // the dialog hidden, and no answer is used up.
      QTimer::singleShot(0, this, [this, target] {
        if (target && target->isVisible()) AnswerDialog(target);
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

void DialogScript::AnswerDialog(QDialog* dialog) {
  Answer answer = PressEnter();
  if (!answers_.empty()) {
    answer = std::move(answers_.front());
    // Taken off the queue before it runs, so that a dialog opened by this answer gets the next
    // one.
    answers_.pop_front();
  }
  answer(dialog);
  // A dialog left open would keep its exec() waiting and hang the test, so this is recorded as a
  // failure and the dialog closed.
  if (dialog->isVisible()) {
    ADD_FAILURE() << "the answer left " << dialog->metaObject()->className() << " open";
    dialog->done(QDialog::Rejected);
  }
}

DialogScript::Answer DialogScript::PressEnter() {
  return [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Return); };
}

DialogScript::Answer DialogScript::PressEscape() {
  return [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
}

namespace {
void ClickButton(QDialog* dialog, bool yes) {
  QWidget* button = nullptr;
  if (auto* form2 = qobject_cast<TForm2*>(dialog)) button = yes ? form2->imgYes : form2->imgNo;
  if (auto* form4 = qobject_cast<TForm4*>(dialog)) button = yes ? form4->imgYes : form4->imgNo;
  ASSERT_NE(button, nullptr) << "no yes/no buttons on " << dialog->metaObject()->className();
  QWindow* window = dialog->windowHandle();
  // The geometry is in the parent's coordinates, which match the window's as long as the button
  // sits directly in the dialog.
  const QPoint at = button->geometry().center();
  QTest::mouseMove(window, at);
  QTest::mouseClick(window, Qt::LeftButton, {}, at);
}
}  // namespace

DialogScript::Answer DialogScript::ClickYes() {
  return [](QDialog* dialog) { ClickButton(dialog, true); };
}

DialogScript::Answer DialogScript::ClickNo() {
  return [](QDialog* dialog) { ClickButton(dialog, false); };
}

// --- the program ----------------------------------------------------------------

Program::Program(const QByteArray& ini) : dialogs_(std::make_unique<DialogScript>()) {
  // Each test starts from the folder as installed, also when several run
  // in one process.
  const fs::path folder = ProgramFolder();
  std::error_code ignored;
  fs::remove(folder / "sq.ini", ignored);
  fs::remove(folder / "top10.dat", ignored);
  if (!ini.isEmpty()) {
    QFile file(QString::fromStdString((folder / "sq.ini").string()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << "sq.ini";
    file.write(ini);
  }
  // SoundsReportedAsErrors() deletes the sounds, so an earlier test in this process may have left
  // the folder without them.
  if (const char* origin = std::getenv(kOrigin); origin && !fs::exists(folder / "sounds")) {
    CopyFolder(fs::path(origin) / "sounds", folder / "sounds");
  }
  // Set before the window is made, so that errors from its construction are recorded too.
  sq::SetErrorHook([this](const QString& text) { errors << text; });
  form_ = std::make_unique<TForm1>();
  form_->show();
  QElapsedTimer waited;
  waited.start();
  // The start-up needs the event loop to run; after 20 seconds the wait gives up and the check
  // below fails.
  while (!form_->StartupDone() && waited.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_TRUE(form_->StartupDone()) << "the start-up did not run";
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
}

// The hook points into this object and must be cleared, but only after the window is gone, so
// errors during closing are still recorded.
Program::~Program() {
  form_->close();
  form_.reset();
  sq::SetErrorHook({});
}

// Draws are told apart by their range alone: 0..1 is who begins, 1..4 the search order, and any
// other range gives its lower end.
void Program::FixDraws(int firstPlayer, int searchOrder) {
  form_->game.SetRandomDraw([firstPlayer, searchOrder](int lo, int hi) {
    if (lo == 0 && hi == 1) return firstPlayer;
    if (lo == 1 && hi == 4) return searchOrder;
    return lo;
  });
}

void Program::MoveTo(QPoint at) { QTest::mouseMove(form_->windowHandle(), at); }

void Program::LeftClick(QPoint at) {
  MoveTo(at);
  // The flag is up just while the click is being delivered, so a dialog that appears after
  // mouseClick has returned is logged without the star.
  dialogs_->insideClick = true;
  QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, at);
  dialogs_->insideClick = false;
}

void Program::RightClick(QPoint at) {
  MoveTo(at);
  QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, at);
}

QPoint Program::Centre(QWidget* control) const {
  return control->mapTo(form_.get(), control->rect().center());
}

void Program::TurnCursorTo(int x, int y, int side) {
  static constexpr int kCursorOfSide[] = {0, 5, 7, 6, 8};
  Picture* cell = form_->CellImages[BoardIndex(x, y)];
  // At most four right clicks, so a cursor that does not reach the side ends in the assertion
  // instead of an endless loop.
  for (int turns = 0; turns < 4 && cell->cursorNumber() != kCursorOfSide[side]; ++turns) {
    RightClick(BoxCentre(x, y));
  }
  ASSERT_EQ(cell->cursorNumber(), kCursorOfSide[side]);
}

void Program::Draw(int x, int y, int side) {
  TurnCursorTo(x, y, side);
  LeftClick(BoxCentre(x, y));
}

void Program::NewGame(int firstPlayer, int searchOrder) {
  FixDraws(firstPlayer, searchOrder);
  dialogs_->Push(DialogScript::ClickYes());    // the question
  dialogs_->Push(DialogScript::PressEnter());  // the new-game dialog
  dialogs_->Push(DialogScript::ClickYes());    // who begins
  // All three dialogs must come and go within this click, as the queue is checked right after it.
  LeftClick(Centre(form_->imgNew));
  ASSERT_TRUE(dialogs_->AllUsed());
  ASSERT_EQ(form_->game.GameStarted, 1);
}

void Program::NewTwoPlayerGame(const QString& first, const QString& second) {
  dialogs_->Push(DialogScript::ClickYes());  // the question
  dialogs_->Push([first, second](QDialog* dialog) {
    auto* form4 = qobject_cast<TForm4*>(dialog);
    ASSERT_NE(form4, nullptr);
    QTest::mouseClick(form4->rbFriend, Qt::LeftButton);
    // Typing adds to what a field already holds, so both are emptied first.
    for (QLineEdit* field : {form4->Edit1, form4->Edit2}) field->clear();
    TypeText(form4->Edit1, first);
    TypeText(form4->Edit2, second);
    QTest::keyClick(form4->Edit2, Qt::Key_Return);
  });
  dialogs_->Push(DialogScript::ClickYes());  // who begins
  LeftClick(Centre(form_->imgNew));
  ASSERT_TRUE(dialogs_->AllUsed());
  ASSERT_EQ(form_->game.GameStarted, 1);
  ASSERT_TRUE(form_->game.TwoPlayerGame());
}

void Program::SoundsReportedAsErrors() {
  fs::remove_all(fs::path(ProgramFolder()) / "sounds");
  form_->SoundOn = 1;
}

QStringList Program::SoundsAsked() const {
  QStringList sounds;
  for (const QString& text : errors) {
    const qsizetype at = text.indexOf(".wav");
    if (at < 0) continue;
    const qsizetype slash = text.lastIndexOf('/', at);
    // In "sounds/a.wav" the slash is at 6 and ".wav" at 8, so 5 characters from 7 give "a.wav".
    // Without a slash, -1 makes the name start at 0.
    sounds << text.mid(slash + 1, at + 4 - slash - 1);
  }
  return sounds;
}

void TypeText(QWidget* control, const QString& text) {
  for (QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// --- boards ----------------------------------------------------------------------

bool HasSide(const BoardBytes& board, int x, int y, int side) {
  const Byte value = board[BoardIndex(x, y)];
  // A box with a player's mark counts as having all four sides drawn.
  if (value == kHumanMark || value == kOpponentMark) return true;
  if (value > 14) return false;
  // Code 5 has the bits 3, left and top: side 2 gives (3 >> 1) & 1 = 1, side 3 gives (3 >> 2) & 1
  // = 0.
  return (kSides[value] >> (side - 1)) & 1;
}

int LinesDrawn(const BoardBytes& board) {
  int lines = 0;
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      // Each box adds its left and top line; only the last column and row add their outer ones. A
      // full board of nine by nine gives 2 * 81 + 9 + 9 = 180.
      lines += HasSide(board, x, y, SideLeft) + HasSide(board, x, y, SideTop);
      if (x == kSize - 1) lines += HasSide(board, x, y, SideRight);
      if (y == kSize - 1) lines += HasSide(board, x, y, SideBottom);
    }
  }
  return lines;
}

}  // namespace sq::test
