// The opponent's last lines marked over the board, read back from the
// window's picture as the player sees it, and the options that switch the
// marks and the keyboard's frame off.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/network_play.h"
#include "persist/data_paths.h"
#include "persist/game_record.h"
#include "tests/ui/support/test_turn_flow_marks_support.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

using sq::test::PrintTo;

class Marks : public ::testing::Test {
 protected:
  Program program;
  Game& game() { return program->game; }
  BoardBytes& board() { return program->game.Board; }

  // Lines of the opponent drawn before the player's move, none of them
  // completing a box.
  void Prepare(const std::vector<BoardLine>& lines) {
    for (const BoardLine& l : lines) {
      game().SetSostojbaNaPole(l.x, l.y, l.side, 2);
      ASSERT_EQ(game().MoveError, 0) << "line " << l.x << "," << l.y << "," << l.side;
    }
  }

  // Boxes (1,1), (2,1), (3,1) closed on three sides but for the right sides
  // between them: the computer's answer takes all three and draws once more.
  void PrepareChainOfThree() {
    Prepare({{1, 1, SideLeft}, {1, 1, SideTop}, {2, 1, SideTop}, {3, 1, SideTop},
             {1, 1, SideBottom}, {2, 1, SideBottom}, {3, 1, SideBottom}});
  }

  // The pictures under the marks are still the pictures of the codes.
  void ExpectBoxesShowBoard() {
    for (int i = 0; i < kCells; ++i) {
      const QImage file = LoadJpeg(game().ImagePath(std::to_string(board()[i])));
      ASSERT_TRUE(program->CellImages[i]->image() == file) << "box index " << i;
    }
  }

  void WriteOptions(const QByteArray& text) {
    QFile file(QString::fromStdString(OptionsFilePath(QString::fromStdString(game().AppPath))
                                          .toStdString()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    program->ReadINI();
  }
};

TEST_F(Marks, TheComputersWholeAnswerWithItsCaptureRunIsMarkedAndNothingElse) {
  program.NewGame(0);
  PrepareChainOfThree();
  const BoardBytes before = board();
  program.Draw(6, 6, SideLeft);

  const std::vector<BoardLine> answer = NewLines(before, board(), {6, 6, SideLeft});
  // Three boxes taken, then one more line.
  ASSERT_EQ(std::count(board().begin(), board().end(), kOpponentMark), 3);
  ASSERT_EQ(answer.size(), 4U);
  for (const BoardLine& capture :
       {BoardLine{1, 1, SideRight}, BoardLine{2, 1, SideRight}, BoardLine{3, 1, SideRight}}) {
    EXPECT_NE(std::find(answer.begin(), answer.end(), SameLine(capture)), answer.end());
  }
  EXPECT_EQ(MarkedOnScreen(program.form()), answer);
  // The lines prepared before the player's line are no longer marked, and
  // the marks leave the pictures and the board as they were.
  ExpectBoxesShowBoard();
}

TEST_F(Marks, ARefusedLineLeavesTheMarks) {
  program.NewGame(0);
  program.Draw(6, 6, SideLeft);
  const std::vector<BoardLine> marked = MarkedOnScreen(program.form());
  ASSERT_FALSE(marked.empty());
  program.Draw(6, 6, SideLeft);
  ASSERT_EQ(game().MoveError, 1);
  EXPECT_EQ(MarkedOnScreen(program.form()), marked);
}

// Where the opponent's lines after an action are counted from.
enum class Since { Nothing, TheAction, StartingFrame };

struct ClearCase {
  const char* what;
  std::function<void(Program&)> action;
  Since since;
};

class MarksAfter : public Marks, public ::testing::WithParamInterface<ClearCase> {};

// After each of these the marks are exactly the lines the opponent drew
// since: none, or the answer to the new line, or the computer's opening.
TEST_P(MarksAfter, TheMarksFollowTheBoard) {
  program.NewGame(0);
  PrepareChainOfThree();
  program.Draw(6, 6, SideLeft);
  ASSERT_FALSE(MarkedOnScreen(program.form()).empty());

  const BoardBytes before = board();
  GetParam().action(program);
  const BoardBytes after = board();
  std::vector<BoardLine> expected;
  // The opponent's lines are those drawn since, but for the player's one.
  if (GetParam().since == Since::TheAction) expected = NewLines(before, after, {5, 5, SideTop});
  if (GetParam().since == Since::StartingFrame) expected = NewLines(StartingFrame(), after, {});
  EXPECT_EQ(MarkedOnScreen(program.form()), expected) << BoardText(after);
  ExpectBoxesShowBoard();
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarksAfter,
    ::testing::Values(
        ClearCase{"the players next line",
                  [](Program& p) {
                    p.Draw(5, 5, SideTop);
                    ASSERT_FALSE(MarkedOnScreen(p.form()).empty());
                  },
                  Since::TheAction},
        ClearCase{"undo", [](Program& p) { p.LeftClick(p.Centre(p->imgUndo)); }, Since::Nothing},
        ClearCase{"a load",
                  [](Program& p) {
                    BoardToRecord(StartingFrame(), p->GameBuffer);
                    p->ApplyGameBuffer();
                  },
                  Since::Nothing},
        ClearCase{"a new game the player begins", [](Program& p) { p.NewGame(0); }, Since::Nothing},
        ClearCase{"a new game the computer begins",
                  [](Program& p) {
                    p.NewGame(1);
                    ASSERT_EQ(LinesDrawn(p->game.Board), LinesDrawn(StartingFrame()) + 1);
                  },
                  Since::StartingFrame}),
    CaseName());

TEST_F(Marks, EveryLineOfThePeerSinceThePlayersLastIsMarked) {
  program.NewGame(0);
  // This side connects; NetTurn 0 is the peer's turn.
  game().NetworkGame = 1;
  game().IWillConnect = 1;
  game().NetTurn = 0;
  // Two boxes open only at the bottom, as a loaded position: nothing marked.
  Prepare({{4, 4, SideLeft}, {4, 4, SideTop}, {4, 4, SideRight},
           {6, 4, SideLeft}, {6, 4, SideTop}, {6, 4, SideRight}});
  program->ClearHighlight();
  ASSERT_TRUE(MarkedOnScreen(program.form()).empty());

  // The peer takes both boxes, keeping the turn, then draws a line that
  // takes none and passes the turn.
  const BoardBytes before = board();
  for (std::array<Byte, 4> move : {std::array<Byte, 4>{4, 4, SideBottom, 1},
                                   std::array<Byte, 4>{6, 4, SideBottom, 1},
                                   std::array<Byte, 4>{7, 7, SideTop, 0}}) {
    ASSERT_EQ(CheckPeerMove(game(), NetRole::Connecting, move), PeerMoveFault::None)
        << int(move[0]) << "," << int(move[1]) << "," << int(move[2]);
    ApplyPeerMove(game(), NetRole::Connecting, move);
  }
  const std::vector<BoardLine> peerLines = NewLines(before, board(), {});
  ASSERT_EQ(peerLines.size(), 3U);
  EXPECT_EQ(MarkedOnScreen(program.form()), peerLines);
  ExpectBoxesShowBoard();

  // A refused line leaves the marks; the player's accepted line takes them.
  ASSERT_EQ(game().NetTurn, 1);
  program.Draw(7, 7, SideTop);
  ASSERT_EQ(game().MoveError, 1);
  EXPECT_EQ(MarkedOnScreen(program.form()), peerLines);
  program.Draw(2, 2, SideTop);
  ASSERT_EQ(game().MoveError, 0);
  EXPECT_TRUE(MarkedOnScreen(program.form()).empty());
}

TEST_F(Marks, HighlightLastOffInTheOptionsShowsNoMarks) {
  WriteOptions("[Options]\nHighlightLast=0\n");
  program.NewGame(0);
  program.Draw(6, 6, SideLeft);
  EXPECT_TRUE(MarkedOnScreen(program.form()).empty());

  WriteOptions("[Options]\nHighlightLast=1\n");
  EXPECT_EQ(MarkedOnScreen(program.form()).size(), 1U);
}

}  // namespace
}  // namespace sq::test
