// The "Expert" check box of the new-game dialog.
#include <gtest/gtest.h>

#include <functional>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/support/newgame_dialog_fixture.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/dialogs/newgame.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

using ExpertBox = NewGameDialogFixture;

TEST_F(ExpertBox, SitsRightOfComputerInsideTheGroup) {
  Show([&](TForm4& d) {
    const QRect box = d.chkExpert->geometry();
    EXPECT_EQ(d.chkExpert->parentWidget(), d.RadioGroup1);
    EXPECT_EQ(d.chkExpert->text(), "Expert");
    EXPECT_EQ(box.top(), d.rbComputer->geometry().top()) << "in the Computer row";
    // QRect::right is left + width - 1, so width - 1 is the last column inside the group.
    EXPECT_LE(box.right(), d.RadioGroup1->width() - 1);
    // Neither caption is cut: each control is wide enough for its text.
    EXPECT_GE(d.chkExpert->width(), d.chkExpert->sizeHint().width());
    EXPECT_GE(d.rbComputer->width(), d.rbComputer->sizeHint().width());
    // right is the last column the radio button covers, so strictly greater means that the two
    // controls do not overlap.
    EXPECT_GT(box.left(), d.rbComputer->geometry().right());
    // The other controls keep their places; the group has grown a row for
    // the friend at this computer.
    EXPECT_EQ(d.RadioGroup1->geometry(), QRect(8, 82, 265, 109));
    EXPECT_EQ(d.rbComputer->pos(), QPoint(8, 22));
    EXPECT_EQ(d.rbNetwork->geometry(), QRect(8, 50, 249, 26));
    // The dialog is modal, so it has to be closed here for Show to return.
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
  });
}

TEST_F(ExpertBox, EnabledOnlyWithTheComputerAndTakesEffectAtOnce) {
  Show([&](TForm4& d) {
    EXPECT_TRUE(d.chkExpert->isEnabled());
    EXPECT_FALSE(d.chkExpert->isChecked());
    Click(d.chkExpert);
    EXPECT_TRUE(d.chkExpert->isChecked());
    // The setting changes at the click, before the dialog has been answered.
    EXPECT_EQ(program->game.ExpertOn, 1);
    Click(d.rbNetwork);
    EXPECT_FALSE(d.chkExpert->isEnabled());
    EXPECT_TRUE(d.chkExpert->isChecked()) << "keeps its tick while disabled";
    Click(d.chkExpert);
    EXPECT_EQ(program->game.ExpertOn, 1) << "a disabled box does not change";
    Click(d.rbComputer);
    EXPECT_TRUE(d.chkExpert->isEnabled());
    // The tick survived the detour through the network opponent, so this click removes it and
    // ExpertOn returns to 0.
    Click(d.chkExpert);
    EXPECT_EQ(program->game.ExpertOn, 0);
    QTest::keyClick(d.Edit1, Qt::Key_Return);
  });
}

TEST_F(ExpertBox, ShowsTheSettingAndItsHintWhileHintsAreOn) {
  // Set before the dialog is shown, because the check box must take its state from the game at the
  // showing.
  program->game.ExpertOn = 1;
  program->HintsOn = 1;
  Show([&](TForm4& d) {
    EXPECT_TRUE(d.chkExpert->isChecked());
    EXPECT_FALSE(d.chkExpert->toolTip().isEmpty());
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
  });
  // The dialog is shown a second time after a showing with hints, so a hint left over from the
  // first would be noticed. A test with hints off alone could miss it.
  program->HintsOn = 0;
  Show([&](TForm4& d) {
    EXPECT_TRUE(d.chkExpert->toolTip().isEmpty());
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
  });
}

}  // namespace
}  // namespace sq::test
