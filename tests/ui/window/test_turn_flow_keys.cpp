// Playing from the keyboard: the arrows move the box cursor, Space turns the
// direction, Enter draws. Every play is made once with the mouse and once
// with the keys, in fresh windows, and must end the same way.
#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <functional>
#include <vector>

#include "persist/data_paths.h"
#include "tests/ui/support/test_turn_flow_marks_support.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

using sq::test::PrintTo;

constexpr int kCursorOf[] = {0, 5, 7, 6, 8};  // by side code
const QPoint kOffBoard(470, 20);              // over the title bar, no control

// One thing the player does: turn the direction `turns` times on box (x, y),
// or (turns < 0) draw `side` of box (x, y).
struct Step {
  int x, y, side, turns;
};
Step Draw(int x, int y, int side) { return {x, y, side, -1}; }
Step Turn(int x, int y, int turns) { return {x, y, 0, turns}; }

// Plays the steps by keys, keeping track of where the box cursor is.
class KeyPlayer {
 public:
  explicit KeyPlayer(Program& program) : p_(program) {
    // The pointer off the board: the first key shows the cursor on the
    // centre box.
    p_.MoveTo(kOffBoard);
    Press(Qt::Key_Left);
  }

  void Play(const Step& step) {
    GoTo(step.x, step.y);
    if (step.turns >= 0) {
      for (int i = 0; i < step.turns; ++i) Press(Qt::Key_Space);
      return;
    }
    for (int i = 0; i < 4 && p_->CellImages[0]->cursorNumber() != kCursorOf[step.side]; ++i) {
      Press(Qt::Key_Space);
    }
    Press(Qt::Key_Return);
  }

  void Press(Qt::Key key) { QTest::keyClick(&p_.form(), key); }

 private:
  void GoTo(int x, int y) {
    for (; x_ < x; ++x_) Press(Qt::Key_Right);
    for (; x_ > x; --x_) Press(Qt::Key_Left);
    for (; y_ < y; ++y_) Press(Qt::Key_Down);
    for (; y_ > y; --y_) Press(Qt::Key_Up);
  }

  Program& p_;
  int x_ = kSize / 2, y_ = kSize / 2;
};

// What the player is left with.
struct Outcome {
  BoardBytes board, undoBoard;
  Byte moveError, humanAgain, boxTaken, netTurn;
  int cursor;
  bool undoEnabled;
  QString myScore, hisScore;
  QStringList errors, dialogs;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
  *out << BoardText(o.board) << "moveError " << int(o.moveError) << " humanAgain "
       << int(o.humanAgain) << " boxTaken " << int(o.boxTaken) << " netTurn " << int(o.netTurn)
       << " cursor " << o.cursor << " undo " << o.undoEnabled << " scores "
       << o.myScore.toStdString() << "/" << o.hisScore.toStdString() << " errors "
       << o.errors.join(" | ").toStdString() << " dialogs " << o.dialogs.join(" ").toStdString();
}

struct KeyCase {
  const char* what;
  std::function<void(Program&)> setUp;
  std::vector<Step> steps;
  QStringList sounds;  // what the steps play
};

Outcome Play(const KeyCase& c, bool byKeys) {
  Program p;
  p.FixDraws(0);
  c.setUp(p);
  p.SoundsReportedAsErrors();
  p.errors.clear();
  p.dialogs().log.clear();
  if (byKeys) {
    KeyPlayer keys(p);
    for (const Step& step : c.steps) keys.Play(step);
  } else {
    for (const Step& step : c.steps) {
      if (step.turns < 0) {
        p.Draw(step.x, step.y, step.side);
      } else {
        for (int i = 0; i < step.turns; ++i) p.RightClick(Program::BoxCentre(step.x, step.y));
      }
    }
  }
  const Game& g = p->game;
  return {g.Board,        g.UndoBoard,
          g.MoveError,    g.HumanAgain,
          g.BoxTaken,     g.NetTurn,
          p->CellImages[0]->cursorNumber(), p->imgUndo->isEnabled(),
          p->lblMyScore->text(), p->lblHisScore->text(),
          p.errors,       p.dialogs().log};
}

class KeysLikeMouse : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeysLikeMouse, SameBoardFlagsAndSounds) {
  const KeyCase& c = GetParam();
  const Outcome mouse = Play(c, false);
  ASSERT_FALSE(HasFailure());
  QStringList sounds;
  for (const QString& error : mouse.errors) {
    if (error.contains(".wav")) sounds << error.mid(error.lastIndexOf('/') + 1).section(".wav", 0, 0) + ".wav";
  }
  ASSERT_EQ(sounds, c.sounds) << "the mouse play itself went wrong";
  const Outcome keys = Play(c, true);
  EXPECT_EQ(keys, mouse);
}

void NewGame(Program& p) { p.NewGame(0); }

void NetworkGame(Program& p, Byte netTurn) {
  p.NewGame(0);
  p->game.NetworkGame = 1;
  p->game.IWillConnect = 1;
  p->game.NetTurn = netTurn;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysLikeMouse,
    ::testing::Values(
        KeyCase{"before any game", [](Program&) {}, {Draw(4, 4, SideTop)}, {}},
        KeyCase{"a free side and the computers answer", NewGame, {Draw(6, 2, SideRight)},
                {"standard.wav"}},
        KeyCase{"lines across the board", NewGame,
                {Draw(1, 1, SideTop), Draw(7, 6, SideBottom), Draw(0, 8, SideRight)},
                {"standard.wav", "standard.wav", "standard.wav"}},
        KeyCase{"a drawn side is refused", NewGame, {Draw(0, 0, SideLeft)}, {"errorwav.wav"}},
        KeyCase{"a box taken gets no answer",
                [](Program& p) {
                  p.NewGame(0);
                  for (int side : {SideLeft, SideTop, SideRight}) p->game.SetSostojbaNaPole(3, 3, side, 2);
                },
                {Draw(3, 3, SideBottom)},
                {"standard.wav"}},
        KeyCase{"turns only", NewGame, {Turn(2, 7, 3), Turn(5, 1, 2)}, {}},
        KeyCase{"out of turn in a network game", [](Program& p) { NetworkGame(p, 0); },
                {Draw(4, 4, SideLeft)}, {"errorwav.wav"}},
        KeyCase{"on turn in a network game", [](Program& p) { NetworkGame(p, 1); },
                {Draw(4, 4, SideLeft)}, {"standard.wav"}},
        KeyCase{"the help picture covers the board",
                [](Program& p) {
                  p.NewGame(0);
                  p.LeftClick(p.Centre(p->imgHelp));
                },
                {Turn(4, 4, 1), Draw(4, 4, SideLeft)},
                {}}),
    CaseName());

class BoxCursor : public ::testing::Test {
 protected:
  Program program;
  void Press(Qt::Key key) { QTest::keyClick(&program.form(), key); }
  BoardLine Frame() { return FrameOnScreen(program.form()); }
};

TEST_F(BoxCursor, TheFirstKeyShowsItUnderThePointerThenTheArrowsMoveItWithinTheBoard) {
  program.NewGame(0);
  program.MoveTo(Program::BoxCentre(2, 7));
  EXPECT_EQ(Frame().side, 0) << "a frame before any key";
  Press(Qt::Key_Down);
  EXPECT_EQ(Frame(), (BoardLine{2, 7, SideLeft}));
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);  // past the edge
  Press(Qt::Key_Right);
  EXPECT_EQ(Frame(), (BoardLine{3, 8, SideLeft}));
  for (int i = 0; i < 5; ++i) Press(Qt::Key_Left);
  Press(Qt::Key_Up);
  EXPECT_EQ(Frame(), (BoardLine{0, 7, SideLeft}));
}

TEST_F(BoxCursor, ItShowsOnTheCentreBoxWhenThePointerIsOffTheBoard) {
  program.NewGame(0);
  program.MoveTo(kOffBoard);
  Press(Qt::Key_Up);
  EXPECT_EQ(Frame(), (BoardLine{4, 4, SideLeft}));
}

// Before any game the start picture fills the board: the keys draw neither
// the frame nor marks over it. The first game brings the frame.
TEST_F(BoxCursor, NeitherFrameNorMarksCoverTheStartPicture) {
  program.MoveTo(kOffBoard);
  const QImage start = program->grab(QRect(8, 48, 360, 360)).toImage();
  Press(Qt::Key_Up);
  Press(Qt::Key_Left);
  program->LineDrawn(3, 3, SideTop, 2);  // as an opponent's line would be marked
  EXPECT_EQ(program->grab(QRect(8, 48, 360, 360)).toImage(), start);

  program.NewGame(0);
  Press(Qt::Key_Left);
  EXPECT_EQ(Frame(), (BoardLine{2, 4, SideLeft})) << "the cursor kept its place";
}

TEST_F(BoxCursor, ItFollowsThePointerAndShowsTheDirectionOfTheMouseCursor) {
  program.NewGame(0);
  program.MoveTo(kOffBoard);
  Press(Qt::Key_Right);
  program.RightClick(Program::BoxCentre(6, 1));  // the pointer moves it, the click turns
  EXPECT_EQ(Frame(), (BoardLine{6, 1, SideTop}));
  Press(Qt::Key_Space);
  EXPECT_EQ(Frame(), (BoardLine{6, 1, SideRight}));
  EXPECT_EQ(program->CellImages[0]->cursorNumber(), kCursorOf[SideRight]);
}

TEST_F(BoxCursor, AClickAfterAKeyDrawOnAnotherBoxDrawsUnderThePointer) {
  program.NewGame(0);
  program.MoveTo(Program::BoxCentre(1, 1));
  Press(Qt::Key_Right);  // shows the cursor on (1, 1)
  Press(Qt::Key_Right);
  Press(Qt::Key_Return);  // left side of (2, 1)
  ASSERT_TRUE(HasSide(program->game.Board, 2, 1, SideLeft));
  // A click without moving the mouse: the pointer is still on (1, 1).
  QTest::mouseClick(program.form().windowHandle(), Qt::LeftButton, {}, Program::BoxCentre(1, 1));
  EXPECT_EQ(program->game.MoveError, 0);
  EXPECT_TRUE(HasSide(program->game.Board, 1, 1, SideLeft));
}

// With the frame off the keys still play, and each shows it did something:
// the arrows bring the mouse pointer to the box they reach (its cursor shows
// the arrow there), Space turns that arrow, Enter draws.
TEST_F(BoxCursor, WithTheFrameOffTheArrowsMoveTheMousePointerFromBoxToBox) {
  QFile file(OptionsFilePath(QString::fromStdString(program->game.AppPath)));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Options]\nBoxCursor=0\n");
  file.close();
  program->ReadINI();
  program.NewGame(0);
  program.MoveTo(kOffBoard);
  const auto pointerOn = [&](int x, int y) {
    return QCursor::pos() == program->mapToGlobal(Program::BoxCentre(x, y));
  };

  Press(Qt::Key_Left);
  EXPECT_TRUE(pointerOn(4, 4)) << "the first key brings the pointer to the centre box";
  Press(Qt::Key_Right);
  Press(Qt::Key_Down);
  EXPECT_TRUE(pointerOn(5, 5));
  Press(Qt::Key_Space);
  EXPECT_EQ(program->CellImages[0]->cursorNumber(), kCursorOf[SideTop]);
  Press(Qt::Key_Return);
  EXPECT_TRUE(HasSide(program->game.Board, 5, 5, SideTop));
  EXPECT_EQ(Frame().side, 0) << "and no frame all along";

  // The pointer moved by the mouse: the next arrow steps on from its box.
  QCursor::setPos(program->mapToGlobal(Program::BoxCentre(1, 7)));
  Press(Qt::Key_Up);
  EXPECT_TRUE(pointerOn(1, 6));
}

TEST_F(BoxCursor, EnterThatClosesADialogDrawsNothing) {
  // N, yes, Enter in the new-game dialog, and the announcement closed with
  // a held Enter whose repeats reach the main window.
  program.FixDraws(0);
  program.dialogs().Push(DialogScript::PressEnter());
  program.dialogs().Push(DialogScript::PressEnter());
  program.dialogs().Push(DialogScript::PressEnter());
  QTest::keyClick(&program.form(), 'n');
  ASSERT_EQ(program->game.GameStarted, 1);
  const BoardBytes board = program->game.Board;
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
  QCoreApplication::sendEvent(&program.form(), &repeat);
  // Never used, the box cursor first shows itself on an Enter.
  QTest::keyClick(&program.form(), Qt::Key_Return);
  EXPECT_EQ(program->game.Board, board);
  EXPECT_EQ(program->game.UndoBoard, BoardBytes{});
}

}  // namespace
}  // namespace sq::test
