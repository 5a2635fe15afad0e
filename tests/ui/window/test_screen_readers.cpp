// What a screen reader gets from the main window, through Qt's accessibility
// interfaces, which the platform's bridge reads: buttons to press, switches
// with their state, the scores with their numbers, and the box cursor as the
// keys move it, so that the board can be played without seeing it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <vector>

#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/widgets/board_overlay.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

QAccessibleInterface* Reader(QObject* object) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(reader, nullptr) << object->metaObject()->className();
  return reader;
}

QString NameOf(QObject* object) { return Reader(object)->text(QAccessible::Name); }

TEST(ScreenReader, PictureButtonsArePushButtonsAReaderCanPress) {
  Program program;
  TForm1& f = program.form();
  const std::vector<std::pair<QWidget*, QString>> buttons = {
      {f.imgNew, "New game"}, {f.imgUndo, "Undo"},   {f.imgLoad, "Load game"},
      {f.imgSave, "Save game"}, {f.imgTop10, "Top ten"}, {f.imgHelp, "Help"},
      {f.imgExit, "Exit"},    {f.imgClose, "Close"}, {f.imgMinimize, "Minimize"},
      {f.coach().Bulb(), "Hint"}};
  for (const auto& [button, name] : buttons) {
    SCOPED_TRACE(name.toStdString());
    QAccessibleInterface* reader = Reader(button);
    EXPECT_EQ(reader->text(QAccessible::Name), name);
    EXPECT_EQ(reader->role(), QAccessible::Button);
    ASSERT_NE(reader->actionInterface(), nullptr);
    const bool enabled = button != f.imgUndo;  // nothing to undo yet
    EXPECT_EQ(reader->state().disabled, !enabled);
    EXPECT_EQ(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
              enabled);
  }

  // Pressed by the reader, a button does what a click does, once the
  // window turns to its events: the reader's call has returned by then.
  Reader(f.imgTop10)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(program.dialogs().log.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(program.dialogs().log, QStringList{"TForm3"});
  program.dialogs().Push(DialogScript::PressEscape());
  Reader(f.imgNew)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(program.dialogs().log, (QStringList{"TForm3", "Q:newgame"}));
}

TEST(ScreenReader, SwitchesAreCheckBoxesWithTheirState) {
  Program program;
  TForm1& f = program.form();
  const struct {
    Picture* control;
    const char* name;
    Byte TForm1::*on;
  } switches[] = {{f.imgHint, "Hints", &TForm1::HintsOn}, {f.imgSound, "Sounds", &TForm1::SoundOn}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.name);
    QAccessibleInterface* reader = Reader(s.control);
    EXPECT_EQ(reader->text(QAccessible::Name), s.name);
    EXPECT_EQ(reader->role(), QAccessible::CheckBox);
    EXPECT_TRUE(reader->state().checkable);
    const bool was = f.*s.on != 0;
    EXPECT_EQ(bool(reader->state().checked), was);
    ASSERT_NE(reader->actionInterface(), nullptr);
    ASSERT_TRUE(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

    // Switched by the mouse, then by the reader: the state follows.
    program.LeftClick(program.Centre(s.control));
    EXPECT_EQ(bool(reader->state().checked), !was);
    reader->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.*s.on != 0, was);
    EXPECT_EQ(bool(reader->state().checked), was);
  }
}

TEST(ScreenReader, EachScoreIsReadWithItsNumber) {
  Program program;
  program.NewGame(0);
  TForm1& f = program.form();
  EXPECT_EQ(NameOf(f.lblMyScore), "Your score: 0");
  EXPECT_EQ(NameOf(f.lblHisScore), "Opponent's score: 0");
  EXPECT_EQ(Reader(f.lblMyScore)->role(), QAccessible::StaticText);

  // Three sides of (3, 3) drawn: the fourth takes it.
  for (int side : {SideLeft, SideTop, SideRight}) program->game.SetSostojbaNaPole(3, 3, side, 2);
  program.Draw(3, 3, SideBottom);
  EXPECT_EQ(NameOf(f.lblMyScore), "Your score: 100");
  EXPECT_EQ(NameOf(f.lblHisScore), "Opponent's score: 0");
}

// The box cursor: which box, its drawn sides and where the arrow points, told
// at every key that moves it, turns the arrow or draws.
TEST(ScreenReader, TheBoxCursorIsAnnouncedAsTheKeysMoveIt) {
  Program program;
  program.FixDraws(0);
  program.NewGame(0);
  auto* board = program->findChild<BoardOverlay*>();
  ASSERT_NE(board, nullptr);
  const auto press = [&](Qt::Key key) { QTest::keyClick(&program.form(), key); };

  program.MoveTo({470, 20});  // off the board: the first key shows the centre box
  press(Qt::Key_Left);
  EXPECT_EQ(NameOf(board), "Column 5, row 5: no side drawn, arrow left");
  EXPECT_EQ(program->focusWidget(), board) << "readers follow the focus";

  const struct {
    Qt::Key key;
    const char* heard;
  } steps[] = {
      {Qt::Key_Left, "Column 4, row 5: no side drawn, arrow left"},
      {Qt::Key_Up, "Column 4, row 4: no side drawn, arrow left"},
      {Qt::Key_Space, "Column 4, row 4: no side drawn, arrow up"},
      {Qt::Key_Space, "Column 4, row 4: no side drawn, arrow right"},
      {Qt::Key_Return, "Column 4, row 4: right drawn, arrow right"},
  };
  for (const auto& step : steps) {
    press(step.key);
    EXPECT_EQ(NameOf(board), step.heard);
  }

  // Along the top row: the frame's side, and boxes already taken.
  program->game.Board[BoardIndex(2, 0)] = kHumanMark;
  program->game.Board[BoardIndex(1, 0)] = kOpponentMark;
  for (int i = 0; i < 4; ++i) press(Qt::Key_Up);  // the last one stays at the edge
  EXPECT_EQ(NameOf(board), "Column 4, row 1: top drawn, arrow right");
  press(Qt::Key_Left);
  EXPECT_EQ(NameOf(board), "Column 3, row 1: your box, arrow right");
  press(Qt::Key_Left);
  EXPECT_EQ(NameOf(board), "Column 2, row 1: opponent's box, arrow right");
  press(Qt::Key_Left);
  EXPECT_EQ(NameOf(board), "Column 1, row 1: left and top drawn, arrow right");
}

}  // namespace
}  // namespace sq::test
