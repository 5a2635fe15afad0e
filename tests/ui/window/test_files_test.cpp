// Saving and loading games through the window: the load and save buttons,
// their dialogs, the record on disk and the board it gives.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "core/board.h"
#include "tests/ui/support/test_files_support.h"
#include "ui/dialogs/newgame.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

namespace fs = std::filesystem;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A board with every code once where it fits, and the damaged bytes 15..253.
BoardBytes MixedBoard() {
  BoardBytes board = StartingFrame();
  board[BoardIndex(2, 2)] = kHumanMark;
  board[BoardIndex(3, 3)] = kHumanMark;
  board[BoardIndex(5, 5)] = kOpponentMark;
  return board;
}

class FilesTest : public ::testing::Test {
 protected:
  std::string Scenario(const std::string& name) const {
    return ProgramFolder() + "/scenario/" + name;
  }
  // The button, the file chosen in its dialog, then the answers for the
  // dialogs that follow.
  void Save(const std::string& path, std::initializer_list<DialogScript::Answer> then = {}) {
    p.dialogs().Push(ChooseFile(files, Q(path)));
    for (const auto& answer : then) p.dialogs().Push(answer);
    p.LeftClick(p.Centre(p->imgSave));
  }
  void Load(const std::string& path, std::initializer_list<DialogScript::Answer> then = {}) {
    p.dialogs().Push(ChooseFile(files, Q(path)));
    for (const auto& answer : then) p.dialogs().Push(answer);
    p.LeftClick(p.Centre(p->imgLoad));
  }
  // A new game against the computer, the human first, with this name.
  void NewGameAs(const QString& name) {
    p.FixDraws(0);
    p.dialogs().Push(DialogScript::ClickYes());
    p.dialogs().Push([name](QDialog* dialog) {
      auto* form4 = static_cast<TForm4*>(dialog);
      form4->Edit1->clear();
      TypeText(form4->Edit1, name);
      QTest::keyClick(form4->Edit1, Qt::Key_Return);
    });
    p.dialogs().Push(DialogScript::ClickYes());
    p.LeftClick(p.Centre(p->imgNew));
    ASSERT_TRUE(p.dialogs().AllUsed());
  }
  bool BoardSeen() {
    // The cells, not the start or help picture, take the pointer.
    return !p->imgMain->hasImage() &&
           p->childAt(Program::BoxCentre(4, 4)) == p->CellImages[BoardIndex(4, 4)];
  }

  Program p;
  FileDialogLog files;
  const QString scenarioFolder = Q(ProgramFolder() + "/scenario");
};

TEST_F(FilesTest, SaveAfterANewGameWritesTheFrameAndTheName) {
  NewGameAs("Bob");
  Save(Scenario("bob.sqg"));
  EXPECT_EQ(FileBytes(Scenario("bob.sqg")), GameFileBytes(StartingFrame(), "Bob"));
  EXPECT_EQ(files.seen, QStringList{"save " + scenarioFolder});
  EXPECT_EQ(p.dialogs().log, (QStringList{"Q:newgame*", "TForm4*", "A:you*", "QFileDialog*"}));
  EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join('\n').toStdString();

  // A line later, the file brings the frame back, and the name with its
  // seven zero bytes.
  p.Draw(4, 4, SideLeft);
  ASSERT_NE(p->game.Board, StartingFrame());
  Load(Scenario("bob.sqg"));
  EXPECT_EQ(p->game.Board, StartingFrame());
  EXPECT_EQ(p->game.PlayerName, std::string("Bob\0\0\0\0\0\0\0", 10));
  EXPECT_EQ(p->lblMyScore->text(), "0000");
}

TEST_F(FilesTest, SaveAtProgramStartWritesTheFrameAndTenZeroBytes) {
  Save(Scenario("start.sqg"));
  EXPECT_EQ(FileBytes(Scenario("start.sqg")), GameFileBytes(StartingFrame(), ""));
}

TEST_F(FilesTest, LoadingAtStartMakesTheFileTheRunningGame) {
  const BoardBytes board = MixedBoard();
  PutBytes(Scenario("mixed.sqg"), GameFileBytes(board, "Ann"));
  Load(Scenario("mixed.sqg"));
  EXPECT_EQ(files.seen, QStringList{"open " + scenarioFolder});
  EXPECT_EQ(p->game.Board, board);
  EXPECT_EQ(p->game.GameStarted, 1);
  EXPECT_EQ(p->game.HelpShown, 0);
  EXPECT_TRUE(BoardSeen());
  for (QWidget* shown : {static_cast<QWidget*>(p->imgMyImage), static_cast<QWidget*>(p->imgHisImage),
                         static_cast<QWidget*>(p->lblMyScore), static_cast<QWidget*>(p->lblHisScore)})
    EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(p->lblMyScore->text(), "0200");
  EXPECT_EQ(p->lblHisScore->text(), "0100");
  for (int i = 0; i < kCells; ++i) EXPECT_TRUE(p->CellImages[i]->hasImage()) << "box " << i;
  // The human moves next: the computer did not move on its own.
  p.Draw(4, 4, SideLeft);
  EXPECT_EQ(p->game.UndoBoard, board);
}

TEST_F(FilesTest, LoadingUnderTheHelpPictureUncoversTheBoard) {
  NewGameAs("Bob");
  QTest::keyClick(&p.form(), 'h');
  ASSERT_EQ(p->game.HelpShown, 1);
  ASSERT_FALSE(BoardSeen());
  PutBytes(Scenario("mixed.sqg"), GameFileBytes(MixedBoard(), "Ann"));
  p.dialogs().Push(ChooseFile(files, Q(Scenario("mixed.sqg"))));
  QTest::keyClick(&p.form(), 'l');  // the L key loads as the button does
  EXPECT_EQ(p->game.HelpShown, 0);
  EXPECT_TRUE(BoardSeen());
  EXPECT_EQ(p->game.Board, MixedBoard());
}

TEST_F(FilesTest, CancelledDialogsChangeNothing) {
  // At program start: the start picture stays.
  p.dialogs().Push(CancelFile(files));
  p.LeftClick(p.Centre(p->imgLoad));
  EXPECT_EQ(p->game.GameStarted, 0);
  EXPECT_TRUE(p->imgMain->hasImage());
  EXPECT_FALSE(p->lblMyScore->isVisible());

  // During a game: board, name and files stay.
  NewGameAs("Bob");
  p.Draw(4, 4, SideTop);
  const BoardBytes board = p->game.Board;
  const auto before = std::distance(fs::directory_iterator(ProgramFolder() + "/scenario"), {});
  p.dialogs().Push(CancelFile(files));
  p.LeftClick(p.Centre(p->imgLoad));
  p.dialogs().Push(CancelFile(files));
  p.LeftClick(p.Centre(p->imgSave));
  EXPECT_EQ(p->game.Board, board);
  EXPECT_EQ(p->game.PlayerName, "Bob");
  EXPECT_EQ(std::distance(fs::directory_iterator(ProgramFolder() + "/scenario"), {}), before);
  // The cancelled save still filled the record.
  EXPECT_EQ(p->GameBuffer[0], board[0]);
  EXPECT_EQ(p->GameBuffer[81], 'B');
  EXPECT_EQ(files.seen, (QStringList{"open " + scenarioFolder, "open " + scenarioFolder,
                                     "save " + scenarioFolder}));
}

TEST_F(FilesTest, SavingOverAFileReplacesItWithoutAsking) {
  PutBytes(Scenario("old.sqg"), std::string(300, 'x'));
  Save(Scenario("old.sqg"));
  EXPECT_EQ(FileBytes(Scenario("old.sqg")).size(), 100u);
  EXPECT_EQ(p.dialogs().log, QStringList{"QFileDialog*"});
}

TEST_F(FilesTest, AFileThatCannotBeOpenedOrCreatedShowsIoError) {
  NewGameAs("Bob");
  const BoardBytes board = p->game.Board;
  Load(Scenario("missing.sqg"), {ReadMessage(files)});
  Save(ProgramFolder() + "/no such folder/x.sqg", {ReadMessage(files)});
  EXPECT_EQ(files.seen, (QStringList{"open " + scenarioFolder, "message I/O Error!!! [OK]",
                                     "save " + scenarioFolder, "message I/O Error!!! [OK]"}));
  EXPECT_EQ(p->game.Board, board);
  EXPECT_EQ(p->game.PlayerName, "Bob");
  EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join('\n').toStdString();
}

TEST_F(FilesTest, LongFileLoadsItsFirstHundredBytesAndShortFileIsReported) {
  PutBytes(Scenario("long.sqg"), GameFileBytes(MixedBoard(), "Ann") + std::string(50, '\xFF'));
  Load(Scenario("long.sqg"));
  EXPECT_EQ(p->game.Board, MixedBoard());
  EXPECT_TRUE(p.errors.isEmpty());

  PutBytes(Scenario("short.sqg"), GameFileBytes(StartingFrame(), "Zed").substr(0, 50));
  Load(Scenario("short.sqg"));
  ASSERT_EQ(p.errors.size(), 1);
  EXPECT_TRUE(p.errors[0].contains(Q(Scenario("short.sqg")))) << p.errors[0].toStdString();
  EXPECT_EQ(p->game.Board, MixedBoard());
  EXPECT_EQ(p->game.PlayerName, std::string("Ann\0\0\0\0\0\0\0", 10));
  EXPECT_EQ(p->lblMyScore->text(), "0200");
}

TEST_F(FilesTest, BytesAfterTheNameTravelFromLoadToSave) {
  std::string bytes = GameFileBytes(MixedBoard(), "LongerName");
  for (int i = 91; i < 100; ++i) bytes[i] = static_cast<char>(i - 90);
  PutBytes(Scenario("tail.sqg"), bytes);
  Load(Scenario("tail.sqg"));
  EXPECT_EQ(p->game.PlayerName, "LongerName");

  NewGameAs("Al");
  Save(Scenario("saved.sqg"));
  const std::string saved = FileBytes(Scenario("saved.sqg"));
  ASSERT_EQ(saved.size(), 100u);
  // Only the name's own bytes are written; the rest is what the load left.
  EXPECT_EQ(saved.substr(81, 10), "AlngerName");
  EXPECT_EQ(saved.substr(91), bytes.substr(91));
}

// Hint, save, a new game (which starts without a hint), load, win: a game in
// which the coach gave a hint stays out of the top ten; one without enters.
TEST_F(FilesTest, AHintTravelsWithTheSavedGameAndKeepsItOutOfTheTopTen) {
  for (const bool hint : {true, false}) {
    SCOPED_TRACE(hint ? "with a hint" : "without");
    NewGameAs("Al");
    BoardBytes nearlyWon;
    nearlyWon.fill(kHumanMark);
    nearlyWon[BoardIndex(0, 0)] = 14;  // all but its right side
    nearlyWon[BoardIndex(1, 0)] = 13;  // all but its left side
    p->game.Board = nearlyWon;
    p->game.IscrtajSostojbaNaMatrica();
    if (hint) QTest::keyClick(&p.form(), Qt::Key_I);
    Save(Scenario("coached.sqg"));
    EXPECT_EQ(FileBytes(Scenario("coached.sqg")).substr(96), hint ? "HINT" : std::string(4, '\0'));

    NewGameAs("Al");
    Load(Scenario("coached.sqg"));
    ASSERT_EQ(p->game.Board, nearlyWon);
    p.dialogs().log.clear();
    p.dialogs().Push(DialogScript::PressEnter());
    p.Draw(0, 0, SideRight);
    ASSERT_EQ(p->lblMyScore->text(), "8100");
    EXPECT_EQ(p.dialogs().log.join(","), hint ? "A:mygame*" : "A:mygame*,TForm3*");
  }
}

TEST_F(FilesTest, DamagedBoxBytesLoadAndPlayWithoutHarm) {
  BoardBytes board = StartingFrame();
  for (int i = 0; i < kCells; ++i)
    if (i % 3 == 0) board[i] = static_cast<Byte>(15 + (i * 37) % 239);  // 15..253
  board[BoardIndex(6, 6)] = kHumanMark;
  PutBytes(Scenario("damaged.sqg"), GameFileBytes(board, "\x01\x02\x7F\xFF\xA0"));
  Load(Scenario("damaged.sqg"));
  EXPECT_EQ(p->game.Board, board);
  EXPECT_EQ(p->lblMyScore->text(), "0100");
  // A box with a damaged byte has no picture of its own.
  EXPECT_FALSE(p->CellImages[0]->hasImage());
  EXPECT_TRUE(p->CellImages[1]->hasImage());
  for (int x = 0; x < kSize; ++x) p.Draw(x, 3, SideTop);
  EXPECT_EQ(p->game.GameStarted, 1);
}

}  // namespace
}  // namespace sq::test
