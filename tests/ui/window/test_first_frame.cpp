// The window's first frame at the screen's scale (run at scale 1 and at
// QT_SCALE_FACTOR=2 on the X display): each picture on screen is read once,
// from the art of the screen's ratio (never a 1x file that has a companion
// at scale 2), and drawn from it; what is not on screen (the hidden marks,
// the hover faces) is not read before it is shown; the start picture and
// the title are not held decoded; the labels' fonts, set at the first paint,
// are the ones the layout names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QStringList>
#include <QTest>

#include "tests/ui/support/sharp_art.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/platform/picture_by_ratio.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

// The picture files read while it lives, in order.
class ReadLog {
 public:
  ReadLog() {
    WatchPictureReads([this](const QString& path) { reads << path; });
  }
  ~ReadLog() { WatchPictureReads({}); }
  ReadLog(const ReadLog&) = delete;
  ReadLog& operator=(const ReadLog&) = delete;

  QStringList reads;
};

QString MainPicture(const char* name) { return QStringLiteral(":/main/%1.jpg").arg(QLatin1String(name)); }

// The window's own pictures on screen at the start.
constexpr const char* kOnScreen[] = {"gore", "title", "start", "new",   "help",     "top10",
                                     "undo", "exit",  "load",  "save",  "close",    "minimize",
                                     "idea", "dole",  "levo",  "desno"};

TEST(FirstFrame, ReadsEachPictureOnScreenOnceFromTheArtOfTheScreensRatio) {
  ReadLog log;
  Program program;
  const bool sharp = program->devicePixelRatioF() > 1.0;
  const auto artOf = [sharp](const QString& plain) { return sharp ? CompanionPath(plain, 2) : plain; };

  for (const char* name : kOnScreen) EXPECT_EQ(log.reads.count(artOf(MainPicture(name))), 1) << name;
  for (const QString& path : log.reads) {
    EXPECT_EQ(log.reads.count(path), 1) << "read more than once: " << path.toStdString();
    if (sharp) {
      EXPECT_TRUE(path.contains("@2x") || !QFile::exists(CompanionPath(path, 2)))
          << "the 1x file of a picture with a companion: " << path.toStdString();
    } else {
      EXPECT_FALSE(path.contains("@2x")) << path.toStdString();
    }
  }
  // Not on screen: the players' marks and the buttons' hover faces.
  for (const char* name : {"my_mark", "his_mark", "new_over", "exit_over", "close_over"}) {
    EXPECT_FALSE(log.reads.contains(MainPicture(name)) ||
                 log.reads.contains(CompanionPath(MainPicture(name), 2)))
        << name;
  }

  // A hover face is read at the first hover, once. (The pointer's enter and
  // leave are sent to the button itself: other windows on the test display
  // must not take them away.)
  log.reads.clear();
  TGlintImage* button = program->imgNew;
  const QPointF inside(button->rect().center());
  for (int hover = 0; hover < 2; ++hover) {
    QEnterEvent enter(inside, button->mapTo(button->window(), inside), button->mapToGlobal(inside));
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(button->isOver()) << "hover " << hover;
    EXPECT_EQ(button->image(), button->PictureOut()) << "hover " << hover;
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->isOver()) << "hover " << hover;
  }
  EXPECT_EQ(log.reads, QStringList{artOf(MainPicture("new_over"))});

  // The pointer over the start picture, and the keys that move the board's
  // cursor, paint nothing of it again: it is not decoded a second time.
  log.reads.clear();
  for (const QPoint box : {Program::BoxCentre(0, 0), Program::BoxCentre(4, 4), Program::BoxCentre(8, 2)}) {
    program.MoveTo(box);
    QApplication::processEvents();
  }
  for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
    QTest::keyClick(program.operator->(), key);
    QApplication::processEvents();
  }
  EXPECT_FALSE(log.reads.contains(artOf(MainPicture("start")))) << log.reads.join(' ').toStdString();
}

TEST(FirstFrame, IsDrawnFromTheSharpArtWithTheLayoutsFonts) {
  Program program;
  // The start picture, the largest, and the title are drawn from their
  // bytes and not held.
  EXPECT_FALSE(program->imgMain->holdsPixels());
  EXPECT_FALSE(program->Image2->holdsPixels());
  if (program->devicePixelRatioF() > 1.0) {
    ExpectDrawnFrom2x(program->imgMain, MainPicture("start"));
    ExpectDrawnFrom2x(program->Image2, MainPicture("title"));
    ExpectDrawnFrom2x(program->imgExit, MainPicture("exit"));
    ExpectDrawnFrom2x(program->imgUndo, MainPicture("undo"));
  }
  // The version label in the first installed family of its list (an
  // unresolved list would give fontconfig's choice for the missing first one).
  QString first;
  for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Nimbus Sans",
                             "DejaVu Sans"}) {
    if (QFontDatabase::hasFamily(family)) {
      first = QString::fromLatin1(family);
      break;
    }
  }
  if (!first.isEmpty()) {
    EXPECT_EQ(QFontInfo(program->Label1->font()).family(), first);
  }
  EXPECT_TRUE(program->Label1->font().bold());
  // The hidden score labels have their font; they are sized when shown.
  for (QLabel* score : {program->lblMyScore, program->lblHisScore}) {
    EXPECT_TRUE(score->isHidden());
    EXPECT_EQ(score->font().pixelSize(), TForm1::kScoreFontPixels);
  }
}

TEST(FirstFrame, ScoreLabelsShowTheirWholeTextInTheirFontWhenAGameShows) {
  Program program;
  program.NewGame(0);
  for (QLabel* score : {program->lblMyScore, program->lblHisScore}) {
    ASSERT_TRUE(score->isVisible());
    EXPECT_EQ(score->font().pixelSize(), TForm1::kScoreFontPixels);
    EXPECT_EQ(score->size(), score->sizeHint()) << score->text().toStdString();
    EXPECT_GE(score->width(), score->fontMetrics().horizontalAdvance(score->text()))
        << score->text().toStdString();
  }
}

}  // namespace
}  // namespace sq::test
