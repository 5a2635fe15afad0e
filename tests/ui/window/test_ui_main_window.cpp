// The main window through its widgets: start-up, help picture, keys, moving,
// closing.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "core/board.h"
#include "tests/ui/support/ui_fixture.h"
#include "ui/dialogs/dialog.h"
#include "ui/platform/guarded.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/widgets/screen_cursors.h"

namespace sq::uitest {
namespace {

using MainWindowTest = MainWindowFixture;

// Drives the main form through simulated keys and mouse clicks and checks widgets, game state and
// files afterwards. Start brings the window up; EnterGameState then puts it in the state of a
// running game, with the help picture away, for tests that need one. Two recorders make the
// results visible: dialogs logs each dialog that opens and answers it, and errors collects the
// reported messages. Several tests remove a picture or the sounds on purpose, so that a message,
// or its absence, shows how far a handler got.
QImage Resource(const char* path) { return sq::LoadJpeg(QString::fromLatin1(path)); }

TEST_F(MainWindowTest, StartsWithTheStartPictureAFrameOnTheBoardAndNoGame) {
  Start();
  TForm1& w = *form;
  EXPECT_EQ(w.size(), QSize(575, 456));
  // Equal minimum and maximum sizes mean that the window cannot be resized.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w.windowTitle(), "Squarrel");
  EXPECT_FALSE(w.windowIcon().isNull());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(w.geometry().center(), screen.center()) << "centred";

  EXPECT_EQ(w.game.GameStarted, 0);
  EXPECT_EQ(w.game.HelpShown, 1);
  EXPECT_EQ(w.game.Board, sq::StartingFrame());
  EXPECT_EQ(w.game.AppPath, Bin().toStdString());
  EXPECT_EQ(w.imgMain->image(), Resource(":/main/start.jpg"));
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::black));

  // The cells tile the board exactly and show nothing yet.
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const Picture* cell = w.CellImages[sq::BoardIndex(x, y)];
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->geometry(), QRect(8 + 40 * x, 48 + 40 * y, 40, 40));
      // Tag counts along the rows, while the index into CellImages counts down the columns. Box
      // (3, 5) has Tag 3 + 9 * 5 = 48 but lies at index 9 * 3 + 5 = 32, so the two numbers must
      // not be swapped.
      EXPECT_EQ(cell->Tag, x + 9 * y);
      EXPECT_EQ(cell->cursorNumber(), sq::crLevo);
      EXPECT_FALSE(cell->hasImage());
    }
  }
  EXPECT_EQ(w.CellImages[32]->Tag, 48) << "box (3, 5)";
  // QRect::right() and bottom() give the last pixel inside, hence the + 1. Nine cells of 40 from
  // the offsets 8 and 48 end at 368 and 408.
  EXPECT_EQ(w.CellImages[80]->geometry().right() + 1, 368);
  EXPECT_EQ(w.CellImages[80]->geometry().bottom() + 1, 408);
  // The start picture shows through the empty cells.
  EXPECT_EQ(w.childAt(188, 228), w.CellImages[sq::BoardIndex(4, 4)]);

  EXPECT_FALSE(w.imgUndo->isEnabled());
  for (QWidget* hidden : {static_cast<QWidget*>(w.lblMyScore), static_cast<QWidget*>(w.lblHisScore),
                          static_cast<QWidget*>(w.imgMyImage), static_cast<QWidget*>(w.imgHisImage),
                          static_cast<QWidget*>(w.Label3)}) {
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  }
  EXPECT_EQ(w.lblMyScore->text(), "0");
  EXPECT_EQ(w.lblHisScore->text(), "0000");
  EXPECT_EQ(w.Label3->text(), "Label3");
  EXPECT_EQ(w.Label1->text(), "v1.0");
  EXPECT_FALSE(w.Timer1.isActive());
  EXPECT_EQ(w.Timer1.interval(), 1000);

  // The casts give the braced list a single element type; imgHint and imgSound are declared as
  // Picture pointers and need none.
  for (Picture* button : {static_cast<Picture*>(w.imgNew), static_cast<Picture*>(w.imgHelp),
                          static_cast<Picture*>(w.imgTop10), static_cast<Picture*>(w.imgExit),
                          static_cast<Picture*>(w.imgUndo), static_cast<Picture*>(w.imgLoad),
                          static_cast<Picture*>(w.imgSave), static_cast<Picture*>(w.imgClose),
                          static_cast<Picture*>(w.imgMinimize), w.imgHint, w.imgSound}) {
    EXPECT_EQ(button->cursorNumber(), sq::crShowCursor);
    // Qt reports BitmapCursor for a cursor made from a picture, so this shows that the program's
    // own cursor was really set and not just its number.
    EXPECT_EQ(button->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(button->image().isNull());
  }
  EXPECT_EQ(w.imgMain->cursorNumber(), 0);
  EXPECT_EQ(w.imgMain->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(w.CellImages[0]->cursor().hotSpot(), QPoint(0, 16));

  // No sq.ini: hints on, sounds off.
  EXPECT_EQ(w.HintsOn, 1);
  EXPECT_EQ(w.SoundOn, 0);
  EXPECT_EQ(w.imgHint->image(), DataPicture(w, "hintson"));
  EXPECT_EQ(w.imgSound->image(), DataPicture(w, "soundoff"));
  EXPECT_EQ(w.imgNew->toolTip(), "Click here to start a new game");
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
}

TEST_F(MainWindowTest, StartUpRunsOnceNotAgainWhenShownAgain) {
  Start();
  EnterGameState();
  // A second start-up would put the starting frame back over this 7, clear GameStarted and show
  // the help picture again; the checks below look for all three.
  form->game.Board[40] = 7;
  form->hide();
  form->show();
  form->showMinimized();
  form->showNormal();
  // Gives work queued by the show and state changes time to run before the checks.
  Spin(50);
  EXPECT_EQ(form->game.GameStarted, 1);
  EXPECT_EQ(form->game.HelpShown, 0);
  EXPECT_EQ(form->game.Board[40], 7);
}

TEST_F(MainWindowTest, HelpBeforeAnyGameLeavesTheStartPicture) {
  Start();
  QTest::keyClick(form.get(), 'h');
  QTest::mouseClick(form->imgHelp, Qt::LeftButton, {}, {40, 40});
  EXPECT_EQ(form->game.HelpShown, 1);
  EXPECT_EQ(form->imgMain->image(), Resource(":/main/start.jpg"));
  // The point (100, 100) lies in box (2, 1): (100 - 8) / 40 rounds down to 2 and (100 - 48) / 40
  // to 1. Finding the cell there means that the picture still lies behind the board.
  EXPECT_EQ(form->childAt(100, 100), form->CellImages[sq::BoardIndex(2, 1)]);
}

TEST_F(MainWindowTest, HelpTogglesOverARunningGameAndLeavesTheBoard) {
  Start();
  EnterGameState();
  const auto board = form->game.Board;
  const QImage help = DataPicture(*form, "help");

  for (char key : {'H', 'h'}) {
    SCOPED_TRACE(key);
    QTest::keyClick(form.get(), key);
    EXPECT_EQ(form->game.HelpShown, 1);
    EXPECT_EQ(form->imgMain->image(), help);
    EXPECT_EQ(form->childAt(100, 100), form->imgMain) << "covers the cells";

    QTest::mouseClick(form->imgHelp, Qt::LeftButton, {}, {40, 40});
    EXPECT_EQ(form->game.HelpShown, 0);
    // During a game, leaving help empties imgMain instead of bringing the start picture back, and
    // the cells are on top again.
    EXPECT_FALSE(form->imgMain->hasImage());
    EXPECT_EQ(form->childAt(100, 100), form->CellImages[sq::BoardIndex(2, 1)]);
  }
  EXPECT_EQ(form->game.Board, board);
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
}

TEST_F(MainWindowTest, MissingHelpPictureIsReportedAndNothingChanges) {
  Start();
  EnterGameState();
  const QString help = HidePicture("help");
  QTest::keyClick(form.get(), 'H');
  // The file is put back before the first ASSERT, which would leave the test on failure, and the
  // second key press below needs it.
  ShowPicture(help);
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains(help)) << errors.joined().toStdString();
  // A failed load must leave the state as it was; with HelpShown already at 1, the next H would
  // close a help picture that never appeared.
  EXPECT_EQ(form->game.HelpShown, 0);
  EXPECT_FALSE(form->imgMain->hasImage());
  // The program goes on.
  QTest::keyClick(form.get(), 'H');
  EXPECT_EQ(form->game.HelpShown, 1);
  EXPECT_EQ(errors.texts.size(), 1);
}

// Each shortcut reaches its handler in both cases, also when the key is sent
// to a control of the window (key preview).
TEST_F(MainWindowTest, ShortcutsInBothCasesOpenTheirDialogs) {
  Start();
  const struct {
    char key;
    const char* seen;
  } cases[] = {
      {'N', "Q:newgame"}, {'L', "open"}, {'S', "save"},     {'T', "TForm3"},
      {'X', "Q:exitgame"},
  };
  for (const auto& c : cases) {
    // Adding the distance between 'A' and 'a' gives the small letter, so 'N' becomes 'n'. The sum
    // is an int, hence the cast.
    for (char key : {c.key, static_cast<char>(c.key - 'A' + 'a')}) {
      SCOPED_TRACE(key);
      dialogs.log.clear();
      QTest::keyClick(form->imgMain, key);
      Spin(20);
      // The log is cleared before each key, so equality also rules out a second dialog opened by
      // the same key.
      EXPECT_EQ(dialogs.log, QStringList{c.seen});
    }
  }
  // No answer was pushed in this test, so the exit question got the answerer's default, Escape,
  // both times.
  EXPECT_TRUE(form->isVisible()) << "Esc said no to leaving";
  dialogs.log.clear();
  for (char key : {'q', 'Z', '1', ' '}) QTest::keyClick(form.get(), key);
  Spin(20);
  EXPECT_TRUE(dialogs.log.isEmpty());
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
}

// With sounds on and no sound files, a handler that runs reports the click
// sound; one that does not run reports nothing.
TEST_F(MainWindowTest, UndoKeyDoesNothingWhileUndoIsDisabled) {
  Start();
  TakeAway("sounds");
  form->SoundOn = 1;
  QTest::keyClick(form.get(), 'u');
  QTest::keyClick(form.get(), 'U');
  QTest::mouseClick(form->imgUndo, Qt::LeftButton, {}, {40, 40});
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();

  // Enabled by hand, without a move to take back: the single error that follows proves that the
  // key now reaches the handler, and so that the silence above came from the disabled button.
  form->imgUndo->setEnabled(true);
  QTest::keyClick(form.get(), 'u');
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains("squarrel.wav")) << errors.joined().toStdString();
}

TEST_F(MainWindowTest, SoundFailingStopsExitAndHelpBeforeTheyAppear) {
  Start();
  EnterGameState();
  TakeAway("sounds");
  form->SoundOn = 1;
  QTest::keyClick(form.get(), 'x');
  QTest::keyClick(form.get(), 'h');
  Spin(20);
  // The click sound comes first in both handlers, and its failure ends them before the exit
  // question opens or HelpShown changes. Playing it later would break these two checks.
  EXPECT_TRUE(dialogs.log.isEmpty());
  EXPECT_EQ(form->game.HelpShown, 0);
  ASSERT_EQ(errors.texts.size(), 2);
  for (const QString& text : errors.texts) EXPECT_TRUE(text.contains("squarrel.wav"));
  // Minimising plays nothing.
  QTest::mouseClick(form->imgMinimize, Qt::LeftButton, {}, {15, 15});
  EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(errors.texts.size(), 2);
}

// A left-button drag moves the window from the title, the top strip, the
// scores, the marks and the disabled Undo button; nowhere else.
TEST_F(MainWindowTest, DraggingMovesTheWindowOnlyFromItsHandles) {
  Start();
  // The score and the mark are hidden until a game runs, so they are shown by hand to take the
  // mouse.
  form->lblMyScore->show();
  form->imgHisImage->show();
  const struct {
    const char* name;
    QWidget* widget;
    Qt::MouseButton button;
    bool moves;
  } cases[] = {
      {"title", form->Image2, Qt::LeftButton, true},
      {"top strip", form->imgGore, Qt::LeftButton, true},
      {"my score", form->lblMyScore, Qt::LeftButton, true},
      {"his mark", form->imgHisImage, Qt::LeftButton, true},
      {"disabled undo", form->imgUndo, Qt::LeftButton, true},
      {"title, right button", form->Image2, Qt::RightButton, false},
      {"left strip", form->imgLevo, Qt::LeftButton, false},
      {"right strip", form->imgDesno, Qt::LeftButton, false},
      {"bottom strip", form->imgDole, Qt::LeftButton, false},
      {"version label", form->Label1, Qt::LeftButton, false},
      {"new button", form->imgNew, Qt::LeftButton, false},
      {"board", form->CellImages[10], Qt::LeftButton, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->move(100, 100);
    Spin(10);
    // The position is read back and not taken to be (100, 100), because the window system may
    // place the window elsewhere.
    const QPoint start = form->pos();
    // The press goes to the widget in its own coordinates, but the move and the release go to the
    // window, so the widget's centre is translated into window coordinates.
    const QPoint at = c.widget->mapTo(form.get(), c.widget->rect().center());
    QTest::mousePress(c.widget, c.button, {}, c.widget->rect().center());
    QTest::mouseMove(form.get(), at + QPoint(30, 20));
    QTest::mouseRelease(form.get(), c.button, {}, at + QPoint(30, 20));
    Spin(10);
    // From (100, 100) a drag by (30, 20) ends at (130, 120) for a handle; for the other rows the
    // window must not have moved at all.
    EXPECT_EQ(form->pos(), c.moves ? start + QPoint(30, 20) : start);
  }
  // The press on the New button and the one on the board were part of drags and must not have
  // started a game.
  EXPECT_EQ(form->game.GameStarted, 0);
}

TEST_F(MainWindowTest, ExitQuestionAnsweredNoKeepsEverythingYesClosesAndWritesOptions) {
  Start();
  EnterGameState();
  form->game.Board[20] = 9;
  // Each pushed answer serves one dialog, so it has to be pushed before the click that opens it.
  // Clicking No and pressing Escape must both count as no.
  dialogs.Push(ModalAnswerer::ClickNo());
  QTest::mouseClick(form->imgExit, Qt::LeftButton, {}, {80, 37});
  dialogs.Push(ModalAnswerer::Escape());
  QTest::mouseClick(form->imgClose, Qt::LeftButton, {}, {15, 15});
  EXPECT_EQ(dialogs.log, (QStringList{"Q:exitgame", "Q:exitgame"}));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->game.Board[20], 9);
  // Options are written at close only, so a refused exit leaves no file behind.
  EXPECT_FALSE(QFile::exists(IniPath()));

  dialogs.Push(ModalAnswerer::Enter());
  QTest::keyClick(form.get(), 'X');
  EXPECT_FALSE(form->isVisible());
  // Closing clears the cell pointers, so code that can run after it must not follow an entry of
  // CellImages.
  for (Picture* cell : form->CellImages) EXPECT_EQ(cell, nullptr);
  EXPECT_EQ(ReadIni(), "[Options]\nHints=1\nSound=0\n");
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
}

TEST_F(MainWindowTest, BoxPictureThatCannotLoadIsReportedAndTheBoxKeepsItsPicture) {
  Start();
  // The box first gets a picture that loads, so that there is something a failed load could
  // wrongly wipe out.
  form->LoadBoxPicture(3, form->game.ImagePath("12"));
  const QImage before = form->CellImages[3]->image();
  const QString missing = HidePicture("5");
  // LoadBoxPicture throws when the file is missing; Guarded catches that, passes the message to
  // the error recorder and returns false.
  EXPECT_FALSE(sq::Guarded([&] { form->LoadBoxPicture(3, missing.toStdString()); }));
  ShowPicture(missing);
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains(missing));
  EXPECT_EQ(form->CellImages[3]->image(), before);
}

}  // namespace
}  // namespace sq::uitest
