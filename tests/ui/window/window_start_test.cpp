// The real program on a real X display (Xvfb): its window is 575 x 456,
// centred, titled "Squarrel", and shows the start picture in the board area.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cstdlib>

#include "tests/ui/support/ui_test_support.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/platform/program_resources.h"

namespace sq::uitest {
namespace {

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(10000);
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// How far a region of the screen is from a picture: the largest difference of
// one colour value, and the mean over the pixels.
struct Distance {
  int worst = 255;
  double mean = 255;
};

Distance Compare(const QImage& region, const QImage& picture) {
  long long total = 0;
  int worst = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb a = region.pixel(x, y), b = picture.pixel(x, y);
      const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
      total += d;
      worst = std::max(worst, d);
    }
  }
  return {worst, static_cast<double>(total) / (picture.width() * picture.height())};
}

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
    QFile::remove(program_);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(OriginalFolder()) + "/squarrel", program_));
    QFile::setPermissions(program_, QFile::permissions(program_) | QFile::ExeOwner);
  }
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
  env.insert("QT_QPA_PLATFORM", "xcb");
  process_.setProcessEnvironment(env);
  process_.start(program_, {});
  ASSERT_TRUE(process_.waitForStarted(5000));

  // Generous limits for a sanitizer build on a busy machine; each wait ends
  // as soon as its state is there.
  QElapsedTimer waited;
  waited.start();
  QString window;
  while (window.isEmpty() && waited.elapsed() < 60000 && process_.state() == QProcess::Running) {
    // By process too: other tests may show a Squarrel window on this display.
    window = Output("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                QString::number(process_.processId()), "--name", "^Squarrel$"})
                 .section('\n', 0, 0);
    if (window.isEmpty()) QThread::msleep(50);
  }
  if (window.isEmpty()) process_.waitForReadyRead(200);  // takes in what it wrote so far
  ASSERT_FALSE(window.isEmpty())
      << "timed out waiting for a window titled Squarrel; the program is "
      << (process_.state() == QProcess::Running ? "still running" : "gone")
      << ", its windows, mapped or not: ["
      << Output("xdotool", {"search", "--all", "--pid", QString::number(process_.processId())}).toStdString()
      << "], its errors: " << QString::fromLocal8Bit(process_.readAllStandardError()).toStdString();

  const QString info = Output("xwininfo", {"-id", window});
  const QString root = Output("xwininfo", {"-root"});
  const int left = Field(info, "Absolute upper-left X"), top = Field(info, "Absolute upper-left Y");
  EXPECT_EQ(Field(info, "Width"), 575);
  EXPECT_EQ(Field(info, "Height"), 456);
  EXPECT_EQ(left, (Field(root, "Width") - 575) / 2);
  EXPECT_EQ(top, (Field(root, "Height") - 456) / 2);

  // The window is mapped before it is painted: the screen is read until the
  // board area shows the start picture, or the program ends.
  const QImage start = LoadJpeg(QStringLiteral(":/main/start.jpg"));
  ASSERT_EQ(start.size(), QSize(360, 360));
  const QString shot = QString::fromStdString(TempRoot()) + "/shot.png";
  const auto startShown = [](const Distance& d) { return d.worst <= 8 && d.mean < 1.0; };
  Distance seen;
  waited.restart();
  while (!startShown(seen) && waited.elapsed() < 60000 && process_.state() == QProcess::Running) {
    Output("import", {"-window", "root", shot});
    const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
    if (!screen.isNull()) seen = Compare(screen.copy(left + 8, top + 48, 360, 360), start);
    if (!startShown(seen)) QThread::msleep(50);
  }
  EXPECT_TRUE(startShown(seen)) << "timed out waiting for the start picture in the board area; "
                                   "nearest: largest difference "
                                << seen.worst << ", mean " << seen.mean;
}

}  // namespace
}  // namespace sq::uitest

int main(int argc, char** argv) {
  return sq::uitest::RunFromTempCopy(argc, argv, [](int count, char** args) {
    ::testing::InitGoogleTest(&count, args);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // this process only decodes
    QGuiApplication app(count, args);
    InitSquarrelResources();
    return RUN_ALL_TESTS();
  });
}
