// The expert thinks on a worker thread: the window paints and its buttons
// light up under the pointer meanwhile, while the player's clicks and keys,
// a screen reader's presses, and a close, wait until the answer is drawn.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/window/main.h"
#include "ui/window/off_thread_work.h"

namespace sq::test {
namespace {

// Counts the paints of one control.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* control) { control->installEventFilter(this); }
  std::atomic<int> paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST(OffThreadWork, TheWindowPaintsWhileTheWorkRuns) {
  Program program;
  PaintWatch watch(program->imgNew);
  const int before = watch.paints;
  QTimer::singleShot(0, program.operator->(), [&] { program->imgNew->update(); });
  bool paintedMeanwhile = false;
  // The work ends once the control has been painted again (or, if the
  // window never paints meanwhile, after a long while).
  RunOffThread([&] {
    for (int i = 0; i < 20000 && watch.paints == before; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    paintedMeanwhile = watch.paints > before;
  });
  EXPECT_TRUE(paintedMeanwhile);

  EXPECT_THROW(RunOffThread([] { throw std::runtime_error("failed on the worker"); }),
               std::runtime_error);
}

class ExpertThinking : public ::testing::Test {
 protected:
  void SetUp() override {
    program.NewGame(0);
    program->game.ExpertOn = 1;
    program->game.SetExpertSeed(7);
    // Positions alone bound the search: slow enough for the window to do
    // several things while it runs, the same answer on every machine.
    program->game.SetExpertNodeLimit(kSlowSearch);
  }

  // The top of box (4, 4), with `meanwhile` run as soon as the
  // window turns to its events while the expert thinks.
  void DrawWhileThinking(const std::function<void()>& meanwhile) {
    program.TurnCursorTo(4, 4, SideTop);
    program.dialogs().log.clear();
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!program->thinking().Thinking()) return;
      watch.stop();
      thinkingSeen = true;
      linesWhileThinking = LinesDrawn(program->game.Board);
      meanwhile();
    });
    watch.start();
    program.LeftClick(Program::BoxCentre(4, 4));
  }

  static constexpr std::uint64_t kSlowSearch = 60000;
  Program program;
  bool thinkingSeen = false;
  int linesWhileThinking = -1;
};

TEST_F(ExpertThinking, HoverFacesChangeAndInputWaitsForTheAnswer) {
  const int start = LinesDrawn(program->game.Board);
  QImage faceWhileThinking;
  int linesAtQuestion = -1;
  program.dialogs().Push([&](QDialog* question) {
    linesAtQuestion = LinesDrawn(program->game.Board);
    DialogScript::PressEscape()(question);  // no new game
  });
  DrawWhileThinking([&] {
    program.MoveTo(program.Centre(program->imgNew));
    faceWhileThinking = program->imgNew->image();
    // A key for a new game and a line on another box: both wait.
    QTest::keyClick(program->imgNew, Qt::Key_N);
    program.LeftClick(Program::BoxCentre(6, 6));
  });
  EXPECT_TRUE(thinkingSeen);
  EXPECT_EQ(linesWhileThinking, start + 1) << "the player's line shows, the answer is not drawn yet";
  EXPECT_TRUE(faceWhileThinking == LoadJpeg(QStringLiteral(":/main/new_over.jpg")))
      << "the hover face shows while the expert thinks";

  // Then the key and the line, in their order, once the answer is drawn.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program.dialogs().log.isEmpty(); }));
  EXPECT_EQ(linesAtQuestion, start + 2) << "the question comes after the answer";
  ASSERT_TRUE(QTest::qWaitFor([&] { return LinesDrawn(program->game.Board) == start + 4; }))
      << LinesDrawn(program->game.Board);
  EXPECT_TRUE(HasSide(program->game.Board, 6, 6, SideTop));
  EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join("\n").toStdString();
}

// A screen reader's press on a control, as the platform's bridge makes it,
// handed to the window's events.
void ReaderPress(QWidget* control) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(reader, nullptr);
  ASSERT_NE(reader->actionInterface(), nullptr);
  reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
}

// Undo pressed by a reader while the expert thought took the player's line
// back at once, and the answer worked out before the undo was then drawn:
// the computer had a free line.
TEST_F(ExpertThinking, AReadersPressWaitsForTheAnswerInOrderWithTheClicks) {
  const int start = LinesDrawn(program->game.Board);
  DrawWhileThinking([&] {
    ReaderPress(program->imgUndo);
    program.LeftClick(Program::BoxCentre(6, 6));
  });
  EXPECT_TRUE(thinkingSeen);
  EXPECT_EQ(linesWhileThinking, start + 1);

  // The answer, the undo of both lines, then the click's line and its answer.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return HasSide(program->game.Board, 6, 6, SideTop) && !program->thinking().Thinking();
  }));
  EXPECT_FALSE(HasSide(program->game.Board, 4, 4, SideTop)) << "taken back";
  EXPECT_EQ(LinesDrawn(program->game.Board), start + 2) << "no line of the computer's left from the undone move";
  EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join("\n").toStdString();
}

// Writes down, when the coach's note appears, how many lines the board has
// and whether the expert is still thinking.
class NoteWatch : public QObject {
 public:
  NoteWatch(Program& program, QStringList& log) : program_(program), log_(log) {
    const_cast<QLabel*>(program->coach().Note())->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      log_ << QStringLiteral("hint at %1 lines%2")
                  .arg(LinesDrawn(program_->game.Board))
                  .arg(program_->thinking().Thinking() ? " while thinking" : "");
    }
    return false;
  }

 private:
  Program& program_;
  QStringList& log_;
};

// A hint pressed by a reader while the expert thought searched beside the
// expert on its one table (or after it, on the window's thread, for the
// position without the answer) and was shown before the answer.
TEST_F(ExpertThinking, AReadersHintSearchesOnlyOnceTheAnswerIsDrawn) {
  const int start = LinesDrawn(program->game.Board);
  QStringList log;
  NoteWatch watch(program, log);
  QObject::connect(program->imgUndo, &Picture::clicked, [&] {
    log << QStringLiteral("undo, then %1 lines").arg(LinesDrawn(program->game.Board));
  });
  DrawWhileThinking([&] {
    ReaderPress(program->coach().Bulb());
    ReaderPress(program->imgUndo);
    log << QStringLiteral("pressed");
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 3; })) << log.join(", ").toStdString();
  EXPECT_EQ(log, (QStringList{"pressed", QStringLiteral("hint at %1 lines").arg(start + 2),
                              QStringLiteral("undo, then %1 lines").arg(start)}));
  EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join("\n").toStdString();
}

TEST_F(ExpertThinking, ACloseWaitsForTheAnswer) {
  const int start = LinesDrawn(program->game.Board);
  bool closedAtOnce = true;
  DrawWhileThinking([&] { closedAtOnce = program->close(); });
  EXPECT_TRUE(thinkingSeen);
  EXPECT_FALSE(closedAtOnce);
  EXPECT_EQ(LinesDrawn(program->game.Board), start + 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !program->isVisible(); }));
  EXPECT_EQ(program->CellImages[0], nullptr) << "closed as usual";
  EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join("\n").toStdString();
}

}  // namespace
}  // namespace sq::test
