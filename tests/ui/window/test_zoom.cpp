// The window at a zoom and at the screen's scale (run once as the screen
// gives it and once at QT_SCALE_FACTOR=2): its size, clicks on the board at
// the zoomed places, the pictures drawn from the @2x art, and the zoom keys.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>

#include "core/board.h"
#include "tests/ui/support/sharp_art.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/platform/picture_by_ratio.h"
#include "ui/widgets/board_overlay.h"
#include "ui/widgets/zoom.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

constexpr QSize kLayout{575, 456};

int Scaled(int length, int percent) { return static_cast<int>(std::lround(length * percent / 100.0)); }

QSize ScaledSize(int percent) { return {Scaled(kLayout.width(), percent), Scaled(kLayout.height(), percent)}; }

// The room the window has on its screen, in the window's pixels.
QSize Room(QWidget& window) { return window.screen()->availableGeometry().size(); }

bool Fits(int percent, const QSize& room) {
  const QSize size = ScaledSize(percent);
  return size.width() <= room.width() && size.height() <= room.height();
}

}  // namespace

// Outside the unnamed namespace, so that gtest finds PrintTo for its name.
struct ZoomCase {
  const char* what;
  int zoom;
};

namespace {

class ZoomedWindow : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomedWindow, HasTheSizeTakesClicksAtTheZoomedBoxAndDrawsTheSharpArt) {
  const ZoomCase c = GetParam();
  Program program(QByteArray("[Options]\nZoom=") + QByteArray::number(c.zoom) + "\n");
  if (!Fits(c.zoom, Room(program.form())))
    GTEST_SKIP() << "the screen holds no window at " << c.zoom << " %";
  EXPECT_EQ(program->zoom().Shown(), c.zoom);
  EXPECT_EQ(program->size(), ScaledSize(c.zoom));
  const double ratio = c.zoom / 100.0 * program->devicePixelRatioF();

  program.NewGame(/*firstPlayer=*/0);
  // The left side of box (4, 6), clicked in the middle of where it is now.
  const QPoint box(Scaled(8 + 40 * 4 + 20, c.zoom), Scaled(48 + 40 * 6 + 20, c.zoom));
  Picture* cell = program->CellImages[BoardIndex(4, 6)];
  for (int turns = 0; turns < 4 && cell->cursorNumber() != 5; ++turns) program.RightClick(box);
  program.LeftClick(box);
  EXPECT_TRUE(HasSide(program->game.Board, 4, 6, SideLeft)) << program.errors.join(" | ").toStdString();
  EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join(" | ").toStdString();

  if (ratio <= 1.0) return;  // the 1x art, as the other tests check
  ExpectDrawnFrom2x(cell, cell->face().file);
  ExpectDrawnFrom2x(program->imgNew, QStringLiteral(":/main/new.jpg"));
  // The help picture over the board, from the images folder.
  QTest::keyClick(program->windowHandle(), Qt::Key_H);
  ASSERT_TRUE(program->imgMain->hasImage());
  ExpectDrawnFrom2x(program->imgMain, program->imgMain->face().file);
}

// The regions the overlay is asked to repaint, as its paint events bring them.
class PaintedRegions : public QObject {
 public:
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// A mark that comes or goes repaints where it is shown at the zoom, not at
// its layout place: otherwise a hint given at 150 % stays unseen until
// something else repaints the board.
TEST(ZoomedOverlay, RepaintsTheMarksWhereTheZoomShowsThem) {
  const double before = Zoom();
  SetZoom(1.5);
  QWidget board;
  board.resize(Zoomed(QSize(360, 360)));
  BoardOverlay overlay(&board);
  overlay.setGeometry(board.rect());
  board.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
  PaintedRegions regions;
  overlay.installEventFilter(&regions);
  const BoardLine line{7, 6, SideBottom};
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<QRect> marks;
  } cases[] = {
      {"hint given", [&] { overlay.setHintLine(line); },
       {BoardOverlay::HintRails(line)[0], BoardOverlay::HintRails(line)[1]}},
      {"hint taken away", [&] { overlay.setHintLine(std::nullopt); },
       {BoardOverlay::HintRails(line)[0], BoardOverlay::HintRails(line)[1]}},
      {"opponent's line marked", [&] { overlay.setLines({line}); }, {BoardOverlay::LineRect(line)}},
  };
  for (const auto& c : cases) {
    regions.painted = QRegion();
    c.change();
    QTRY_VERIFY_WITH_TIMEOUT(!regions.painted.isEmpty(), 5000);
    for (const QRect& mark : c.marks)
      EXPECT_TRUE((QRegion(Zoomed(mark)) - regions.painted).isEmpty()) << c.what;
  }
  SetZoom(before);
}

// The coach's mark shows over the box cursor's frame when both are on one
// box, in a colour far from the drawn lines' cyan: a hint is never taken for
// a line, nor hidden by the frame, at any zoom or scale.
TEST(CoachMark, ShowsOverTheFrameInAColourUnlikeTheDrawnLines) {
  Program program;
  // The cyan of a drawn line, in the middle of the left side's band.
  const QImage leftDrawn = LoadJpeg(QString::fromStdString(program->game.ImagePath("1")));
  ASSERT_FALSE(leftDrawn.isNull());
  const QColor drawn = leftDrawn.pixelColor(0, 20);
  const QColor hint(BoardOverlay::kHintColour);
  // Apart by half the scale in one channel at least.
  const int apart = std::max({std::abs(hint.red() - drawn.red()), std::abs(hint.green() - drawn.green()),
                              std::abs(hint.blue() - drawn.blue())});
  EXPECT_GE(apart, 128) << "the hint's colour is too near the drawn lines' " << drawn.name().toStdString();

  const double before = Zoom();
  for (int step : {100, 150, 200}) {
    SetZoom(step / 100.0);
    BoardOverlay overlay(nullptr);
    overlay.resize(Zoomed(QSize(360, 360)));
    overlay.setFrame(BoardOverlay::Frame{4, 4, SideLeft});
    overlay.setHintLine(BoardLine{4, 4, SideLeft});
    const QImage shot = overlay.grab().toImage();
    const double ratio = shot.width() / 360.0;  // zoom and screen scale
    const auto at = [&](double x, double y) {
      return shot.pixelColor(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio))
          .name()
          .toStdString();
    };
    // The frame's left band runs 6 to 7 pixels inside box (4, 4), at 160.
    const std::string mark = hint.name().toStdString();
    EXPECT_EQ(at(160 + 6, 160 + 20), mark) << "over the frame at " << step << " %";
    // Elsewhere the frame shows.
    EXPECT_EQ(at(160 + 33, 160 + 20), QColor(BoardOverlay::kFrameColour).name().toStdString())
        << "at " << step << " %";
    // Both boxes of the line are marked, the line itself left in sight.
    EXPECT_EQ(at(160 - 6, 160 + 20), mark) << "in the box on the left at " << step << " %";
    EXPECT_NE(at(160, 160 + 20), mark) << "on the line at " << step << " %";
  }
  SetZoom(before);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedWindow,
                         ::testing::Values(ZoomCase{"at 100", 100}, ZoomCase{"at 150", 150},
                                           ZoomCase{"at 200", 200}),
                         CaseName());

TEST(ZoomKeys, StepTheSizeKeepItInTheOptionsAndStayOnTheScreen) {
  Program program;
  const QSize room = Room(program.form());
  const QString ini = QString::fromStdString(ProgramFolder()) + "/sq.ini";
  const auto iniText = [&ini] {
    QFile file(ini);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const auto press = [&program](int key) {
    QTest::keyClick(program->windowHandle(), static_cast<Qt::Key>(key), Qt::ControlModifier);
  };

  // Up a step at a time with Ctrl+= and Ctrl+Plus, as far as the screen holds.
  int expected = 100;
  for (int key : {Qt::Key_Equal, Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Plus, Qt::Key_Equal}) {
    press(key);
    const int next = std::min(200, expected + 25);
    if (Fits(next, room)) expected = next;
    ASSERT_EQ(program->zoom().Shown(), expected);
    EXPECT_EQ(program->size(), ScaledSize(expected));
    const QRect frame = program->frameGeometry();
    EXPECT_TRUE(program->screen()->availableGeometry().contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    if (expected > 100) {
      EXPECT_TRUE(iniText().contains("Zoom=" + QByteArray::number(expected) + "\n"))
          << iniText().toStdString();
    }
  }
  const bool grew = expected > 100;
  press(Qt::Key_Minus);
  EXPECT_EQ(program->zoom().Shown(), std::max(100, expected - 25));
  press(Qt::Key_0);
  EXPECT_EQ(program->zoom().Shown(), 100);
  EXPECT_EQ(program->size(), kLayout);
  // Once changed, the size is kept at 100 too; a screen that held no larger
  // step leaves the file without the key, as it was.
  EXPECT_EQ(iniText().contains("Zoom=100\n"), grew) << iniText().toStdString();
  EXPECT_EQ(iniText().contains("Zoom="), grew) << iniText().toStdString();
  // The plain keys still play: "0" and "=" do nothing, and no zoom went by them.
  QTest::keyClick(program->windowHandle(), Qt::Key_Equal);
  EXPECT_EQ(program->zoom().Shown(), 100);
}

TEST(ZoomKeys, AZoomTheScreenCannotHoldIsReducedToTheLargestThatFits) {
  Program program("[Options]\nZoom=200\n");
  const QSize room = Room(program.form());
  int largest = 100;
  for (int step : {125, 150, 175, 200}) {
    if (Fits(step, room)) largest = step;
  }
  EXPECT_EQ(program->zoom().Shown(), largest);
  EXPECT_EQ(program->size(), ScaledSize(largest));
}

// "v1.0" whole at every zoom step, in the family the system gives the
// label and in each of its fall-backs that is installed: the wider ones
// (DejaVu Sans) cut it to "v1.(" in a label of the original 34 pixels.
TEST(VersionLabel, ShowsItsTextWholeAtEveryZoomInEveryFamily) {
  Program program;
  QLabel* label = program->Label1;
  const double before = Zoom();
  const QString resolved = label->font().family();
  for (const QString& family : {resolved, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
    if (!QFontDatabase::hasFamily(family)) continue;
    QFont font = label->font();
    font.setFamilies({family});
    label->setFont(font);
    for (int step : kZoomSteps) {
      SetZoom(step / 100.0);
      PlaceAgain(&program.form());
      const QFontMetrics metrics(label->font());
      const QRect room = label->contentsRect();
      EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width())
          << family.toStdString() << " at " << step << " %";
      EXPECT_LE(metrics.height(), room.height()) << family.toStdString() << " at " << step << " %";
      // Left of the coach's note, which begins at 300.
      EXPECT_LE(LayoutRect(label).right(), 299) << family.toStdString() << " at " << step << " %";
    }
  }
  SetZoom(before);
  PlaceAgain(&program.form());
}

TEST(FittingZoom, TakesTheLargestStepUpToTheChoiceThatFits) {
  const struct {
    int percent;
    QSize room;
    int fitting;
  } cases[] = {
      {200, {1280, 1024}, 200}, {200, {1149, 1024}, 175}, {200, {1280, 911}, 175},
      {175, {1280, 1024}, 175}, {150, {800, 600}, 125},   {200, {640, 512}, 100},
      {125, {300, 200}, 100},  // nothing fits: the described size
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FittingZoom(c.percent, kLayout, c.room), c.fitting)
        << c.percent << " % in " << c.room.width() << "x" << c.room.height();
  }
}

TEST(PictureAtRatio, TakesTheCompanionAboveOneOnlyAndScalesItToTheRatio) {
  QTemporaryDir dir;
  const QString plain = dir.filePath("box.jpg");
  const QString companion = dir.filePath("box@2x.jpg");
  ASSERT_TRUE(QFile::copy(":/main/new.jpg", plain));
  const auto write = [&companion](const QByteArray& bytes) {
    QFile file(companion);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  // A broken companion: at ratio 1 it is never opened.
  write("not a picture");
  const QImage atOne = LoadPictureAt(plain, 1.0);
  EXPECT_EQ(atOne.size(), QSize(85, 85));
  EXPECT_EQ(atOne.devicePixelRatio(), 1.0);
  try {
    LoadPictureAt(plain, 2.0);
    ADD_FAILURE() << "a broken companion read without an error";
  } catch (const std::exception& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("box@2x.jpg")) << e.what();
  }
  // A good one, at its own ratio and between.
  QFile good(":/main/new@2x.jpg");
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  write(good.readAll());
  const struct {
    double ratio;
    QSize size;
  } cases[] = {{2.0, {170, 170}}, {1.5, {128, 128}}, {1.25, {106, 106}}, {3.0, {255, 255}}};
  for (const auto& c : cases) {
    const QImage picture = LoadPictureAt(plain, c.ratio);
    EXPECT_EQ(picture.size(), c.size) << c.ratio;
    EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
  }
  // No companion: the 1x file at its own ratio, which the control enlarges.
  ASSERT_TRUE(QFile::remove(companion));
  const QImage fallback = LoadPictureAt(plain, 2.0);
  EXPECT_EQ(fallback.size(), QSize(85, 85));
  EXPECT_EQ(fallback.devicePixelRatio(), 1.0);
}

}  // namespace
}  // namespace sq::test
