// A quick double-click is one click: its second press never acts as a second
// click, on the board nor on the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "core/board.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

using sq::test::PrintTo;

class DoubleClick : public ::testing::Test {
 protected:
  void DoubleClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    program.MoveTo(at);
    QTest::mouseDClick(program->windowHandle(), button, {}, at);
  }
  Game& game() { return program->game; }

  Program program;
};

TEST_F(DoubleClick, OnABoxDrawsOneLineThatUndoTakesBack) {
  program.NewGame(0);
  program.SoundsReportedAsErrors();
  program.TurnCursorTo(4, 4, SideLeft);
  DoubleClickAt(Program::BoxCentre(4, 4));

  EXPECT_TRUE(HasSide(game().Board, 4, 4, SideLeft));
  EXPECT_EQ(LinesDrawn(game().Board), LinesDrawn(StartingFrame()) + 2) << "the line and the answer";
  EXPECT_EQ(game().MoveError, 0);
  EXPECT_EQ(game().UndoBoard, StartingFrame());
  EXPECT_FALSE(program.SoundsAsked().contains("errorwav.wav")) << "no error buzz";

  program->SoundOn = 0;
  program.LeftClick(program.Centre(program->imgUndo));
  EXPECT_EQ(game().Board, StartingFrame());
}

// Click, Space, click on the same spot, as quick as a double-click: the key
// in between ends the double-click, so the second click draws the side the
// Space turned the arrow to.
TEST_F(DoubleClick, AKeyBetweenTwoQuickClicksMakesTheSecondAClickOfItsOwn) {
  program.NewGame(0);
  program.TurnCursorTo(4, 4, SideLeft);
  const QPoint at = Program::BoxCentre(4, 4);
  program.MoveTo(at);
  QWindow* window = program->windowHandle();
  // Presses and releases a millisecond apart, as QTest::mouseDClick sends
  // them, but with a key between the two clicks.
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), held, Qt::LeftButton, type, {},
                        ++QTest::lastMouseTimestamp);
    qApp->processEvents();
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  QTest::keyClick(&program.form(), Qt::Key_Space);
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;

  EXPECT_TRUE(HasSide(game().Board, 4, 4, SideLeft));
  EXPECT_TRUE(HasSide(game().Board, 4, 4, SideTop));
  EXPECT_EQ(LinesDrawn(game().Board), LinesDrawn(StartingFrame()) + 4) << "two lines and two answers";
  EXPECT_EQ(game().MoveError, 0);
}

TEST_F(DoubleClick, TwoQuickRightPressesStillTurnTheArrowTwice) {
  DoubleClickAt(Program::BoxCentre(2, 2), Qt::RightButton);
  EXPECT_EQ(program->CellImages[BoardIndex(2, 2)]->cursorNumber(), 6) << "left, up, right";
}

TEST_F(DoubleClick, OnHelpShowsThePictureAndLeavesItUp) {
  program.NewGame(0);
  ASSERT_EQ(game().HelpShown, 0);
  DoubleClickAt(program.Centre(program->imgHelp));
  EXPECT_EQ(game().HelpShown, 1);
  EXPECT_TRUE(program->imgMain->hasImage());
}

// The first click opens a dialog and it is answered; the second press must
// not open it again.
struct DialogButtonCase {
  const char* what;
  TGlintImage* TForm1::*button;
  QStringList shown;
};

class DoubleClickOpening : public DoubleClick,
                           public ::testing::WithParamInterface<DialogButtonCase> {};

TEST_P(DoubleClickOpening, OpensItsDialogOnce) {
  program.dialogs().Push(DialogScript::PressEscape());
  DoubleClickAt(program.Centre(program.form().*GetParam().button));
  EXPECT_EQ(program.dialogs().log, GetParam().shown);
  EXPECT_TRUE(program->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    DoubleClick, DoubleClickOpening,
    ::testing::Values(DialogButtonCase{"new game", &TForm1::imgNew, {"Q:newgame"}},
                      DialogButtonCase{"exit", &TForm1::imgExit, {"Q:exitgame"}},
                      DialogButtonCase{"top ten", &TForm1::imgTop10, {"TForm3"}}),
    CaseName());

}  // namespace
}  // namespace sq::test
