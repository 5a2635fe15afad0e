// A held Enter or Esc answers no dialog: its repeats reach the dialog and are
// dropped; only a fresh press answers. Otherwise an Enter held on the game's
// last line would close the result and the top-ten table unseen.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <functional>

#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/dialogs/top10.h"
#include "ui/platform/guarded.h"
#include "ui/platform/held_keys.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

using sq::test::PrintTo;

struct HeldKeyCase {
  const char* what;
  std::function<void(Program&)> open;  // shows the dialog modally
  QString logged;                      // as the dialog script logs it
  bool answersYes;                     // whether a fresh Enter sets ModalYes
};

class HeldKeys : public ::testing::TestWithParam<HeldKeyCase> {};

TEST_P(HeldKeys, RepeatsAreDroppedAndAFreshEnterAnswers) {
  Program program;
  bool stayedOpen = false;
  program.dialogs().Push([&](QDialog* dialog) {
    // Where the keyboard sends them: the control with the focus.
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    stayedOpen = true;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      QTest::simulateEvent(target, true, key, {}, QString(), true);
      if (!dialog->isVisible()) {
        ADD_FAILURE() << "a repeat of key " << std::hex << key << " answered it";
        stayedOpen = false;
        return;
      }
    }
    QTest::keyClick(target, Qt::Key_Return);
  });
  program->ModalYes = 0;
  GetParam().open(program);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(program.dialogs().log, QStringList{GetParam().logged});
  if (GetParam().answersYes) {
    EXPECT_EQ(program->ModalYes, 1) << "the fresh Enter answers yes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, HeldKeys,
    ::testing::Values(
        HeldKeyCase{"question", [](Program& p) { p->AskQuestion(p->game.ImagePath("newgame")); },
                    "Q:newgame", true},
        HeldKeyCase{"announcement", [](Program& p) { p->Announce(p->game.ImagePath("mygame")); },
                    "A:mygame", true},
        HeldKeyCase{"top ten", [](Program& p) { p->Form3->exec(); }, "TForm3", false},
        HeldKeyCase{"new game", [](Program& p) { p->Form4->exec(); }, "TForm4", true},
        HeldKeyCase{"error box",
                    [](Program& p) {
                      SetErrorHook({});
                      ReportError(QStringLiteral("I/O Error!!!"));
                      SetErrorHook([&p](const QString& text) { p.errors << text; });
                    },
                    "QMessageBox", false}),
    CaseName());

// The X server repeats a held key as a release and a press stamped with the
// same time. Qt marks the pair as a repeat only when the press has come in
// with the release; a pair that came apart arrives unmarked and must count
// as a repeat all the same, while a key pressed again by hand is fresh.
struct PressAfterRelease {
  const char* what;
  Qt::Key released, pressed;
  quint64 releasedAt, pressedAt;  // time stamps in ms; 0: none
  bool repeat;
};

class RepeatByTime : public ::testing::TestWithParam<PressAfterRelease> {};

TEST_P(RepeatByTime, APressRightAfterItsReleaseIsARepeat) {
  const PressAfterRelease& c = GetParam();
  QWidget window;
  QKeyEvent release(QEvent::KeyRelease, c.released, Qt::NoModifier);
  release.setTimestamp(c.releasedAt);
  QCoreApplication::sendEvent(&window, &release);
  QKeyEvent press(QEvent::KeyPress, c.pressed, Qt::NoModifier);
  press.setTimestamp(c.pressedAt);
  EXPECT_EQ(IsRepeatedAnswerKey(press), c.repeat);
}

// Each case at times of its own, far from the others' releases.
INSTANTIATE_TEST_SUITE_P(
    HeldKeys, RepeatByTime,
    ::testing::Values(
        PressAfterRelease{"same time", Qt::Key_Return, Qt::Key_Return, 10000, 10000, true},
        PressAfterRelease{"a millisecond on", Qt::Key_Escape, Qt::Key_Escape, 20000, 20001, true},
        PressAfterRelease{"keypad Enter", Qt::Key_Enter, Qt::Key_Enter, 30000, 30000, true},
        PressAfterRelease{"typed again", Qt::Key_Return, Qt::Key_Return, 40000, 40010, false},
        PressAfterRelease{"another key", Qt::Key_Return, Qt::Key_Escape, 50000, 50000, false},
        PressAfterRelease{"not an answer key", Qt::Key_Space, Qt::Key_Space, 60000, 60000, false},
        PressAfterRelease{"stamped earlier", Qt::Key_Return, Qt::Key_Return, 70000, 69999, false},
        PressAfterRelease{"no time stamps", Qt::Key_Return, Qt::Key_Return, 0, 0, false}),
    CaseName());

}  // namespace
}  // namespace sq::test
