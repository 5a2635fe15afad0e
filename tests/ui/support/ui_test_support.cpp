/*
 * Starts the tests again from a temporary copy of the program's folder, and gives them event-loop
 * waits, an error recorder and an automatic answerer for modal dialogs. The answerer polls with a
 * timer, which keeps firing inside a dialog's own event loop, and so can answer while the code
 * that opened the dialog is still waiting. It remembers the dialog it answered last, so that one
 * showing gets one answer.
 */
#include "tests/ui/support/ui_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/dialogs/top10.h"
#include "ui/platform/guarded.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/window/main.h"

namespace fs = std::filesystem;

namespace sq::uitest {
namespace {
// Holds the copy's root folder, so it serves both as the sign of running in the copy and as the
// value of TempRoot().
constexpr const char* kInCopy = "SQUARREL_UI_TEST_ROOT";
constexpr const char* kOrigin = "SQUARREL_UI_TEST_ORIGIN";
}  // namespace

int RunFromTempCopy(int argc, char** argv, const std::function<int(int, char**)>& tests) {
  if (std::getenv(kInCopy)) return tests(argc, argv);

  const fs::path exe = fs::read_symlink("/proc/self/exe");
  std::string pattern = (fs::temp_directory_path() / "squarrel-uitest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path root = pattern;
  const fs::path bin = root / "bin";
  fs::create_directories(bin);
  std::error_code linkError;
  fs::create_hard_link(exe, bin / exe.filename(), linkError);
  if (linkError) fs::copy_file(exe, bin / exe.filename());
  for (const char* folder : {"images", "sounds", "scenario", "modules"}) {
    std::error_code ignored;
    // Errors are dropped, so a missing data folder does not stop the run.
    fs::copy(exe.parent_path() / folder, bin / folder, fs::copy_options::recursive, ignored);
  }

  // A sound server found through the old runtime folder stays reachable.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && !std::getenv("PULSE_SERVER")) {
    // This has to come before XDG_RUNTIME_DIR is pointed into the copy below, after which the old
    // socket could no longer be found through it.
    const fs::path socket = fs::path(runtime) / "pulse" / "native";
    if (fs::exists(socket)) setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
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
  fs::permissions(root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
  setenv(kInCopy, root.c_str(), 1);
  setenv(kOrigin, exe.parent_path().c_str(), 1);

  const std::string copy = (bin / exe.filename()).string();
  // Flushes the output gathered so far, so that it comes out before the child's.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    argv[0] = const_cast<char*>(copy.c_str());
    execv(copy.c_str(), argv);
    std::perror("execv");
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::error_code ignored;
  fs::remove_all(root, ignored);
  // A child that crashed has no exit code; its signal is named and the run counts as failed.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  std::fprintf(stderr, "test process ended by signal %d\n", WTERMSIG(status));
  return 1;
}

// Empty when the process was not started through RunFromTempCopy(); the same holds for TempRoot().
std::string OriginalFolder() {
  const char* origin = std::getenv(kOrigin);
  return origin ? origin : "";
}

std::string TempRoot() {
  const char* root = std::getenv(kInCopy);
  return root ? root : "";
}

// Handles events for at least the given time, even when there is nothing left to do.
void Spin(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

// The condition is tested before the clock, so one that already holds returns true at once without
// handling an event, even with a limit of 0.
bool SpinUntil(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

ErrorLog::ErrorLog() {
  sq::SetErrorHook([this](const QString& text) { texts << text; });
}
// The hook captured this log's address, so it must not stay set once the log is gone.
ErrorLog::~ErrorLog() { sq::SetErrorHook({}); }

ModalAnswerer::ModalAnswerer() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start();
  qApp->installEventFilter(this);
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event) {
  // A dialog shown again right after its answer is a new showing.
  if (event->type() == QEvent::Hide && watched == answered_) answered_ = nullptr;
  return QObject::eventFilter(watched, event);
}
ModalAnswerer::~ModalAnswerer() = default;

// Looks at the active modal dialog on each tick, logs a new showing and answers it. With no modal
// dialog up, the memory of the last one is cleared.
void ModalAnswerer::Poll() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible()) {
    answered_ = nullptr;
    return;
  }
  if (dialog == answered_) return;  // still closing
  // Set before the action runs: the Hide event of a dialog closed by its action clears it again,
  // and a later showing of the same dialog is then answered. Set afterwards, it would block that
  // showing.
  answered_ = dialog;
  if (auto* form2 = qobject_cast<TForm2*>(dialog)) {
    const QString name = QFileInfo(form2->AskPicture).completeBaseName();
    log << (form2->imgNo->isVisible() ? "Q:" : "A:") + name;
    // These two lists grow only with TForm2 showings, so their positions do not match those in the
    // log.
    yesLeft << form2->imgYes->x();
    noVisible << form2->imgNo->isVisible();
  } else if (qobject_cast<TForm3*>(dialog)) {
    log << "TForm3";
  } else if (qobject_cast<TForm4*>(dialog)) {
    log << "TForm4";
  } else if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
    log << (files->acceptMode() == QFileDialog::AcceptSave ? "save" : "open");
    // File dialogs are cancelled here without taking an action from the queue, so tests queue none
    // for them.
    files->reject();
    return;
  } else {
    log << dialog->metaObject()->className();
  }
  // With nothing queued, the dialog gets Escape.
  Action action = Escape();
  if (!actions_.empty()) {
    action = std::move(actions_.front());
    actions_.pop_front();
  }
  action(dialog);
}

ModalAnswerer::Action ModalAnswerer::Enter() {
  return [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); };
}
ModalAnswerer::Action ModalAnswerer::Escape() {
  return [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); };
}
// The cast is not checked, so this action and ClickNo() may be queued only for a TForm2. The click
// goes straight to the button, in the button's own coordinates.
ModalAnswerer::Action ModalAnswerer::ClickYes() {
  return [](QDialog* d) {
    auto* yes = static_cast<TForm2*>(d)->imgYes;
    QTest::mouseClick(yes, Qt::LeftButton, {}, yes->rect().center());
  };
}
ModalAnswerer::Action ModalAnswerer::ClickNo() {
  return [](QDialog* d) {
    auto* no = static_cast<TForm2*>(d)->imgNo;
    QTest::mouseClick(no, Qt::LeftButton, {}, no->rect().center());
  };
}
// Closes the dialog without a key or a button, so it does not depend on focus.
ModalAnswerer::Action ModalAnswerer::Close() {
  return [](QDialog* d) { d->reject(); };
}

QImage DataPicture(const TForm1& form, const char* name) {
  return sq::LoadJpeg(form.game.ImagePath(name));
}

}  // namespace sq::uitest
