// The top-ten table through the window: the file at start-up, a finished game
// entering it, and the dialog that shows it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <filesystem>

#include "core/board.h"
#include "persist/top10_file.h"
#include "persist/top10_text.h"
#include "tests/ui/support/test_files_support.h"
#include "ui/dialogs/top10.h"
#include "ui/platform/guarded.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

namespace fs = std::filesystem;

// Decodes the string as UTF-8, so a Latin-1 name from the table must go through
// QString::fromLatin1 instead, as in Rows().
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Top10Path() { return ProgramFolder() + "/top10.dat"; }

// All boxes taken but (0, 0) and (1, 0), whose shared line is the last one;
// `mine` of the others are the human side's.
BoardBytes LastLineLeft(int mine) {
  BoardBytes board{};
  for (int i = 0; i < kCells; ++i) {
    if (i == BoardIndex(0, 0) || i == BoardIndex(1, 0)) continue;
    // The count runs down with each box filled, so the first `mine` boxes in index order are the
    // human's. The last line adds both open boxes: 3 gives 5 boxes and a score of 500, 40 gives 42
    // and 4200.
    board[i] = mine-- > 0 ? kHumanMark : kOpponentMark;
  }
  // Both bytes hold 12 for top and bottom; 14 adds 2 for left and 13 adds 1 for right. The side
  // each lacks is the line between them, so one stroke completes both boxes.
  board[BoardIndex(0, 0)] = 14;  // left, top, bottom
  board[BoardIndex(1, 0)] = 13;  // top, right, bottom
  return board;
}

// What the dialog showed, row by row: "name|score".
struct Shown {
  QStringList rows;
  QString rank1Colour, rank2Colour;
};

// The answer keeps a reference to `shown`, which must outlive the dialog. Rows are appended, so
// each reading needs a fresh Shown. Labels 0 to 9 hold the names and 10 to 19 the scores of the
// same ranks.
DialogScript::Answer ReadTable(Shown& shown, Qt::Key key = Qt::Key_Return) {
  return [&shown, key](QDialog* dialog) {
    auto* form3 = qobject_cast<TForm3*>(dialog);
    ASSERT_NE(form3, nullptr) << dialog->metaObject()->className();
    for (int rank = 0; rank < 10; ++rank)
      shown.rows << form3->Labels[rank]->text() + "|" + form3->Labels[rank + 10]->text();
    shown.rank1Colour = form3->Labels[0]->palette().color(QPalette::WindowText).name();
    shown.rank2Colour = form3->Labels[1]->palette().color(QPalette::WindowText).name();
    QTest::keyClick(dialog, key);
  };
}

// The table is flat, with the name of rank k at 2k and its score at 2k + 1. c_str() ends a name at
// its first zero byte, as the labels do.
QStringList Rows(const Top10Table& table) {
  QStringList rows;
  for (int k = 0; k < 10; ++k)
    rows << QString::fromLatin1(table[2 * k].c_str()) + "|" + Q(table[2 * k + 1]);
  return rows;
}

class Top10Test : public ::testing::Test {
 protected:
  // Loads a board through the load button, then draws its last line.
  // `then` answers the dialogs that follow the load: the result, the table.
  void FinishGame(const BoardBytes& board, const std::string& name,
                  std::initializer_list<DialogScript::Answer> then) {
    const std::string file = ProgramFolder() + "/scenario/last-line.sqg";
    PutBytes(file, GameFileBytes(board, name));
    // Answers are used up in the order pushed, so the file chooser's must come before those for
    // the result and the table.
    p.dialogs().Push(ChooseFile(files, Q(file)));
    for (const auto& answer : then) p.dialogs().Push(answer);
    p.LeftClick(p.Centre(p->imgLoad));
    // An ASSERT here leaves only this helper, not the calling test; it keeps the line from being
    // drawn on a board that did not load.
    ASSERT_EQ(p->game.Board, board);
    p.Draw(0, 0, SideRight);
  }

  Program p;
  FileDialogLog files;
};

TEST_F(Top10Test, FirstStartWritesTheDefaultTableAndTheDialogShowsIt) {
  EXPECT_EQ(FileBytes(Top10Path()), FormatTop10(DefaultTop10()));
  EXPECT_EQ(p->Top10, DefaultTop10());

  Shown shown;
  p.dialogs().Push(ReadTable(shown));
  QTest::keyClick(&p.form(), 't');
  EXPECT_EQ(shown.rows, Rows(DefaultTop10()));
  EXPECT_EQ(shown.rank1Colour, "#00ff00");
  EXPECT_EQ(shown.rank2Colour, "#ffff00");
  EXPECT_EQ(p.dialogs().log, QStringList{"TForm3"});
}

TEST_F(Top10Test, DialogLayout) {
  TForm3* form3 = p->Form3;
  // Called directly because this test never opens the dialog.
  form3->FormActivate();
  EXPECT_EQ(form3->size(), QSize(218, 279));
  EXPECT_EQ(form3->imgYes->geometry(), QRect(94, 244, 30, 30));
  EXPECT_EQ(form3->Bevel1->geometry(), QRect(6, 232, 206, 10));
  for (int rank = 0; rank < 10; ++rank) {
    QLabel* name = form3->Labels[rank];
    QLabel* score = form3->Labels[rank + 10];
    EXPECT_EQ(name->objectName(), QString("Label%1").arg(rank + 1));
    EXPECT_EQ(name->pos(), QPoint(8, 72 + 16 * rank));
    // QRect::right() is the last column inside the label, so + 1 gives its outer edge. The scores
    // share that edge at 214 whatever their width, which is why x itself is not checked.
    EXPECT_EQ(score->geometry().right() + 1, 214) << "rank " << rank + 1;
    EXPECT_EQ(score->y(), 72 + 16 * rank);
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(name->font().pixelSize(), 16);
    // QFontInfo describes the font actually found, where QFont would only repeat what was asked
    // for.
    EXPECT_TRUE(QFontInfo(name->font()).fixedPitch()) << QFontInfo(name->font()).family().toStdString();
    EXPECT_TRUE(name->autoFillBackground());
  }
}

TEST_F(Top10Test, TheTableReadAtStartIsTheOneShown) {
  Top10Table table = DefaultTop10();
  table[0] = "Zo\xEB";  // a Latin-1 name
  table[2] = "<b>x</b>";  // shown as typed, never as markup
  // The length is passed because a string built from the bare literal would stop at the first
  // zero: 3 letters and 7 zeros make 10.
  table[4] = std::string("abc\0\0\0\0\0\0\0", 10);  // shown up to its zero byte
  WriteTop10File(Q(Top10Path()), table);
  // The program read its table at start-up, before this file was written, so it has to read again.
  p->VcitajTop10();
  EXPECT_EQ(p->Top10, table);

  Shown shown;
  p.dialogs().Push(ReadTable(shown));
  p.LeftClick(p.Centre(p->imgTop10));
  ASSERT_EQ(shown.rows.size(), 10);
  EXPECT_EQ(shown.rows[0], QString::fromUtf8("Zo\u00EB|1000"));
  EXPECT_EQ(shown.rows[1], "<b>x</b>|900");
  EXPECT_EQ(shown.rows[2], "abc|800");
  EXPECT_EQ(p->Form3->Labels[1]->textFormat(), Qt::PlainText);
}

TEST_F(Top10Test, TheButtonShowsTheTableHeldWithoutReadingTheFile) {
  Top10Table other = DefaultTop10();
  other[0] = "Elsewhere";
  // The file changes behind the program's back and VcitajTop10() is deliberately not called, so
  // the dialog must still show the defaults.
  WriteTop10File(Q(Top10Path()), other);
  Shown shown;
  p.dialogs().Push(ReadTable(shown));
  p.LeftClick(p.Centre(p->imgTop10));
  EXPECT_EQ(shown.rows, Rows(DefaultTop10()));
}

TEST_F(Top10Test, AFinishedGameEntersTheHumanScoreAndShowsTheTable) {
  Shown shown;
  FinishGame(LastLineLeft(3), "Winner",  // 5 boxes: 500
             {DialogScript::PressEnter(), ReadTable(shown)});
  EXPECT_EQ(p.dialogs().log, (QStringList{"QFileDialog*", "A:hisgame*", "TForm3*"}));
  EXPECT_EQ(p->lblMyScore->text(), "0500");

  Top10Table expected = DefaultTop10();
  // After the old 500, and "Player A" 100 gone.
  expected[12] = std::string("Winner\0\0\0\0", 10);
  expected[13] = "500";
  // Ranks 8 to 10 take what ranks 7 to 9 held, so at k = 9 the last row becomes the default's
  // ninth, "Player 9" with 200.
  for (int k = 7; k < 10; ++k) {
    expected[2 * k] = DefaultTop10()[2 * (k - 1)];
    expected[2 * k + 1] = DefaultTop10()[2 * (k - 1) + 1];
  }
  EXPECT_EQ(p->Top10, expected);
  EXPECT_EQ(FileBytes(Top10Path()), FormatTop10(expected));
  ASSERT_EQ(shown.rows.size(), 10);
  EXPECT_EQ(shown.rows[6], "Winner|500");
  EXPECT_EQ(shown.rows[9], "Player 9|200");
  EXPECT_TRUE(p.errors.isEmpty()) << p.errors.join('\n').toStdString();
}

// Enter held down as the last line is drawn: its repeats reach the result and
// the table, which stay up until a fresh press answers each.
DialogScript::Answer HeldEnterThenAFreshOne(QStringList& seen) {
  return [&seen](QDialog* dialog) {
    // The final argument marks each press as an auto-repeat. The class name is noted only if the
    // dialog survives all three, and the keyClick after them is the fresh press that closes it.
    for (int i = 0; i < 3; ++i) QTest::simulateEvent(dialog, true, Qt::Key_Return, {}, "\r", true);
    if (dialog->isVisible()) seen << dialog->metaObject()->className();
    QTest::keyClick(dialog, Qt::Key_Return);
  };
}

TEST_F(Top10Test, AnEnterHeldOnTheLastLineClosesNeitherTheResultNorTheTable) {
  QStringList seen;
  FinishGame(LastLineLeft(3), "Winner", {HeldEnterThenAFreshOne(seen), HeldEnterThenAFreshOne(seen)});
  EXPECT_EQ(p.dialogs().log, (QStringList{"QFileDialog*", "A:hisgame*", "TForm3*"}));
  EXPECT_EQ(seen, (QStringList{"TForm2", "TForm3"})) << "each stayed up through the repeats";
}

TEST_F(Top10Test, AScoreBelowTheTenthChangesNothing) {
  Top10Table high = DefaultTop10();
  // With every score at 5000, the 4200 of the game below cannot reach even the tenth place.
  for (int k = 0; k < 10; ++k) high[2 * k + 1] = "5000";
  WriteTop10File(Q(Top10Path()), high);
  p->VcitajTop10();
  const std::string before = FileBytes(Top10Path());

  FinishGame(LastLineLeft(40), "Loser", {DialogScript::PressEnter()});  // 4200, a win
  EXPECT_EQ(p.dialogs().log, (QStringList{"QFileDialog*", "A:mygame*"}));
  EXPECT_EQ(p->Top10, high);
  EXPECT_EQ(FileBytes(Top10Path()), before);
}

class Top10CloseTest : public Top10Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Top10CloseTest, ClosesWithTheClickSound) {
  // Made a std::string so that the comparisons below compare text; on const char* they would
  // compare addresses.
  const std::string how = GetParam();
  p.dialogs().Push([&](QDialog* dialog) {
    p.SoundsReportedAsErrors();  // from here on every sound is reported
    QTest::keyClick(dialog, Qt::Key_A);  // other keys do nothing
    EXPECT_TRUE(dialog->isVisible());
    auto* form3 = static_cast<TForm3*>(dialog);
    if (how == "Enter") QTest::keyClick(form3->imgYes, Qt::Key_Return);
    if (how == "Escape") QTest::keyClick(form3->imgYes, Qt::Key_Escape);
    if (how == "OK") {
      // The click goes to the window rather than to the button, so Qt itself has to find the
      // widget under that point.
      const QPoint at = form3->imgYes->geometry().center();
      QTest::mouseMove(dialog->windowHandle(), at);
      QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, at);
    }
  });
  p->imgTop10Click();
  EXPECT_FALSE(p->Form3->isVisible());
  // Exactly one sound is expected, so the A key pressed earlier must have stayed silent too.
  EXPECT_EQ(p.SoundsAsked(), QStringList{"clkokcnc.wav"});
}

INSTANTIATE_TEST_SUITE_P(Top10, Top10CloseTest, ::testing::Values("Enter", "Escape", "OK"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Top10Test, DamagedTablesAreReportedAndTheFileKept) {
  struct Damage {
    const char* what;
    // An index into the flat table, where odd elements are scores: 19 is the tenth rank's, 5 the
    // third's, 9 the fifth's and 1 the first's.
    int element;
    std::string value;
  };
  const Damage cases[] = {{"a tenth score that is no number", 19, "1OO"},
                          {"a higher score that is no number", 5, "garbage\x01"},
                          {"a missing score (a short file)", 9, ""},
                          {"a score beyond 32 bits", 1, "99999999999"}};
  for (const Damage& d : cases) {
    // Each case starts from the defaults, written and read again, so nothing entered or damaged in
    // the round before carries over.
    Top10Table table = DefaultTop10();
    table[d.element] = d.value;
    WriteTop10File(Q(Top10Path()), table);
    p->VcitajTop10();
    const std::string before = FileBytes(Top10Path());
    // One Program serves all the cases, so errors and log are emptied to make the checks below
    // count this game alone.
    p.errors.clear();
    p.dialogs().log.clear();

    FinishGame(LastLineLeft(40), "Ann", {DialogScript::PressEnter()});
    ASSERT_EQ(p.errors.size(), 1) << d.what;
    EXPECT_TRUE(p.errors[0].contains("'" + QString::fromLatin1(d.value.c_str()) + "'"))
        << d.what << ": " << p.errors[0].toStdString();
    EXPECT_EQ(FileBytes(Top10Path()), before) << d.what;
    EXPECT_FALSE(p.dialogs().log.contains("TForm3*")) << d.what;
  }
}

TEST_F(Top10Test, AFileWithFewerLinesReadsAndTheGameStillEnters) {
  // Only the first name and score are given; the elements after them read as empty strings.
  PutBytes(Top10Path(), ScrambleLine("Solo") + "\r\n" + ScrambleLine("300") + "\r\n");
  p->VcitajTop10();
  EXPECT_EQ(p->Top10[0], "Solo");
  EXPECT_EQ(p->Top10[2], "");
  // The empty tenth score is no number: the game is reported, not entered.
  FinishGame(LastLineLeft(40), "Ann", {DialogScript::PressEnter()});
  ASSERT_EQ(p.errors.size(), 1);
  EXPECT_TRUE(p.errors[0].contains("''")) << p.errors[0].toStdString();
}

TEST_F(Top10Test, AFailedWriteLeavesTheOldTableAndShowsNoDialog) {
  const std::string before = FileBytes(Top10Path());
  // The table is replaced by renaming the new file over it, which a
  // folder of that name refuses.
  const std::string moved = Top10Path() + ".kept";
  fs::rename(Top10Path(), moved);
  fs::create_directories(Top10Path() + "/in the way");
  FinishGame(LastLineLeft(40), "Ann", {DialogScript::PressEnter()});
  // The old file goes back before the checks, which read it by its own name. Left as
  // "top10.dat.kept", it would also match the prefix that the search for temporary files rejects.
  fs::remove_all(Top10Path());
  fs::rename(moved, Top10Path());

  ASSERT_EQ(p.errors.size(), 1);
  EXPECT_TRUE(p.errors[0].contains(Q(Top10Path()))) << p.errors[0].toStdString();
  EXPECT_EQ(p.dialogs().log, (QStringList{"QFileDialog*", "A:mygame*"}));
  // The name and score were entered in the table held, unordered.
  EXPECT_EQ(p->Top10[18], "Ann" + std::string(7, '\0'));
  EXPECT_EQ(p->Top10[19], "4200");
  EXPECT_EQ(FileBytes(Top10Path()), before);
  // No temporary file is left beside it.
  for (const auto& entry : fs::directory_iterator(ProgramFolder()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("top10.dat."))
        << entry.path().string();
}

}  // namespace
}  // namespace sq::test
