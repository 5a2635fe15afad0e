/*
 * Lets network tests drive game windows inside one process while keeping the user's own files out
 * of reach. RunInTempCopy comes first: it reruns the test binary from a temporary folder with its
 * own home, and the ini file written later lands beside that copy. NetForm then plays through the
 * form's own mouse handlers, while WaitUntil keeps the event loop turning so that timers and
 * sockets make progress. DialogWatcher sees dialogs through an application-wide event filter,
 * answers or closes them from timers and logs the showings for later checks; ErrorLog gathers
 * reported errors in the same way.
 */
#include "tests/net/net_window_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/rule_tables.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/dialogs/top10.h"
#include "ui/platform/guarded.h"
#include "ui/widgets/screen_cursors.h"

namespace fs = std::filesystem;

namespace sq::test {

// Runs twice: the first process builds the copy, starts it and waits, and the copy finds the
// variable set and goes straight to the tests.
int RunInTempCopy(int argc, char** argv, const std::function<int(int, char**)>& tests) {
  constexpr const char* kInCopy = "SQUARREL_NET_TEST_IN_COPY";
  if (std::getenv(kInCopy)) return tests(argc, argv);

  const fs::path exe = fs::read_symlink("/proc/self/exe");
  std::string pattern = (fs::temp_directory_path() / "squarrel-net-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern, bin = root / "bin", home = root / "home";
  fs::create_directories(bin);
  std::error_code linkError;
  // A hard link, unlike a symbolic one, makes /proc/self/exe name the copy's folder. Linking fails
  // across file systems, so a real copy is the fallback.
  fs::create_hard_link(exe, bin / exe.filename(), linkError);
  if (linkError) fs::copy_file(exe, bin / exe.filename());
  for (const char* folder : {"images", "sounds", "scenario", "modules"}) {
    if (fs::exists(exe.parent_path() / folder))
      fs::copy(exe.parent_path() / folder, bin / folder, fs::copy_options::recursive);
  }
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
  // Set before the fork so that the child inherits it; without it the copy would copy itself
  // again.
  setenv(kInCopy, "1", 1);

  const std::string copy = (bin / exe.filename()).string();
  const pid_t child = fork();
  if (child == 0) {
    argv[0] = const_cast<char*>(copy.c_str());
    execv(copy.c_str(), argv);
    // Reached only when execv fails; _exit skips the exit handlers and stdio buffers inherited
    // from the parent.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::error_code ignored;
  fs::remove_all(root, ignored);
  // A child ended by a signal has no exit status, so a crash is returned as 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The condition is tested before the clock, so one that already holds succeeds even with ms at 0.
bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

quint16 FreePort() {
  QTcpServer probe;
  // Port 0 lets the system choose; the probe closes on return, which frees the number for the
  // caller.
  probe.listen(QHostAddress::AnyIPv4, 0);
  return probe.serverPort();
}

void WriteNetworkPort(quint16 port) {
  const std::string ini = QCoreApplication::applicationDirPath().toStdString() + "/sq.ini";
  std::ofstream(ini, std::ios::trunc) << "[Options]\nHints=1\nSound=0\n[Network]\nPort=" << port << "\n";
}

// --- the window ----------------------------------------------------------------

void NetForm::PlayWAV(const std::string& path) {
  sounds << QFileInfo(QString::fromStdString(path)).fileName();
}

// Side runs from 1 to 4 and picks the cursor, which is set on every cell. The move handler runs
// before the click, as with a real mouse.
void NetForm::Click(int x, int y, int side) {
  static constexpr int kCursor[] = {0, crLevo, crGore, crDesno, crDole};
  for (Picture* cell : CellImages) cell->setCursorNumber(kCursor[side]);
  Picture* cell = CellImages[BoardIndex(x, y)];
  sq::Guarded([&] { imgMainMouseMove(cell); });
  sq::Guarded([&] { imgMainClick(cell); });
}

void NetForm::Start() {
  show();
  WaitUntil([this] { return StartupDone(); });
}

// --- dialogs --------------------------------------------------------------------

DialogWatcher::DialogWatcher() {
  clock_.start();
  qApp->installEventFilter(this);
}

DialogWatcher::~DialogWatcher() { qApp->removeEventFilter(this); }

bool DialogWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType() || (event->type() != QEvent::Show && event->type() != QEvent::Hide)) {
    return QObject::eventFilter(watched, event);
  }
  const bool shown = event->type() == QEvent::Show;
  if (auto* form2 = qobject_cast<TForm2*>(watched)) {
    if (shown) {
      // A form whose imgNo is hidden counts as an announcement: it is logged but never passed to
      // answer.
      showings.push_back({qobject_cast<TForm1*>(form2->parent()),
                          QFileInfo(form2->AskPicture).completeBaseName(), form2->imgNo->isHidden(),
                          clock_.elapsed()});
      // Closed here when nothing else does, so a fault shows as a long
      // showing instead of a hang.
      QPointer<TForm2> target(form2);
      if (!showings.back().announcement && answer) {
        // Deferred because Show arrives while the dialog is still opening; the guarded pointer
        // covers a form deleted before the timer fires.
        QTimer::singleShot(0, this, [this, target] {
          if (target && target->isVisible()) answer(target);
        });
      }
      // An index still finds this entry after later showings are appended.
      const std::size_t index = showings.size() - 1;
      QTimer::singleShot(3000, this, [this, target, index] {
        // The hiddenAt test ties the timer to its own showing: a form hidden after 1000 ms and
        // shown again at 2500 is not closed by the first timer at 3000.
        if (target && target->isVisible() && showings[index].hiddenAt < 0) {
          showings[index].leftOpen = true;
          target->done(QDialog::Rejected);
        }
      });
    } else {
      // Entries are matched by owner, and those already closed keep their first hiding time.
      for (Showing& s : showings) {
        if (s.hiddenAt < 0 && s.owner == form2->parent()) s.hiddenAt = clock_.elapsed();
      }
    }
  } else if (auto* box = qobject_cast<QMessageBox*>(watched); box && shown) {
    messageBoxes << box->text();
    QPointer<QMessageBox> target(box);
    QTimer::singleShot(0, this, [target] {
      if (target && target->isVisible()) target->accept();
    });
  } else if (auto* newGame = qobject_cast<TForm4*>(watched); newGame && shown && answer) {
    QPointer<TForm4> target(newGame);
    QTimer::singleShot(0, this, [this, target] {
      if (target && target->isVisible()) answer(target);
    });
  } else if (auto* top10 = qobject_cast<TForm3*>(watched); top10 && shown) {
    QPointer<TForm3> target(top10);
    QTimer::singleShot(0, this, [target] {
      if (target && target->isVisible()) target->done(QDialog::Accepted);
    });
  }
  // Events are only observed here and still reach the dialog.
  return QObject::eventFilter(watched, event);
}

QStringList DialogWatcher::Announced(const TForm1& owner) const {
  QStringList names;
  for (const Showing& s : showings) {
    if (s.owner == &owner && s.announcement) names << s.picture;
  }
  return names;
}

int DialogWatcher::AnnouncementsLeftOpen() const {
  int open = 0;
  for (const Showing& s : showings) open += s.announcement && s.leftOpen;
  return open;
}

ErrorLog::ErrorLog() {
  sq::SetErrorHook([this](const QString& text) { texts << text; });
}

// The hook captures this, so it must not outlive the object.
ErrorLog::~ErrorLog() { sq::SetErrorHook(nullptr); }

// A free line between two boxes is listed twice, once from each: the right side of (0, 0) is also
// the left side of (1, 0).
std::vector<std::array<int, 3>> FreeLines(const BoardBytes& board) {
  std::vector<std::array<int, 3>> lines;
  for (int x = 0; x < kSize; ++x) {
    for (int y = 0; y < kSize; ++y) {
      const Byte box = board[BoardIndex(x, y)];
      // Codes above 14 are not open boxes, so they are skipped before BoxAfter is asked.
      if (box > 14) continue;
      for (int side = SideLeft; side <= SideBottom; ++side) {
        if (BoxAfter(box, side) != kRefused) lines.push_back({x, y, side});
      }
    }
  }
  return lines;
}

}  // namespace sq::test
