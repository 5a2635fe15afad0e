// The new-game dialog, shown modally and answered through its controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "tests/ui/support/newgame_dialog_fixture.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/dialogs/newgame.h"
#include "ui/platform/guarded.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

using sq::test::PrintTo;

using NewGameDialog = NewGameDialogFixture;

TEST_F(NewGameDialog, FirstShowingStartsAtTheNameWithTheComputerChosen) {
  // The checks inside the lambda run while the dialog is open, and its last key closes it. What
  // the answer stored in the game can be checked only after Show has returned.
  Show([&](TForm4& d) {
    EXPECT_EQ(d.focusWidget(), d.Edit1);
    EXPECT_TRUE(d.rbComputer->isChecked());
    EXPECT_EQ(d.ItemIndex(), 0);
    EXPECT_FALSE(d.CheckBox1->isEnabled());
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.CheckBox1->text(), "I will wait");
    EXPECT_FALSE(d.MaskEdit1->isEnabled());
    // displayText shows the mask with its blanks; the stored text drops them, which leaves the
    // three dots checked after closing.
    EXPECT_EQ(d.MaskEdit1->displayText(), "   .   .   .   ");
    EXPECT_EQ(d.RadioGroup1->title(), " Choose an opponent ");
    // Grown below the opponent group for the friend at this computer.
    EXPECT_EQ(d.size(), QSize(281, 410));
    QTest::keyClick(d.Edit1, Qt::Key_Return);
  });
  EXPECT_EQ(program->ModalYes, 1);
  // The untouched address field gives its three dots alone.
  EXPECT_EQ(game().PeerAddress, "...");
  EXPECT_EQ(game().PlayerName, "");
  EXPECT_EQ(game().NetworkGame, 0);
}

struct NameCase {
  const char* what;
  QString typed;      // typed key by key
  QString pasted;     // then pasted
  QString shown;      // the field afterwards
  std::string stored; // PlayerName, Latin-1 bytes
};

// The fixture is already a GoogleTest test class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class NameRules : public NewGameDialog, public ::testing::WithParamInterface<NameCase> {};

// The same rules for the player's name and the friend's.
TEST_P(NameRules, FieldAndStoredName) {
  const NameCase& c = GetParam();
  Show([&](TForm4& d) {
    Click(d.rbFriend);
    for (QLineEdit* field : {d.Edit1, d.Edit2}) {
      field->setFocus();
      TypeText(field, c.typed);
      if (!c.pasted.isEmpty()) {
        // Pasting goes through the clipboard and Ctrl+V, as a user does it, so that the field's
        // own input rules apply to the pasted text.
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      }
      EXPECT_EQ(field->text(), c.shown);
    }
    QTest::keyClick(d.Edit1, Qt::Key_Return);
  });
  EXPECT_EQ(program->ModalYes, 1);
  EXPECT_EQ(game().PlayerName, c.stored);
  EXPECT_EQ(game().PlayerName2, c.stored);
}

// Typed characters are refused one by one, so A€Жb leaves Ab, while a paste holding a control
// character is refused whole and Ann stays. A paste that is only too long is cut: sixteen letters
// become ten. Stored names are single Latin-1 bytes, ë as EB and Å as C5, not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    NewGameDialog, NameRules,
    ::testing::Values(
        NameCase{"trimmed", " Ana Lee  ", "", " Ana Lee  ", "Ana Lee"},
        NameCase{"blanks only", "     ", "", "     ", ""},
        NameCase{"ten at most", "Maximilian12", "", "Maximilian", "Maximilian"},
        NameCase{"latin1 letters", QString::fromUtf8("Zoë Åsa"), "", QString::fromUtf8("Zoë Åsa"),
                 "Zo\xEB \xC5sa"},
        NameCase{"beyond latin1 refused", QString::fromUtf8("A€Жb"), "", "Ab", "Ab"},
        NameCase{"control paste refused", "Ann", "x\x01y", "Ann", "Ann"},
        NameCase{"long paste cut to ten", "", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJ", "ABCDEFGHIJ"}),
    CaseName());

// The choices write NetworkGame and IWillConnect at the click, not at the answer, so Esc does not
// take them back. The name and the address reach the game only on yes.
TEST_F(NewGameDialog, OpponentAndRoleTakeEffectAtOnceAndStayWhenCancelled) {
  Show([&](TForm4& d) {
    Click(d.rbNetwork);
    EXPECT_EQ(game().NetworkGame, 1);
    EXPECT_TRUE(d.CheckBox1->isEnabled());
    EXPECT_FALSE(d.MaskEdit1->isEnabled());

    Click(d.CheckBox1);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_EQ(game().IWillConnect, 1);
    EXPECT_TRUE(d.MaskEdit1->isEnabled());
    EXPECT_EQ(d.CheckBox1->text(), "I will connect");

    // Back to the computer: the box is disabled and keeps its tick and caption.
    Click(d.rbComputer);
    EXPECT_EQ(game().NetworkGame, 0);
    EXPECT_FALSE(d.CheckBox1->isEnabled());
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.CheckBox1->text(), "I will connect");
    // IWillConnect stays 1 although the opponent is now the computer, so it is no sign of a
    // network game by itself.
    EXPECT_EQ(game().IWillConnect, 1);

    Click(d.rbNetwork);
    Click(d.CheckBox1);
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_EQ(game().IWillConnect, 0);
    EXPECT_FALSE(d.MaskEdit1->isEnabled());
    EXPECT_EQ(d.CheckBox1->text(), "I will wait");

    // A name is typed so that the empty PlayerName below shows Esc dropping it, rather than
    // nothing having been entered.
    d.Edit1->setFocus();
    QTest::keyClicks(d.Edit1, "Eve");
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
  });
  EXPECT_EQ(program->ModalYes, 0);
  // Cancelled: the opponent stays chosen, the name and address do not change.
  EXPECT_EQ(game().NetworkGame, 1);
  EXPECT_EQ(game().PlayerName, "");
  EXPECT_EQ(game().PeerAddress, "");
}

struct AddressCase {
  const char* what;
  QString typed;
  std::string stored;
};

class AddressRules : public NewGameDialog, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressRules, BlanksDroppedDotsKept) {
  const AddressCase& c = GetParam();
  Show([&](TForm4& d) {
    // The address field is enabled only for a network opponent with the box ticked, so both clicks
    // come first.
    Click(d.rbNetwork);
    Click(d.CheckBox1);
    d.MaskEdit1->setFocus();
    // With a mask, typing fills from the cursor position. The cursor goes to the start, or the
    // first digits could land in a later group.
    d.MaskEdit1->home(false);
    TypeText(d.MaskEdit1, c.typed);
    QTest::keyClick(d.MaskEdit1, Qt::Key_Return);
  });
  EXPECT_EQ(program->ModalYes, 1);
  EXPECT_EQ(game().PeerAddress, c.stored);
}

// The mask has four groups of three places. Digits run on into the next group when one is full,
// and a typed dot skips the rest of its group. In 1a2b.3 the letters are refused, 12 goes into the
// first group, the dot moves on and 3 starts the second, which gives 12.3.. once the blanks are
// dropped. Leading zeros are kept as typed.
INSTANTIATE_TEST_SUITE_P(
    NewGameDialog, AddressRules,
    ::testing::Values(AddressCase{"untouched", "", "..."},
                      AddressCase{"full groups", "192168001020", "192.168.001.020"},
                      AddressCase{"short groups", "10.0.0.7", "10.0.0.7"},
                      AddressCase{"letters refused", "1a2b.3", "12.3.."},
                      AddressCase{"partly filled", "127", "127..."}),
    CaseName());

struct KeyCase {
  const char* what;
  // A function rather than a pointer, since the list of cases is built before the dialog exists.
  std::function<QWidget*(TForm4&)> focus;
  Qt::Key key;
  Byte modalYes;
};

class KeysInFields : public NewGameDialog, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeysInFields, EnterConfirmsEscapeCancels) {
  const KeyCase& c = GetParam();
  Show([&](TForm4& d) {
    Click(d.rbNetwork);
    Click(d.CheckBox1);  // the address field takes the focus only when enabled
    QTest::keyClicks(d.Edit1, "Kim");
    QWidget* field = c.focus(d);
    field->setFocus();
    // A disabled field would refuse the focus, and the case would then not test the control it
    // names.
    ASSERT_EQ(d.focusWidget(), field);
    QTest::keyClick(field, c.key);
  });
  EXPECT_EQ(program->ModalYes, c.modalYes);
  EXPECT_EQ(game().PlayerName, c.modalYes ? "Kim" : "");
}

INSTANTIATE_TEST_SUITE_P(
    NewGameDialog, KeysInFields,
    ::testing::Values(
        KeyCase{"enter in name", [](TForm4& d) -> QWidget* { return d.Edit1; }, Qt::Key_Return, 1},
        KeyCase{"keypad enter in name", [](TForm4& d) -> QWidget* { return d.Edit1; }, Qt::Key_Enter, 1},
        KeyCase{"escape in name", [](TForm4& d) -> QWidget* { return d.Edit1; }, Qt::Key_Escape, 0},
        KeyCase{"enter in address", [](TForm4& d) -> QWidget* { return d.MaskEdit1; }, Qt::Key_Return, 1},
        KeyCase{"escape in address", [](TForm4& d) -> QWidget* { return d.MaskEdit1; }, Qt::Key_Escape, 0},
        KeyCase{"enter on a radio button", [](TForm4& d) -> QWidget* { return d.rbNetwork; }, Qt::Key_Return, 1},
        KeyCase{"escape on the check box", [](TForm4& d) -> QWidget* { return d.CheckBox1; }, Qt::Key_Escape, 0}),
    CaseName());

// The script is queued before exec, because exec returns only after the dialog has closed. No
// comes first and yes second, so the second answer must overwrite the earlier 0.
TEST_F(NewGameDialog, YesAndNoButtons) {
  program.dialogs().Push(DialogScript::ClickNo());
  dialog().exec();
  EXPECT_EQ(program->ModalYes, 0);
  program.dialogs().Push(DialogScript::ClickYes());
  dialog().exec();
  EXPECT_EQ(program->ModalYes, 1);
  EXPECT_EQ(program.dialogs().log, QStringList({"TForm4", "TForm4"}));
}

// The second showing is left with Esc, so PlayerName is still Bob from the first. The controls
// must come back as they were, including the enabled state of the address field.
TEST_F(NewGameDialog, FieldsKeptBetweenShowings) {
  Show([&](TForm4& d) {
    QTest::keyClicks(d.Edit1, "Bob");
    Click(d.rbNetwork);
    Click(d.CheckBox1);
    d.MaskEdit1->setFocus();
    d.MaskEdit1->home(false);
    QTest::keyClicks(d.MaskEdit1, "10.1.2.3");
    QTest::keyClick(d.MaskEdit1, Qt::Key_Return);
  });
  EXPECT_EQ(game().PeerAddress, "10.1.2.3");

  Show([&](TForm4& d) {
    EXPECT_EQ(d.Edit1->text(), "Bob");
    EXPECT_TRUE(d.rbNetwork->isChecked());
    EXPECT_TRUE(d.CheckBox1->isEnabled());
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.CheckBox1->text(), "I will connect");
    EXPECT_TRUE(d.MaskEdit1->isEnabled());
    EXPECT_EQ(d.MaskEdit1->text(), "10.1.2.3");
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
  });
  EXPECT_EQ(game().PlayerName, "Bob");
  EXPECT_EQ(game().NetworkGame, 1);
  EXPECT_EQ(game().IWillConnect, 1);
}

struct SoundCase {
  const char* what;
  Byte soundOn;
  Qt::Key key;
  Byte modalYes;
  bool reported;
};

class ClickSound : public NewGameDialog, public ::testing::WithParamInterface<SoundCase> {};

// The click sound that cannot play is reported once the dialog has answered
// and closed; with sounds off nothing is played at all.
TEST_P(ClickSound, AnswerFirstThenReport) {
  const SoundCase& c = GetParam();
  program.SoundsReportedAsErrors();
  program->SoundOn = c.soundOn;
  // One entry per report, telling whether the dialog was visible at that moment. A single false at
  // the end means one report, made after closing.
  std::vector<bool> openWhenReported;
  sq::SetErrorHook([&](const QString& text) {
    program.errors << text;
    openWhenReported.push_back(dialog().isVisible());
  });
  Show([&](TForm4& d) {
    QTest::keyClicks(d.Edit1, "Sid");
    QTest::keyClick(d.Edit1, c.key);
  });
  EXPECT_EQ(program->ModalYes, c.modalYes);
  // A sound that fails must not change the answer or lose the name.
  EXPECT_EQ(game().PlayerName, c.modalYes ? "Sid" : "");
  if (c.reported) {
    EXPECT_EQ(program.SoundsAsked(), QStringList({"clkokcnc.wav"}));
    EXPECT_EQ(openWhenReported, std::vector<bool>({false}));
  } else {
    EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join("\n").toStdString();
  }
}

// Sound on and off is crossed with Enter and Esc, so both answers are shown to ask for the click
// sound and to work the same without it.
INSTANTIATE_TEST_SUITE_P(NewGameDialog, ClickSound,
                         ::testing::Values(SoundCase{"yes failing", 1, Qt::Key_Return, 1, true},
                                           SoundCase{"no failing", 1, Qt::Key_Escape, 0, true},
                                           SoundCase{"yes silent", 0, Qt::Key_Return, 1, false},
                                           SoundCase{"no silent", 0, Qt::Key_Escape, 0, false}),
                         CaseName());

}  // namespace
}  // namespace sq::test
