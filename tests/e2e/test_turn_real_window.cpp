// The program in a real window on an X server of its own (Xvfb): a new game
// started with the keyboard, lines drawn with real mouse clicks (xdotool), and
// the board read back from screenshots (ImageMagick import) by comparing each
// box with the decoded box pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>
#include <array>
#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/board.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/widgets/board_overlay.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 30000;
const std::array<int, 17> kCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 254, 255};
// Sides of the codes 0..14 as bits: 1 left, 2 top, 4 right, 8 bottom.
constexpr std::array<int, 15> kSides = {0, 1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 13, 14, 11};

bool HasSide(const sq::BoardBytes& board, int x, int y, int side) {
  const int v = board[sq::BoardIndex(x, y)];
  if (v == 254 || v == 255) return true;
  return v <= 14 && ((kSides[v] >> (side - 1)) & 1);
}

int LinesDrawn(const sq::BoardBytes& board) {
  int lines = 0;
  for (int x = 0; x < sq::kSize; ++x) {
    for (int y = 0; y < sq::kSize; ++y) {
      lines += HasSide(board, x, y, 1) + HasSide(board, x, y, 2);
      if (x == 8) lines += HasSide(board, x, y, 3);
      if (y == 8) lines += HasSide(board, x, y, 4);
    }
  }
  return lines;
}

// Every line shows in both boxes it borders.
bool Consistent(const sq::BoardBytes& b) {
  for (int x = 0; x < sq::kSize; ++x) {
    for (int y = 0; y < sq::kSize; ++y) {
      if (x < 8 && HasSide(b, x, y, 3) != HasSide(b, x + 1, y, 1)) return false;
      if (y < 8 && HasSide(b, x, y, 4) != HasSide(b, x, y + 1, 2)) return false;
    }
  }
  return true;
}

std::string Show(const sq::BoardBytes& b) {
  std::string text;
  for (int y = 0; y < sq::kSize; ++y) {
    for (int x = 0; x < sq::kSize; ++x) text += std::to_string(b[sq::BoardIndex(x, y)]) + " ";
    text += "\n";
  }
  return text;
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (QProcess::execute("sh", {"-c", QString("command -v %1 >/dev/null").arg(tool)}) != 0) {
        GTEST_SKIP() << tool << " is not installed";
      }
    }
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const fs::path source = exe.parent_path();
    ASSERT_TRUE(fs::exists(source / "squarrel")) << "build the program first";

    std::string pattern = (fs::temp_directory_path() / "squarrel-e2e-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    const fs::path bin = root_ / "bin";
    fs::create_directories(bin);
    std::error_code linkError;
    fs::create_hard_link(source / "squarrel", bin / "squarrel", linkError);
    if (linkError) fs::copy_file(source / "squarrel", bin / "squarrel");
    for (const char* folder : {"images", "sounds", "scenario", "modules"}) {
      if (fs::exists(source / folder)) fs::copy(source / folder, bin / folder, fs::copy_options::recursive);
    }
    program_ = QString::fromStdString((bin / "squarrel").string());

    for (int code : kCodes) {
      pictures_[code] = sq::LoadJpeg((bin / "images" / (std::to_string(code) + ".jpg")).string())
                            .convertToFormat(QImage::Format_RGB32);
    }

    StartDisplay();
    env_ = QProcessEnvironment::systemEnvironment();
    const fs::path home = root_ / "home";
    for (const auto& [name, path] :
         std::map<QString, fs::path>{{"HOME", home},
                                     {"XDG_CONFIG_HOME", home / ".config"},
                                     {"XDG_DATA_HOME", home / ".local/share"},
                                     {"XDG_CACHE_HOME", home / ".cache"},
                                     {"XDG_STATE_HOME", home / ".local/state"},
                                     {"XDG_RUNTIME_DIR", root_ / "runtime"},
                                     {"XDG_CONFIG_DIRS", root_ / "etc-xdg"},
                                     {"XDG_DATA_DIRS", root_ / "usr-share"}}) {
      fs::create_directories(path);
      env_.insert(name, QString::fromStdString(path.string()));
    }
    fs::permissions(root_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    env_.insert("DISPLAY", display_);
    env_.insert("QT_QPA_PLATFORM", "xcb");
    env_.remove("SESSION_MANAGER");
  }

  void TearDown() override {
    // SIGTERM first, so that the X server removes its lock and socket.
    for (QProcess* process : {&app_, &xvfb_}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
      }
    }
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
  }

  // An X server of our own: with -displayfd it takes a free display number
  // itself and writes it on its standard output once it listens, so tests
  // started side by side never race for a number.
  void StartDisplay() {
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb_.waitForStarted(5000)) << "Xvfb did not start";
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.endsWith('\n') && waited.elapsed() < kWaitMs) {
      if (xvfb_.state() != QProcess::Running) break;
      xvfb_.waitForReadyRead(100);
      number += xvfb_.readAllStandardOutput();
    }
    ASSERT_TRUE(number.endsWith('\n')) << "Xvfb did not give its display number";
    display_ = ":" + QString::fromLatin1(number).trimmed();
  }

  // Runs a tool on our display; its standard output.
  QString Run(const QString& tool, const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    process.setProcessEnvironment(env);
    process.start(tool, args);
    if (!process.waitForFinished(20000)) {
      ADD_FAILURE() << tool.toStdString() << " did not finish";
      process.kill();
      process.waitForFinished(2000);
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
  }

  struct Window {
    QString id;
    QRect geometry;
  };

  // The visible windows of the program.
  std::vector<Window> Windows() {
    std::vector<Window> found;
    const QString ids = Run("xdotool", {"search", "--onlyvisible", "--pid",
                                        QString::number(app_.processId()), "--name", "Squarrel"});
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
      std::map<QString, int> values;
      for (const QString& line : Run("xdotool", {"getwindowgeometry", "--shell", id}).split('\n')) {
        const auto parts = line.split('=');
        if (parts.size() == 2) values[parts[0]] = parts[1].toInt();
      }
      found.push_back({id, QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"])});
    }
    return found;
  }

  std::optional<Window> WindowOfSize(QSize size) {
    for (const Window& w : Windows()) {
      if (w.geometry.size() == size) return w;
    }
    return std::nullopt;
  }

  Window WaitForWindow(QSize size, const char* what) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kWaitMs) {
      if (auto w = WindowOfSize(size)) return *w;
      if (app_.state() != QProcess::Running) break;
      QThread::msleep(100);
    }
    ADD_FAILURE() << what << " did not show";
    return {};
  }

  // Gives the window the keyboard (there is no window manager) and types.
  void Key(const Window& w, const QString& key) {
    Run("xdotool", {"windowfocus", "--sync", w.id});
    Run("xdotool", {"key", key});
  }

  bool Visible(const QString& id) {
    for (const Window& w : Windows()) {
      if (w.id == id) return true;
    }
    return false;
  }

  // Answers a dialog with a key and waits for it to close. The key goes
  // after windowfocus --sync, so the program sees the focus move first.
  void Answer(QSize size, const char* what, const QString& key) {
    const Window w = WaitForWindow(size, what);
    if (w.id.isEmpty()) return;
    Key(w, key);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kWaitMs) {
      if (!Visible(w.id)) return;
      QThread::msleep(100);
    }
    ADD_FAILURE() << what << " did not close after the key " << key.toStdString();
  }

  // The start-up follows the first paint and runs in one go on the program's
  // only thread; it writes mimeapps.list (the file-type registration) on its
  // way, so input sent once that file is there is handled after it.
  bool WaitForStartup() {
    const fs::path registration = root_ / "home" / ".config" / "mimeapps.list";
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kWaitMs && app_.state() == QProcess::Running) {
      if (fs::exists(registration)) return true;
      QThread::msleep(50);
    }
    ADD_FAILURE() << "the start-up did not register the file type (" << registration << ")";
    return false;
  }

  // The main window's area of the screen, uncompressed.
  QImage Screenshot(const Window& main) {
    const QString file = QString::fromStdString((root_ / "screen.ppm").string());
    Run("import", {"-display", display_, "-window", main.id, file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
  }

  // The code of the box picture a 40x40 region shows: the decoded picture
  // it equals, or the nearest one when nothing matches exactly. The marks
  // of the opponent's lines and the keyboard's frame, in their own flat
  // colours over the pictures, are left out of the comparison.
  int ReadBox(const QImage& region) {
    int best = -1;
    long bestDistance = LONG_MAX;
    for (const auto& [code, picture] : pictures_) {
      long distance = 0;
      for (int y = 0; y < 40 && distance < bestDistance; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(region.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < 40; ++x) {
          const QRgb shown = a[x] | 0xff000000;
          if (shown == BoardOverlay::kLineColour || shown == BoardOverlay::kFrameColour ||
              shown == BoardOverlay::kShadeColour) {
            continue;
          }
          distance += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                      std::abs(qBlue(a[x]) - qBlue(b[x]));
        }
      }
      if (distance < bestDistance) {
        bestDistance = distance;
        best = code;
      }
    }
    // At most a small rounding difference per channel on average.
    return bestDistance <= 40 * 40 * 3 * 2 ? best : -1;
  }

  std::optional<sq::BoardBytes> ReadBoard(const Window& main) {
    const QImage screen = Screenshot(main);
    if (screen.size() != main.geometry.size()) return std::nullopt;
    sq::BoardBytes board{};
    for (int x = 0; x < sq::kSize; ++x) {
      for (int y = 0; y < sq::kSize; ++y) {
        const QPoint at(8 + 40 * x, 48 + 40 * y);
        const int code = ReadBox(screen.copy(QRect(at, QSize(40, 40))));
        if (code < 0) return std::nullopt;
        board[sq::BoardIndex(x, y)] = static_cast<sq::Byte>(code);
      }
    }
    return board;
  }

  // Reads the board until `done` holds for it and two reads in a row agree
  // (the repaint has ended); a failure names what was waited for.
  sq::BoardBytes WaitForBoard(const Window& main,
                              const std::function<bool(const sq::BoardBytes&)>& done,
                              const std::string& what) {
    QElapsedTimer waited;
    waited.start();
    std::optional<sq::BoardBytes> last;
    std::optional<sq::BoardBytes> now;
    while (waited.elapsed() < kWaitMs) {
      now = ReadBoard(main);
      if (now && done(*now)) {
        if (last && *last == *now) return *now;
        last = now;
      } else {
        last.reset();
      }
      QThread::msleep(150);
    }
    ADD_FAILURE() << "timed out waiting for " << what << "; the screen shows\n"
                  << (now ? Show(*now) : std::string("no board"));
    return now.value_or(sq::BoardBytes{});
  }

  void Mouse(const Window& main, int x, int y, int button) {
    const QPoint at = main.geometry.topLeft() + QPoint(8 + 40 * x + 20, 48 + 40 * y + 20);
    // One xdotool call: the server takes the move before the click. (A
    // synchronous move to where the pointer already is waits in vain.)
    Run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                    QString::number(button)});
  }

  fs::path root_;
  QString program_;
  QString display_;
  QProcess xvfb_;
  QProcess app_;
  QProcessEnvironment env_;
  std::map<int, QImage> pictures_;
};

TEST_F(RealWindow, LinesDrawnByClicksAndTheComputersAnswersShowOnTheBoard) {
  app_.setProcessEnvironment(env_);
  app_.setWorkingDirectory(QString::fromStdString(root_.string()));
  app_.start(program_, {});
  ASSERT_TRUE(app_.waitForStarted(10000));

  const QSize mainSize(575, 456), questionSize(341, 177),
      dialogSize(281, 410);  // the new-game dialog, grown for the friend at this computer
  const Window main = WaitForWindow(mainSize, "the main window");
  ASSERT_FALSE(main.id.isEmpty());
  ASSERT_TRUE(WaitForStartup());

  // A new game from the keyboard: N, yes to the question, Enter in the
  // new-game dialog, Enter on the announcement of who begins.
  Key(main, "n");
  Answer(questionSize, "the new-game question", "Return");
  Answer(dialogSize, "the new-game dialog", "Return");
  Answer(questionSize, "the announcement", "Return");

  sq::BoardBytes board =
      WaitForBoard(main, [](const sq::BoardBytes&) { return true; }, "the board of the new game");
  ASSERT_TRUE(Consistent(board)) << Show(board);
  const int frameLines = LinesDrawn(sq::StartingFrame());
  // The computer may have begun with one line.
  ASSERT_TRUE(LinesDrawn(board) == frameLines || LinesDrawn(board) == frameLines + 1) << Show(board);

  // Three lines around box (6, 6), far from where the computer starts
  // playing: left (the cursor's first arrow), top (one right click), right
  // (one more). The third gives the box away, and the computer takes it.
  struct Move {
    int side, rightClicks;
  };
  int computerLinesSeen = 0;
  for (const Move move : {Move{1, 0}, Move{2, 1}, Move{3, 1}}) {
    const sq::BoardBytes before = board;
    for (int i = 0; i < move.rightClicks; ++i) Mouse(main, 6, 6, 3);
    Mouse(main, 6, 6, 1);
    // The computer answers inside the click: one line of ours and one of its
    // own, or, when it takes the box we gave away, that line and its next.
    const int expected = LinesDrawn(before) + (move.side == 3 ? 3 : 2);
    board = WaitForBoard(
        main, [&](const sq::BoardBytes& b) { return LinesDrawn(b) >= expected; },
        "the player's line and the computer's answer (" + std::to_string(expected) + " lines)");

    ASSERT_TRUE(Consistent(board)) << Show(board);
    if (move.side != 3) {
      EXPECT_TRUE(HasSide(board, 6, 6, move.side)) << Show(board);
      EXPECT_EQ(board[sq::BoardIndex(6, 6)], move.side == 1 ? 1 : 5) << Show(board);
      // One line of ours, then one of the computer that takes nothing.
      EXPECT_EQ(LinesDrawn(board), LinesDrawn(before) + 2) << Show(board);
    } else {
      EXPECT_EQ(board[sq::BoardIndex(6, 6)], 254) << Show(board);
      // Ours, the computer's line that takes the box, and its next line.
      EXPECT_EQ(LinesDrawn(board), LinesDrawn(before) + 3) << Show(board);
    }
    computerLinesSeen += LinesDrawn(board) - LinesDrawn(before) - 1;
    for (int i = 0; i < sq::kCells; ++i) {
      EXPECT_NE(board[i], 255) << "the player took no box";
    }
  }
  EXPECT_EQ(computerLinesSeen, 4);
  EXPECT_EQ(app_.state(), QProcess::Running) << "the program ended";
}

}  // namespace
