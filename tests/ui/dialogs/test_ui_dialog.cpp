// The picture message dialog in its two modes, answered every way.
#include <QTest>

#include "tests/ui/support/ui_fixture.h"
#include "ui/dialogs/dialog.h"
#include "ui/platform/jpeg_loader.h"

namespace sq::uitest {
namespace {

using MessageDialogTest = MainWindowFixture;

enum class Mode { Question, Announcement };

struct AnswerCase {
  const char* name;
  Mode mode;
  ModalAnswerer::Action action;
  // The ModalYes expected once the dialog has closed: 1 for yes, 0 for no or for closing it any
  // other way.
  Byte modalYes;
};

TEST_F(MessageDialogTest, BothModesAnswerByKeysAndButtons) {
  Start();
  // An announcement has no case for the no button, since that button is not visible in this mode.
  const AnswerCase cases[] = {
      {"question, Enter", Mode::Question, ModalAnswerer::Enter(), 1},
      {"question, Esc", Mode::Question, ModalAnswerer::Escape(), 0},
      {"question, yes button", Mode::Question, ModalAnswerer::ClickYes(), 1},
      {"question, no button", Mode::Question, ModalAnswerer::ClickNo(), 0},
      {"question, closed otherwise", Mode::Question, ModalAnswerer::Close(), 0},
      {"announcement, Enter", Mode::Announcement, ModalAnswerer::Enter(), 1},
      {"announcement, Esc", Mode::Announcement, ModalAnswerer::Escape(), 0},
      {"announcement, yes button", Mode::Announcement, ModalAnswerer::ClickYes(), 1},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The opposite answer beforehand: the dialog resets it when it opens.
    form->ModalYes = c.modalYes ? 0 : 1;
    // These lists grow with each dialog shown; emptying them makes element 0 belong to this case.
    dialogs.log.clear();
    dialogs.yesLeft.clear();
    dialogs.noVisible.clear();
    dialogs.Push(c.action);
    if (c.mode == Mode::Question) {
      form->AskQuestion(form->game.ImagePath("newgame"));
    } else {
      form->Announce(form->game.ImagePath("you"));
    }
    EXPECT_FALSE(form->Form2->isVisible());
    EXPECT_EQ(form->ModalYes, c.modalYes);
    // Must be an ASSERT, because the lines below read element 0.
    ASSERT_EQ(dialogs.log.size(), 1);
    EXPECT_EQ(dialogs.log[0], c.mode == Mode::Question ? "Q:newgame" : "A:you");
    // With both buttons showing, yes stands as far from the left edge as no from the right: no
    // spans 189 to 219 of 341, leaving 122. Alone, yes moves to the middle, at 155.
    EXPECT_EQ(dialogs.yesLeft[0], c.mode == Mode::Question ? 122 : 155);
    EXPECT_EQ(dialogs.noVisible[0], c.mode == Mode::Question);
    EXPECT_EQ(form->Form2->imgAsk->image(),
              DataPicture(*form, c.mode == Mode::Question ? "newgame" : "you"));
  }
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
}

TEST_F(MessageDialogTest, DialogIsFramelessBlackAndSized) {
  Start();
  TForm2& d = *form->Form2;
  EXPECT_EQ(d.size(), QSize(341, 177));
  EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(d.imgAsk->geometry(), QRect(8, 5, 324, 136));
  EXPECT_EQ(d.imgNo->geometry(), QRect(189, 141, 30, 30));
  EXPECT_FALSE(d.Image1->image().isNull());
  EXPECT_FALSE(d.windowIcon().isNull());
  dialogs.Push([](QDialog* shown) {
    auto* form2 = static_cast<TForm2*>(shown);
    EXPECT_EQ(form2->imgYes->cursorNumber(), 9);
    EXPECT_EQ(form2->palette().color(QPalette::Window), QColor(Qt::black));
    // Qt has separate codes for the two keys: Key_Enter is the keypad's and Key_Return the main
    // one, so each needs its own check.
    QTest::keyClick(shown, Qt::Key_Enter);  // the keypad's Enter too
  });
  form->AskQuestion(form->game.ImagePath("exitgame"));
  EXPECT_EQ(form->ModalYes, 1);
}

TEST_F(MessageDialogTest, PictureThatCannotLoadIsReportedAndTheDialogStillAnswers) {
  Start();
  dialogs.Push(ModalAnswerer::Enter());
  // Loads a good picture first, so that there is a known one for the failed load to leave in
  // place.
  form->Announce(form->game.ImagePath("mygame"));
  const QImage previous = form->Form2->imgAsk->image();

  const QString missing = Bin() + "/images/no-such-picture.jpg";
  dialogs.Push([](QDialog* shown) {
    // Events have to run before the key is pressed, or the dialog could be answered before the
    // error has been reported.
    Spin(20);  // the error is reported once the dialog is up
    QTest::keyClick(shown, Qt::Key_Return);
  });
  form->AskQuestion(missing.toStdString());
  EXPECT_EQ(form->ModalYes, 1);
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains(missing)) << errors.joined().toStdString();
  EXPECT_EQ(form->Form2->imgAsk->image(), previous) << "keeps the last picture";
}

// The click sound failing never leaves the dialog unanswered: the answer and
// the close come first, then the error.
TEST_F(MessageDialogTest, ClickSoundFailingStillAnswersAndCloses) {
  Start();
  TakeAway("sounds");
  // Switched on only after Start(), with the sounds already taken away, so the first sound to fail
  // is the one made by answering the dialog.
  form->SoundOn = 1;
  const std::pair<ModalAnswerer::Action, Byte> cases[] = {
      {ModalAnswerer::ClickYes(), 1}, {ModalAnswerer::Escape(), 0}};
  for (const auto& [action, modalYes] : cases) {
    errors.texts.clear();
    // Set to the opposite of the expected answer, so a dialog that closed without answering would
    // be noticed.
    form->ModalYes = modalYes ? 0 : 1;
    dialogs.Push(action);
    form->Announce(form->game.ImagePath("hisgame"));
    EXPECT_FALSE(form->Form2->isVisible());
    EXPECT_EQ(form->ModalYes, modalYes);
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].contains("clkokcnc.wav")) << errors.joined().toStdString();
  }
}

TEST_F(MessageDialogTest, SoundsOffAnswerSilentlyWithoutSoundFiles) {
  Start();
  TakeAway("sounds");
  // SoundOn is left alone here, unlike in the test above, so the same missing sounds must cause no
  // error.
  dialogs.Push(ModalAnswerer::ClickNo());
  form->AskQuestion(form->game.ImagePath("exitgame"));
  EXPECT_EQ(form->ModalYes, 0);
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
}

}  // namespace
}  // namespace sq::uitest
