// A quick double-click is one click: its second press never acts as a second
// click, on the board nor on the buttons.
#include <gtest/gtest.h>

#include <QTest>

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
