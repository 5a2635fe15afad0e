// The third opponent of the new-game dialog, a friend at this computer, and
// the friend's name field.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/support/newgame_dialog_fixture.h"
#include "ui/dialogs/newgame.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

using FriendItem = NewGameDialogFixture;

TEST_F(FriendItem, ThirdItemWithItsNameBelowAndTheNetworkControlsFurtherDown) {
  Show([&](TForm4& d) {
    EXPECT_EQ(d.rbFriend->parentWidget(), d.RadioGroup1);
    EXPECT_EQ(d.rbFriend->geometry().top(), d.rbNetwork->geometry().bottom() + 3);
    EXPECT_LE(d.rbFriend->geometry().bottom(), d.RadioGroup1->height() - 1);
    EXPECT_GE(d.rbFriend->width(), d.rbFriend->sizeHint().width()) << "caption not cut";
    // Top to bottom, nothing overlapping, all inside the window.
    const QWidget* order[] = {d.Edit1, d.RadioGroup1, d.Label4, d.Edit2, d.CheckBox1,
                              d.Label3, d.MaskEdit1, d.imgYes};
    for (std::size_t i = 1; i < std::size(order); ++i) {
      EXPECT_GT(order[i]->geometry().top(), order[i - 1]->geometry().bottom()) << i;
    }
    EXPECT_LE(d.imgDole->geometry().bottom(), d.height() - 1);
    EXPECT_EQ(d.imgLevo->height(), d.height());
    EXPECT_GE(d.Label4->width(), d.Label4->sizeHint().width());
    EXPECT_EQ(d.Edit2->geometry().width(), d.Edit1->geometry().width());
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
  });
}

TEST_F(FriendItem, EnablesOnlyTheFriendsNameAndTakesEffectAtOnce) {
  Show([&](TForm4& d) {
    EXPECT_FALSE(d.Edit2->isEnabled());
    Click(d.rbNetwork);
    Click(d.CheckBox1);  // "I will connect": the address field is on
    ASSERT_TRUE(d.MaskEdit1->isEnabled());
    Click(d.rbFriend);
    EXPECT_EQ(d.ItemIndex(), 2);
    EXPECT_EQ(game().NetworkGame, 0);
    EXPECT_EQ(game().TwoPlayersChosen, 1);
    EXPECT_TRUE(d.Edit2->isEnabled());
    EXPECT_FALSE(d.CheckBox1->isEnabled());
    EXPECT_FALSE(d.chkExpert->isEnabled());
    Click(d.rbComputer);
    EXPECT_EQ(game().TwoPlayersChosen, 0);
    EXPECT_FALSE(d.Edit2->isEnabled());
    EXPECT_TRUE(d.chkExpert->isEnabled());
    Click(d.rbFriend);
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
  });
  // Cancelled: the choice stays, like the opponent's.
  EXPECT_EQ(game().TwoPlayersChosen, 1);
}

TEST_F(FriendItem, TheNameIsTakenOnYesAndKeptForTheNextShowing) {
  Show([&](TForm4& d) {
    Click(d.rbFriend);
    d.Edit2->setFocus();
    TypeText(d.Edit2, "  Bob ");
    QTest::keyClick(d.Edit2, Qt::Key_Escape);
  });
  EXPECT_EQ(game().PlayerName2, "") << "no name taken on no";
  Show([&](TForm4& d) {
    EXPECT_TRUE(d.rbFriend->isChecked());
    EXPECT_EQ(d.Edit2->text(), "  Bob ");
    QTest::keyClick(d.Edit2, Qt::Key_Return);
  });
  EXPECT_EQ(game().PlayerName2, "Bob");
  EXPECT_EQ(program->ModalYes, 1);
}

}  // namespace
}  // namespace sq::test
