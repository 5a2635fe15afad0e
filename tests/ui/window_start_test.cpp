// The real program on a real X display (Xvfb): its window is 575 x 456,
// centred, titled "Squarrel", and shows the start picture in the board area.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <cstdlib>

#include "tests/ui/ui_test_support.h"
#include "ui/jpeg_loader.h"
#include "ui/program_resources.h"

namespace sq::uitest {
namespace {

// Runs a tool to its end, or for at most ten seconds, and returns its standard output alone. A
// tool that cannot start gives an empty string, so callers see a failure as missing text.
QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(10000);
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Finds the first "name: number" in the text, so "Width: 575" gives 575. A minus sign is taken
// too, as a position can be negative; -1 also stands for no match. The name goes into the pattern
// unescaped.
int Field(const QString& info, const char* name) {
  const QRegularExpression pattern(QString::fromLatin1(name) + ":\\s*(-?\\d+)");
  const auto match = pattern.match(info);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    const QString bin = QString::fromStdString(TempRoot()) + "/bin";
    program_ = bin + "/squarrel";
    // QFile::copy refuses to overwrite, so a copy left from before would fail the assertion below.
    QFile::remove(program_);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(OriginalFolder()) + "/squarrel", program_));
    QFile::setPermissions(program_, QFile::permissions(program_) | QFile::ExeOwner);
  }
  // Runs after a failed assertion too, so the started program does not outlive the test.
  void TearDown() override {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  QString program_;
  QProcess process_;
};

TEST_F(RealWindowTest, StartsCentredTitledAndShowsTheStartPicture) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // main sets "offscreen" for this process and the child would inherit it, opening no window on
  // the X display.
  env.insert("QT_QPA_PLATFORM", "xcb");
  process_.setProcessEnvironment(env);
  process_.start(program_, {});
  ASSERT_TRUE(process_.waitForStarted(5000));

  QString window;
  // Up to 200 tries with 50 ms between them: at least ten seconds before giving up, plus the time
  // of each search.
  for (int i = 0; i < 200 && window.isEmpty(); ++i) {
    // By process too: other tests may show a Squarrel window on this display.
    window = Output("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                QString::number(process_.processId()), "--name", "^Squarrel$"})
                 .section('\n', 0, 0);
    if (window.isEmpty()) QThread::msleep(50);
  }
  ASSERT_FALSE(window.isEmpty()) << "no window titled Squarrel";
  QThread::msleep(500);  // the first paint

  const QString info = Output("xwininfo", {"-id", window});
  const QString root = Output("xwininfo", {"-root"});
  const int left = Field(info, "Absolute upper-left X"), top = Field(info, "Absolute upper-left Y");
  EXPECT_EQ(Field(info, "Width"), 575);
  EXPECT_EQ(Field(info, "Height"), 456);
  // Whole-number division drops the half pixel: a root 1280 wide gives 705 / 2 = 352.
  EXPECT_EQ(left, (Field(root, "Width") - 575) / 2);
  EXPECT_EQ(top, (Field(root, "Height") - 456) / 2);

  const QString shot = QString::fromStdString(TempRoot()) + "/shot.png";
  Output("import", {"-window", "root", shot});
  const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(screen.isNull());
  const QImage board = screen.copy(left + 8, top + 48, 360, 360);
  const QImage start = LoadJpeg(QStringLiteral(":/main/start.jpg"));
  ASSERT_EQ(start.size(), QSize(360, 360));
  long long total = 0;
  int worst = 0;
  for (int y = 0; y < 360; ++y) {
    for (int x = 0; x < 360; ++x) {
      const QRgb a = board.pixel(x, y), b = start.pixel(x, y);
      // A pixel counts by its worst channel: differences of 2, 5 and 1 give 5.
      const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
      total += d;
      worst = std::max(worst, d);
    }
  }
  // The two limits work together: a difference of 2 at every pixel passes this one but fails the
  // mean.
  EXPECT_LE(worst, 8) << "the board area shows the start picture";
  EXPECT_LT(static_cast<double>(total) / (360 * 360), 1.0);
}

}  // namespace
}  // namespace sq::uitest

int main(int argc, char** argv) {
  return sq::uitest::RunFromTempCopy(argc, argv, [](int count, char** args) {
    ::testing::InitGoogleTest(&count, args);
    // Must come before QGuiApplication, which picks its platform while it is constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // this process only decodes
    QGuiApplication app(count, args);
    InitSquarrelResources();
    return RUN_ALL_TESTS();
  });
}
