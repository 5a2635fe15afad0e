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
    // QRect::bottom() is the last row inside a widget, so + 3 leaves two free rows between the
    // items: a bottom of 50 puts the next top at 53, with 51 and 52 empty.
    EXPECT_EQ(d.rbFriend->geometry().top(), d.rbNetwork->geometry().bottom() + 3);
    EXPECT_LE(d.rbFriend->geometry().bottom(), d.RadioGroup1->height() - 1);
    EXPECT_GE(d.rbFriend->width(), d.rbFriend->sizeHint().width()) << "caption not cut";
    // The new rows lie between the group and the network controls, which
    // keep their places to one another further down.
    const QWidget* order[] = {d.RadioGroup1, d.Label4, d.Edit2, d.CheckBox1};
    for (std::size_t i = 1; i < std::size(order); ++i) {
      EXPECT_GT(order[i]->geometry().top(), order[i - 1]->geometry().bottom()) << i;
    }
    // Whatever lies below the friend's rows is expected 92 pixels further down: MaskEdit1 at 236 +
    // 92 = 328 in a dialog 410 high. imgLevo starts at row 0, so it grows to 409 instead of
    // moving.
    constexpr int kGrown = 92;
    EXPECT_EQ(d.height(), 318 + kGrown);
    EXPECT_EQ(d.MaskEdit1->geometry(), QRect(36, 236 + kGrown, 209, 31));
    EXPECT_EQ(d.imgYes->geometry(), QRect(96, 273 + kGrown, 30, 30));
    EXPECT_EQ(d.imgDole->geometry(), QRect(4, 313 + kGrown, 276, 4));
    EXPECT_EQ(d.imgLevo->geometry(), QRect(0, 0, 4, 317 + kGrown));
    EXPECT_EQ(d.imgLevo->image().size(), d.imgLevo->size()) << "the strip reaches the bottom";
    EXPECT_GE(d.Label4->width(), d.Label4->sizeHint().width());
    EXPECT_EQ(d.Edit2->geometry().width(), d.Edit1->geometry().width());
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
  });
}

TEST_F(FriendItem, EnablesOnlyTheFriendsNameAndTakesEffectAtOnce) {
  Show([&](TForm4& d) {
    EXPECT_FALSE(d.Edit2->isEnabled());
    // The network item comes first so that its controls are switched on; otherwise the checks
    // after the friend is chosen could pass without anything having been switched off.
    Click(d.rbNetwork);
    Click(d.CheckBox1);  // "I will connect": the address field is on
    ASSERT_TRUE(d.MaskEdit1->isEnabled());
    Click(d.rbFriend);
    // Index 2 is the third item counted from zero. The game's fields are checked while the dialog
    // is still open, so the click itself must set them, not the yes answer.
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
    // The blanks tell the two places apart: the field keeps the text as typed, while PlayerName2
    // gets it trimmed, and only on yes.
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
