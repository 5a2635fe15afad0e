// The players' keys of sq.ini, "MyName", "Friend" and "FriendName": read at
// start into the new-game dialog, written at close, and left out of the file
// of a player who never chose a friend or typed a name.
#include <QRadioButton>
#include <QLineEdit>
#include <QTemporaryDir>

#include "tests/ui/support/ui_fixture.h"
#include "ui/dialogs/newgame.h"
#include "ui/platform/options_file.h"

namespace sq::uitest {
namespace {

// Follows the players' names and the choice of a friend as opponent from sq.ini into Options, the
// new-game dialog and the game, and back. The table tests use the read and write functions alone;
// the window tests start the form, look at the widgets of Form4, change something and compare the
// file after closing. Choice and names are independent values: a name can be kept while no friend
// is chosen.
TEST(FriendKeysTest, ReadByTheNumberAndNameRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sq.ini");
  const struct {
    const char* text;
    bool chosen;
    std::string name;
    // The default lets rows that do not set MyName leave it out and still expect an empty name.
    std::string myName = {};
  } cases[] = {
      {"[Options]\nFriend=1\nFriendName=Bob\n", true, "Bob"},
      {"[Options]\nFriend=0x1\n", true, ""},
      {"[Options]\nFriend=0\nFriendName=Zo\xEB\n", false, "Zo\xEB"},
      {"[Options]\nFriend=yes\n", false, ""},
      {"[Options]\nFriendName=Maximilian12\n", false, ""},  // longer than ten
      {"[Options]\nFriendName=A\x01" "B\n", false, ""},       // not printable
      {"[Other]\nFriend=1\nFriendName=Bob\n", false, ""},
      {"[Options]\nMyName=Ann\n", false, "", "Ann"},
      {"[Options]\nMyName=Ann Marie Lu\n", false, ""},  // longer than ten
  };
  for (const auto& c : cases) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes go out unconverted, so the name with the single byte EB, which is not valid UTF-8,
    // has to come back byte for byte.
    file.write(c.text);
    file.close();
    const Options options = ReadOptionsFile(path);
    EXPECT_EQ(options.friendChosen, c.chosen) << c.text;
    // A bad name is dropped whole, not shortened: the twelve characters of Maximilian12 give an
    // empty name, not the first ten.
    EXPECT_EQ(options.friendName, c.name) << c.text;
    EXPECT_EQ(options.myName, c.myName) << c.text;
  }
}

TEST(FriendKeysTest, WrittenWhenChosenOrNamedOrAlreadyThere) {
  QTemporaryDir dir;
  const QString path = dir.filePath("sq.ini");
  const struct {
    const char* before;  // nullptr: no file
    bool chosen;
    std::string name;
    const char* after;
  } cases[] = {
      {nullptr, false, "", "[Options]\nHints=1\nSound=0\n"},
      {nullptr, true, "Bob", "[Options]\nHints=1\nSound=0\nFriend=1\nFriendName=Bob\n"},
      {nullptr, false, "Zo\xEB", "[Options]\nHints=1\nSound=0\nFriendName=Zo\xEB\n"},
      {"[Options]\nFriend=1\nFriendName=Bob\nX=2\n", false, "",
       "[Options]\nFriend=0\nFriendName=\nX=2\nHints=1\nSound=0\n"},
  };
  for (const auto& c : cases) {
    QFile::remove(path);
    if (c.before) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.before);
    }
    Options options;
    options.friendChosen = c.chosen;
    options.friendName = c.name;
    WriteOptionsFile(path, options);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In the last row both friend keys already exist, so they are rewritten in place as Friend=0
    // and an empty FriendName instead of being removed.
    EXPECT_EQ(file.readAll().toStdString(), c.after) << (c.before ? c.before : "no file");
  }
}

using FriendWindowTest = MainWindowFixture;

TEST_F(FriendWindowTest, TheDialogStartsWithTheKeptChoiceAndNameAndTheyAreWrittenBack) {
  WriteIni("[Options]\nHints=1\nSound=0\nFriend=1\nFriendName=Bob\n");
  Start();
  TForm4* dialog = form->Form4;
  EXPECT_TRUE(dialog->rbFriend->isChecked());
  EXPECT_TRUE(dialog->Edit2->isEnabled());
  EXPECT_EQ(dialog->Edit2->text(), "Bob");
  EXPECT_EQ(form->game.NetworkGame, 0) << "no network game at start";
  EXPECT_FALSE(form->game.TwoPlayerGame()) << "no game runs before New";

  dialog->rbComputer->setChecked(true);
  // At close the choice is taken from the dialog but the friend's name from the game: Edit2 is not
  // touched here, yet Cy is what the file must hold.
  form->game.PlayerName2 = "Cy";
  form->close();
  EXPECT_EQ(ReadIni(), "[Options]\nHints=1\nSound=0\nFriend=0\nFriendName=Cy\n");
}

// Both names come back at the next start: the player's own as well as the
// friend's.
TEST_F(FriendWindowTest, ThePlayersOwnNameIsKeptForTheNextStart) {
  WriteIni("[Options]\nHints=1\nSound=0\nMyName=Ann\nFriendName=Bob\n");
  Start();
  TForm4* dialog = form->Form4;
  EXPECT_EQ(dialog->Edit1->text(), "Ann");
  EXPECT_EQ(dialog->Edit2->text(), "Bob");

  dialog->Edit1->setText(QStringLiteral(" Dora "));
  // Accepting the dialog carries Edit1 into the game without the blanks around it, so " Dora "
  // becomes "Dora".
  dialog->imgYesClick();
  EXPECT_EQ(form->game.PlayerName, "Dora");
  form->close();
  // No Friend key appears, because no friend was chosen and the file had no such key.
  EXPECT_EQ(ReadIni(), "[Options]\nHints=1\nSound=0\nMyName=Dora\nFriendName=Bob\n");
}

}  // namespace
}  // namespace sq::uitest
