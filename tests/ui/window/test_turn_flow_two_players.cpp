// Two players at one computer through the main window: turns that pass and
// stay, no computer move, undo, the end for either player, the top ten left
// alone, save and load, and the switch to a computer game and back.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "core/board.h"
#include "persist/data_paths.h"
#include "tests/ui/support/test_files_support.h"
#include "tests/ui/support/test_turn_flow_marks_support.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/widgets/board_overlay.h"
#include "ui/window/main.h"
#include "ui/window/two_player_pictures.h"

namespace sq::test {
namespace {

using sq::test::PrintTo;

constexpr int kFirst = TwoPlayerTurns::kFirst;
constexpr int kSecond = TwoPlayerTurns::kSecond;

struct Move {
  int x, y, side;
  int mover;       // who is to draw it
  int moverAfter;  // who is to draw next
};

// The sum of a picture's brightness.
long Light(const QImage& picture) {
  long sum = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) sum += picture.pixelColor(x, y).value();
  return sum;
}

class TwoPlayers : public ::testing::Test {
 protected:
  Program program;
  Game& game() { return program->game; }
  BoardBytes& board() { return program->game.Board; }

  // Lines that take no box, drawn as a loaded position would have them.
  void Prepare(const std::vector<BoardLine>& lines) {
    for (const BoardLine& l : lines) {
      game().SetSostojbaNaPole(l.x, l.y, l.side, 2);
      ASSERT_EQ(game().MoveError, 0);
    }
    program->ClearHighlight();  // as after a load
  }

  // The mover as the window shows it: lit name, mark and score, the other's
  // dimmed, and the board's description for screen readers.
  int MoverShown() {
    const auto lit = [](const QLabel* label) { return label->palette().color(QPalette::WindowText).value() == 255; };
    const bool firstLit = lit(program->twoPlayerRow().MyName()) && lit(program->lblMyScore);
    const bool secondLit = lit(program->twoPlayerRow().HisName()) && lit(program->lblHisScore);
    EXPECT_NE(firstLit, secondLit) << "exactly one player is lit";
    const int shown = firstLit ? kFirst : kSecond;
    const QLabel* name = shown == kFirst ? program->twoPlayerRow().MyName() : program->twoPlayerRow().HisName();
    EXPECT_EQ(program->imgMain->accessibleDescription(), name->text() + " to move");
    // The lit mark is the picture of the described row, the other darker.
    const QImage litMark = (shown == kFirst ? program->imgMyImage : program->imgHisImage)->image();
    const QImage dimMark = (shown == kFirst ? program->imgHisImage : program->imgMyImage)->image();
    EXPECT_GT(Light(litMark), 2 * Light(dimMark));
    return shown;
  }

  // What the announcement of the end shows, caught while it is up.
  void AnswerAndKeepPicture(QImage& shown) {
    program.dialogs().Push([&shown](QDialog* dialog) {
      shown = static_cast<TForm2*>(dialog)->imgAsk->image();
      DialogScript::PressEnter()(dialog);
    });
  }

  void ExpectNoErrors() {
    EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join("\n").toStdString();
  }
};

struct TurnCase {
  const char* what;
  std::vector<BoardLine> prepared;
  std::vector<Move> moves;
  const char* myScore;
  const char* hisScore;
};

class TwoPlayerTurnFlow : public TwoPlayers, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TwoPlayerTurnFlow, TurnsPassAndStayAsTheLinesTakeBoxes) {
  const TurnCase& c = GetParam();
  program.NewTwoPlayerGame("Anna", "Bob");
  EXPECT_EQ(program.dialogs().log, QStringList({"Q:newgame*", "TForm4*", "A:twoplayers-start*"}));
  Prepare(c.prepared);
  EXPECT_EQ(MoverShown(), kFirst);
  EXPECT_EQ(program->twoPlayerRow().MyName()->text(), "Anna");
  EXPECT_EQ(program->twoPlayerRow().HisName()->text(), "Bob");

  for (const Move& m : c.moves) {
    ASSERT_EQ(game().Turns.Mover(), m.mover) << m.x << "," << m.y << "/" << m.side;
    const int linesBefore = LinesDrawn(board());
    program.Draw(m.x, m.y, m.side);
    ASSERT_EQ(game().MoveError, 0);
    EXPECT_EQ(LinesDrawn(board()), linesBefore + 1) << "the computer never moves";
    EXPECT_EQ(game().Turns.Mover(), m.moverAfter);
    EXPECT_EQ(MoverShown(), m.moverAfter);
  }
  EXPECT_EQ(program->lblMyScore->text(), c.myScore);
  EXPECT_EQ(program->lblHisScore->text(), c.hisScore);
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    TwoPlayers, TwoPlayerTurnFlow,
    ::testing::Values(
        TurnCase{"lines without a box alternate",
                 {},
                 {{4, 4, SideLeft, kFirst, kSecond},
                  {2, 2, SideTop, kSecond, kFirst},
                  {6, 6, SideRight, kFirst, kSecond}},
                 "0000",
                 "0000"},
        TurnCase{"a box gives the first player another line",
                 {{4, 4, SideTop}, {4, 4, SideRight}, {4, 4, SideBottom}},
                 {{4, 4, SideLeft, kFirst, kFirst}, {1, 1, SideRight, kFirst, kSecond}},
                 "0100",
                 "0000"},
        TurnCase{"a box of the second player counts for the opponent",
                 {{4, 4, SideTop}, {4, 4, SideRight}, {4, 4, SideBottom}},
                 {{1, 1, SideRight, kFirst, kSecond},
                  {4, 4, SideLeft, kSecond, kSecond},
                  {6, 6, SideTop, kSecond, kFirst}},
                 "0000",
                 "0100"}),
    CaseName());

TEST_F(TwoPlayers, ARefusedLineKeepsTheTurnAndUndoGivesTheTurnBack) {
  program.NewTwoPlayerGame("Anna", "Bob");
  program.Draw(4, 4, SideLeft);
  ASSERT_EQ(game().Turns.Mover(), kSecond);
  // Bob tries the same line: refused, still Bob's turn.
  program.Draw(3, 4, SideRight);
  EXPECT_EQ(game().MoveError, 1);
  EXPECT_EQ(game().Turns.Mover(), kSecond);
  const BoardBytes afterAnna = board();

  program.Draw(2, 2, SideTop);
  ASSERT_EQ(game().Turns.Mover(), kFirst);
  // Undo takes Bob's line back and gives Bob the turn; once more changes nothing.
  for (int undo = 1; undo <= 2; ++undo) {
    program.LeftClick(program.Centre(program->imgUndo));
    EXPECT_EQ(board(), afterAnna) << "undo " << undo;
    EXPECT_EQ(game().Turns.Mover(), kSecond) << "undo " << undo;
    EXPECT_EQ(MoverShown(), kSecond);
  }
  ExpectNoErrors();
}

TEST_F(TwoPlayers, TheOtherPlayersLinesAreMarkedForTheMover) {
  program.NewTwoPlayerGame("Anna", "Bob");
  Prepare({{4, 4, SideTop}, {4, 4, SideRight}, {4, 4, SideBottom}});
  // Anna takes a box and draws once more: both lines are marked for Bob.
  program.Draw(4, 4, SideLeft);
  EXPECT_TRUE(MarkedOnScreen(program.form()).empty()) << "nothing marked during Anna's own turn";
  program.Draw(1, 1, SideRight);
  EXPECT_EQ(MarkedOnScreen(program.form()),
            (std::vector<BoardLine>{SameLine({1, 1, SideRight}), SameLine({4, 4, SideLeft})}));
  // Bob's line takes the marks away; once his turn ends Anna sees his line.
  program.Draw(6, 6, SideTop);
  EXPECT_EQ(MarkedOnScreen(program.form()), (std::vector<BoardLine>{SameLine({6, 6, SideTop})}));
  ExpectNoErrors();
}

TEST_F(TwoPlayers, TheBoxCursorTakesTheMoversColour) {
  program.NewTwoPlayerGame("Anna", "Bob");
  program.MoveTo({470, 20});  // off the board: the frame comes on the centre box
  QTest::keyClick(&program.form(), Qt::Key_Left);
  EXPECT_EQ(FrameOnScreen(program.form()), (BoardLine{4, 4, SideLeft}));
  QTest::keyClick(&program.form(), Qt::Key_Return);  // Anna draws, Bob to move
  ASSERT_EQ(game().Turns.Mover(), kSecond);
  EXPECT_EQ(FrameOnScreen(program.form(), BoardOverlay::kSecondFrameColour),
            (BoardLine{4, 4, SideLeft}));
  EXPECT_EQ(FrameOnScreen(program.form()), BoardLine{}) << "no amber frame while Bob moves";
  ExpectNoErrors();
}

struct EndCase {
  const char* what;
  int firstBoxes;  // of the 78 boxes taken before the last three
  int winner;
  const char* headline;
  const char* detail;
};

class TwoPlayerEnd : public TwoPlayers, public ::testing::WithParamInterface<EndCase> {};

// Three open boxes at the bottom right, all others taken; Anna takes the
// three and the game ends.
TEST_P(TwoPlayerEnd, TheWinnerIsNamedAndTheTopTenStaysAsItWas) {
  const EndCase& c = GetParam();
  const std::string top10Path =
      Top10FilePath(QString::fromStdString(ProgramFolder())).toStdString();
  program.NewTwoPlayerGame("Anna", "Bob");
  const std::string tableBefore = FileBytes(top10Path);
  const Top10Table shownBefore = program->Top10;

  BoardBytes nearlyDone{};
  for (int i = 0; i < kCells; ++i) nearlyDone[i] = i < c.firstBoxes ? kHumanMark : kOpponentMark;
  nearlyDone[BoardIndex(6, 8)] = 14;
  nearlyDone[BoardIndex(7, 8)] = 9;
  nearlyDone[BoardIndex(8, 8)] = 13;
  board() = nearlyDone;
  game().IscrtajSostojbaNaMatrica();
  game().IspisiRezultat();
  program.dialogs().log.clear();

  program.Draw(6, 8, SideRight);
  EXPECT_EQ(game().Turns.Mover(), kFirst);
  QImage announced;
  AnswerAndKeepPicture(announced);
  program.Draw(8, 8, SideLeft);

  EXPECT_EQ(program.dialogs().log, QStringList({"A:twoplayers-winner*"})) << "no top-ten table";
  const QImage mark = QImage(c.winner == kFirst ? ":/main/my_mark.jpg" : ":/main/his_mark.jpg");
  EXPECT_TRUE(announced == TwoPlayerMessage(mark.convertToFormat(QImage::Format_RGB32),
                                            c.winner == kFirst ? QColor(255, 255, 0) : QColor(0, 255, 0),
                                            c.headline, c.detail))
      << "the announcement names the winner with both scores";
  EXPECT_EQ(FileBytes(top10Path), tableBefore);
  EXPECT_EQ(program->Top10, shownBefore);
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    TwoPlayers, TwoPlayerEnd,
    ::testing::Values(EndCase{"first player wins", 39, kFirst, "Anna wins!", "4200 to 3900"},
                      EndCase{"second player wins", 30, kSecond, "Bob wins!", "4800 to 3300"}),
    CaseName());

TEST_F(TwoPlayers, SaveAndLoadKeepTheFileAndTheFirstPlayerMovesOn) {
  FileDialogLog files;
  const std::string path = ProgramFolder() + "/scenario/two.sqg";
  program.NewTwoPlayerGame("Anna", "Bob");
  program.Draw(4, 4, SideLeft);  // Bob to move
  const BoardBytes saved = board();
  program.dialogs().Push(ChooseFile(files, QString::fromStdString(path)));
  program.LeftClick(program.Centre(program->imgSave));
  EXPECT_EQ(FileBytes(path), GameFileBytes(saved, "Anna")) << "100 bytes, Anna's name";

  program.Draw(2, 2, SideTop);
  program.Draw(6, 6, SideTop);
  program.dialogs().Push(ChooseFile(files, QString::fromStdString(path)));
  program.LeftClick(program.Centre(program->imgLoad));
  EXPECT_EQ(board(), saved);
  EXPECT_TRUE(game().TwoPlayerGame());
  EXPECT_EQ(game().Turns.Mover(), kFirst);
  EXPECT_EQ(MoverShown(), kFirst);
  EXPECT_EQ(program->twoPlayerRow().MyName()->text(), "Anna");
  program.Draw(6, 6, SideLeft);
  EXPECT_EQ(game().Turns.Mover(), kSecond);
  ExpectNoErrors();
}

TEST_F(TwoPlayers, AComputerGameBetweenTwoGamesOfTwoPlayers) {
  program.NewTwoPlayerGame("Anna", "Bob");
  ASSERT_EQ(game().Turns.Mover(), kFirst);
  const QFont twoPlayerFont = program->lblMyScore->font();

  // A computer game: the described row, and the computer answers.
  program.dialogs().Push(DialogScript::ClickYes());
  program.dialogs().Push([](QDialog* dialog) {
    QTest::mouseClick(static_cast<TForm4*>(dialog)->rbComputer, Qt::LeftButton);
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  program.dialogs().Push(DialogScript::ClickYes());
  program.FixDraws(0);
  program.LeftClick(program.Centre(program->imgNew));
  ASSERT_FALSE(game().TwoPlayerGame());
  EXPECT_FALSE(program->twoPlayerRow().MyName()->isVisible());
  EXPECT_EQ(program->lblMyScore->font().pixelSize(), 48);
  EXPECT_EQ(program->lblMyScore->pos(), QPoint(56, 408));
  EXPECT_EQ(program->lblMyScore->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  EXPECT_EQ(program->lblMyScore->accessibleName(), "Your score");
  const int linesBefore = LinesDrawn(board());
  program.Draw(4, 4, SideLeft);
  EXPECT_GT(LinesDrawn(board()), linesBefore + 1) << "the computer answers";

  // Two players again: the second player begins this time.
  program.NewTwoPlayerGame("Anna", "Bob");
  EXPECT_EQ(game().Turns.Mover(), kSecond);
  EXPECT_EQ(MoverShown(), kSecond);
  EXPECT_EQ(program->lblMyScore->font(), twoPlayerFont);
  EXPECT_EQ(board(), StartingFrame());
  ExpectNoErrors();
}

}  // namespace
}  // namespace sq::test
