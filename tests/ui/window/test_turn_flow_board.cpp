// The game as the player drives it: clicks on the board through the main
// window, the computer's answers, undo and the new-game button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <array>
#include <tuple>
#include <vector>

#include "core/board.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

using sq::test::PrintTo;

// Plays whole turns on a live main window and checks what a click leaves behind: board bytes,
// scores, box pictures, sounds and dialogs. The tests share a fixture that owns the program under
// test. A typical test starts a game with NewGame, may place opponent lines straight into the game
// object, clears or arms the recorders, then clicks and compares state. The recorders (errors,
// sounds, dialog log) accumulate, so they must be cleared or armed after the setup and before the
// click being judged. Parameterised suites derive from the same fixture and vary one rule each.
struct Line {
  int x, y, side;
};

class TurnFlow : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so each test and each parameter gets its
  // own window and game, and no board, undo or timer state carries over.
  Program program;
  Game& game() { return program->game; }
  // Returns a reference to the live board, not a copy. A test that needs the earlier position must
  // store it in a BoardBytes variable before clicking.
  BoardBytes& board() { return program->game.Board; }
  Byte At(int x, int y) { return board()[BoardIndex(x, y)]; }

  // Lines drawn for the opponent before the player's move, as a loaded
  // position would have them; none of them may complete a box.
  void Prepare(const std::vector<Line>& lines) {
    // The lines bypass the mouse and go in as side 2, the opponent, so no computer answer and no
    // undo snapshot comes from them. MoveError is checked after each one because a line listed
    // twice, or one already on the frame, would otherwise spoil the position unnoticed.
    for (const Line& l : lines) {
      game().SetSostojbaNaPole(l.x, l.y, l.side, 2);
      ASSERT_EQ(game().MoveError, 0) << "line " << l.x << "," << l.y << "," << l.side;
    }
    // A score still at zero proves the prepared lines completed no box, which the later score
    // checks rely on.
    ASSERT_EQ(program->lblHisScore->text(), "0000");
  }

  std::pair<QString, QString> Scores() {
    return {program->lblMyScore->text(), program->lblHisScore->text()};
  }

  // Every box shows the picture of its code.
  void ExpectBoxesShowBoard() {
    // Compares pixels, not codes: the image held by each cell must equal the file that the game's
    // own path lookup gives for that board byte. This catches a board that changed without its box
    // being redrawn. The first mismatch ends the loop.
    for (int i = 0; i < kCells; ++i) {
      const QImage shown = program->CellImages[i]->image();
      const QImage file = LoadJpeg(game().ImagePath(std::to_string(board()[i])));
      ASSERT_TRUE(shown == file) << "box index " << i << " code " << int(board()[i]);
    }
  }

  void ExpectNoErrors() {
    EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join("\n").toStdString();
  }
};

// Side codes run left 1, top 2, right 3, bottom 4, so index 0 is only a filler. The cursor numbers
// don't follow the same order: top is 7 and right is 6.
constexpr int kCursorOf[] = {0, 5, 7, 6, 8};  // by side code

TEST_F(TurnFlow, ClicksBeforeTheFirstGameChangeNothingAndAreSilent) {
  program.SoundsReportedAsErrors();
  const BoardBytes before = board();
  program.LeftClick(Program::BoxCentre(4, 4));
  program.LeftClick(Program::BoxCentre(0, 0));
  EXPECT_EQ(program->Label3->text(), "0");  // the Tag of the last box passed
  EXPECT_EQ(board(), before);
  // The undo board is still all zeros, unlike the framed board, so a click without a game takes no
  // snapshot either.
  EXPECT_EQ(game().UndoBoard, BoardBytes{});
  EXPECT_FALSE(program->imgUndo->isEnabled());
  EXPECT_FALSE(program->CellImages[BoardIndex(4, 4)]->hasImage());
  ExpectNoErrors();
}

TEST_F(TurnFlow, PointerLeavesTheBoxTagInLabel3) {
  // The boxes are asymmetric on purpose: a mix-up of column and row would give different tags. (8,
  // 0) has tag 8, while (0, 8) has tag 72.
  for (auto [x, y] : {std::pair{3, 5}, std::pair{8, 0}, std::pair{0, 8}}) {
    program.MoveTo(Program::BoxCentre(x, y));
    EXPECT_EQ(program->Label3->text(), QString::number(BoxTag(x, y)));
  }
  // Pins the formula itself, x + 9 * y, here 3 + 45 = 48. Without it the loop would only show that
  // the label and BoxTag agree with each other.
  EXPECT_EQ(BoxTag(3, 5), 48);
}

TEST_F(TurnFlow, RightClicksTurnEveryBoxClockwise) {
  // The check comes before each click, so the fifth entry proves that four turns lead back to
  // left.
  const int expected[] = {5, 7, 6, 8, 5};  // left, up, right, down, left
  for (int clicks = 0; clicks <= 4; ++clicks) {
    for (Picture* cell : program->CellImages) {
      ASSERT_EQ(cell->cursorNumber(), expected[clicks]) << "after " << clicks << " right clicks";
    }
    // Each click lands on a different box, (0, 6), (1, 5) and so on, yet all cells must change:
    // the direction belongs to the whole board, not to one box.
    program.RightClick(Program::BoxCentre(clicks, 6 - clicks));
  }
}

TEST_F(TurnFlow, OneRightClickThenALeftClickDrawsTopSides) {
  program.NewGame(0);
  program.RightClick(Program::BoxCentre(4, 4));
  program.LeftClick(Program::BoxCentre(4, 4));
  EXPECT_TRUE(HasSide(board(), 4, 4, SideTop));
  // A line between two boxes is stored in both, so the top of (4, 4) must also appear as the
  // bottom of (4, 3).
  EXPECT_TRUE(HasSide(board(), 4, 3, SideBottom));
  EXPECT_FALSE(HasSide(board(), 4, 4, SideLeft));
  // The snapshot is the position before the click, so it holds the bare frame without the new
  // line.
  EXPECT_EQ(game().UndoBoard, StartingFrame());
  EXPECT_TRUE(program->imgUndo->isEnabled());
  ExpectNoErrors();
}

// A click right after a dialog closes, before the pointer moved: Label3
// still holds its design caption, or the box the pointer passed last.
TEST_F(TurnFlow, AClickActsOnTheBoxItWasMadeOnWhateverLabel3Holds) {
  for (const char* label3 : {"Label3", "0", "40"}) {
    SCOPED_TRACE(label3);
    program.NewGame(0);
    const QPoint at = Program::BoxCentre(2, 6);
    program.MoveTo(at);
    // The label is overwritten after the pointer move and the click is then sent directly, so
    // nothing refreshes the label before the press. "0" and "40" are valid tags, of boxes (0, 0)
    // and (4, 4); a click that trusted them would draw on the wrong box.
    program->Label3->setText(label3);
    QTest::mouseClick(program->windowHandle(), Qt::LeftButton, {}, at);
    ExpectNoErrors();
    EXPECT_TRUE(HasSide(board(), 2, 6, SideLeft));
    EXPECT_EQ(program->Label3->text(), QString::number(2 + 9 * 6));
    EXPECT_TRUE(program->imgUndo->isEnabled());
  }
}

TEST_F(TurnFlow, RefusedClickPlaysTheErrorSoundAndKeepsTheUndo) {
  program.NewGame(0);
  program.SoundsReportedAsErrors();
  program.Draw(0, 4, SideLeft);  // the frame, before any line of the player's
  EXPECT_FALSE(program->imgUndo->isEnabled()) << "nothing to take back yet";
  // Sound goes off and the list is emptied, so the legal move that follows leaves no sound entries
  // among the errors.
  program->SoundOn = 0;
  program.errors.clear();

  program.Draw(4, 4, SideLeft);
  const BoardBytes afterAnswer = board();
  // More than one new line means the computer has answered, so the undo below has both moves to
  // take back.
  ASSERT_GT(LinesDrawn(afterAnswer), LinesDrawn(StartingFrame()) + 1);

  program.SoundsReportedAsErrors();
  // Three refusals: the same line again, the same line named from its neighbour (the right of (3,
  // 4) is the left of (4, 4)), and a frame line. None may overwrite the undo snapshot, or undo
  // would lose the player's last real move.
  for (Line drawn : {Line{4, 4, SideLeft}, Line{3, 4, SideRight}, Line{0, 4, SideLeft}}) {
    program.errors.clear();
    program.Draw(drawn.x, drawn.y, drawn.side);
    EXPECT_EQ(program.SoundsAsked(), QStringList({"errorwav.wav"}));
    EXPECT_EQ(game().MoveError, 1);
    EXPECT_EQ(board(), afterAnswer) << "the computer must not move";
    EXPECT_EQ(game().UndoBoard, StartingFrame()) << "undo still takes the drawn line back";
  }
  EXPECT_TRUE(program->imgUndo->isEnabled());

  program->SoundOn = 0;
  program.errors.clear();
  program.LeftClick(program.Centre(program->imgUndo));
  EXPECT_EQ(board(), StartingFrame()) << "the player's line and the answer are taken back";
  ExpectNoErrors();
}

struct TakeCase {
  const char* what;
  std::vector<Line> prepared;
  std::vector<std::pair<int, int>> taken;
};

class TakingClick : public TurnFlow, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(TakingClick, KeepsTheTurnAndTheComputerWaits) {
  const TakeCase& c = GetParam();
  program.NewGame(0);
  Prepare(c.prepared);
  const int linesBefore = LinesDrawn(board());

  // The left side of (4, 4) is also the right side of (3, 4). In the second case both boxes have
  // their other three sides, so this one line completes two.
  program.Draw(4, 4, SideLeft);
  for (auto [x, y] : c.taken) EXPECT_EQ(At(x, y), kHumanMark) << x << "," << y;
  EXPECT_EQ(game().HumanAgain, 1);
  EXPECT_EQ(LinesDrawn(board()), linesBefore + 1) << "the computer must not move";
  // Scores are 100 a box, padded to four digits: one box gives "0100", two give "0200".
  const QString mine = QString("%1").arg(100 * int(c.taken.size()), 4, 10, QChar('0'));
  EXPECT_EQ(Scores(), std::pair(mine, QString("0000")));
  ExpectBoxesShowBoard();
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    TurnFlow, TakingClick,
    ::testing::Values(
        TakeCase{"one box",
                 {{4, 4, SideTop}, {4, 4, SideRight}, {4, 4, SideBottom}},
                 {{4, 4}}},
        TakeCase{"two boxes",
                 {{4, 4, SideTop}, {4, 4, SideRight}, {4, 4, SideBottom},
                  {3, 4, SideTop}, {3, 4, SideLeft}, {3, 4, SideBottom}},
                 {{4, 4}, {3, 4}}}),
    CaseName());

// Three boxes in a row, open at both ends: the player closes the right end,
// and the computer eats the chain box by box, then plays one more line.
std::vector<Line> Corridor() {
  std::vector<Line> lines;
  // Top and bottom give each of the boxes (2, 2) to (4, 2) two sides. That is one short of being
  // takeable, so Prepare places them without a score.
  for (int x = 2; x <= 4; ++x) {
    lines.push_back({x, 2, SideTop});
    lines.push_back({x, 2, SideBottom});
  }
  return lines;
}

TEST_F(TurnFlow, TheComputerAnswersWithItsWholeChainInsideTheClick) {
  program.NewGame(0, 1);
  Prepare(Corridor());
  const int linesBefore = LinesDrawn(board());

  // Closing the right end gives (4, 2) its third side. Each left side the computer then draws
  // completes one box and gives the next its third side, until (2, 2) is taken.
  program.Draw(4, 2, SideRight);
  for (int x = 2; x <= 4; ++x) EXPECT_EQ(At(x, 2), kOpponentMark) << x;
  // The line after the chain takes nothing: with the searches in the order
  // left, top, right, bottom it is the left side of box (1, 1).
  EXPECT_EQ(At(1, 1), 1);
  // Box (0, 1) already had its frame side on the left; the new line is its right side, and code 6
  // stands for that pair.
  EXPECT_EQ(At(0, 1), 6);
  // The last line of the chain, the left side of (2, 2), seen from the box beyond the open end.
  EXPECT_TRUE(HasSide(board(), 1, 2, SideRight));
  // The player's one line, three that each take a box, and one closing line that takes none and
  // ends the computer's turn.
  EXPECT_EQ(LinesDrawn(board()), linesBefore + 1 + 3 + 1);
  EXPECT_EQ(game().ComputerAgain, 0);
  EXPECT_EQ(Scores(), std::pair(QString("0000"), QString("0300")));
  ExpectBoxesShowBoard();
  ExpectNoErrors();
}

struct FirstLineCase {
  const char* what;
  int searchOrder;
  Byte box11;  // the code of box (1, 1) after the computer's first line
};

class ComputerFirst : public TurnFlow, public ::testing::WithParamInterface<FirstLineCase> {};

TEST_P(ComputerFirst, AnnouncedAndItsLineDrawnBeforeThePlayerClicks) {
  const FirstLineCase& c = GetParam();
  program.NewGame(1, c.searchOrder);
  EXPECT_EQ(program.dialogs().log, QStringList({"Q:newgame*", "TForm4*", "A:opponent*"}));
  // With a single side drawn, the box code equals the side code, so the expected value names the
  // side that the search order tries first.
  EXPECT_EQ(At(1, 1), c.box11);
  EXPECT_EQ(LinesDrawn(board()), LinesDrawn(StartingFrame()) + 1);
  EXPECT_EQ(Scores(), std::pair(QString("0000"), QString("0000")));
  ExpectBoxesShowBoard();
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(TurnFlow, ComputerFirst,
                         ::testing::Values(FirstLineCase{"searches from the left", 1, 1},
                                           FirstLineCase{"searches from the top", 2, 2},
                                           FirstLineCase{"searches from the right", 3, 3},
                                           FirstLineCase{"searches from the bottom", 4, 4}),
                         CaseName());

TEST_F(TurnFlow, PlayerFirstGetsAnEmptyFramedBoard) {
  // A game under way first, to see the new one replace it.
  program.NewGame(0);
  program.Draw(4, 4, SideLeft);
  // Drops the first game's dialogs so that the log compared below belongs to the second start
  // alone.
  program.dialogs().log.clear();

  program.NewGame(0);
  EXPECT_EQ(program.dialogs().log, QStringList({"Q:newgame*", "TForm4*", "A:you*"}));
  EXPECT_EQ(board(), StartingFrame());
  EXPECT_EQ(Scores(), std::pair(QString("0000"), QString("0000")));
  for (QWidget* shown : std::initializer_list<QWidget*>{program->imgMyImage, program->imgHisImage,
                                                        program->lblMyScore, program->lblHisScore}) {
    EXPECT_TRUE(shown->isVisible());
  }
  EXPECT_EQ(game().GameStarted, 1);
  EXPECT_EQ(game().HelpShown, 0);
  EXPECT_FALSE(program->Timer1.isActive());
  ExpectBoxesShowBoard();
  ExpectNoErrors();
}

TEST_F(TurnFlow, UndoTakesBackThePlayersLineAndTheComputersAnswer) {
  program.NewGame(0, 1);
  Prepare(Corridor());
  const BoardBytes before = board();
  program.Draw(4, 2, SideRight);
  ASSERT_EQ(Scores(), std::pair(QString("0000"), QString("0300")));

  // The second pass shows that undo restores a snapshot and does not swap: pressing it again
  // neither redoes the move nor goes further back, and the button stays enabled.
  for (int undo = 1; undo <= 2; ++undo) {
    program.LeftClick(program.Centre(program->imgUndo));
    EXPECT_EQ(board(), before) << "undo " << undo;
    EXPECT_EQ(Scores(), std::pair(QString("0000"), QString("0000")));
    EXPECT_TRUE(program->imgUndo->isEnabled());
  }
  ExpectBoxesShowBoard();

  // Undo is one step deep and survives a new game: before the first click
  // of the next game it brings back the board from before the last click.
  program.NewGame(0);
  program.LeftClick(program.Centre(program->imgUndo));
  EXPECT_EQ(board(), before);
  ExpectNoErrors();
}

TEST_F(TurnFlow, UndoInANetworkGameOnlyPlaysItsSound) {
  program.NewGame(0);
  program.Draw(4, 4, SideLeft);
  const BoardBytes played = board();
  // The flag is set only after a normal turn, so there is a real move that undo could take back
  // and the unchanged board means something.
  game().NetworkGame = 1;
  program.LeftClick(program.Centre(program->imgUndo));
  EXPECT_EQ(board(), played);
  ExpectNoErrors();

  program.SoundsReportedAsErrors();
  program.LeftClick(program.Centre(program->imgUndo));
  EXPECT_EQ(program.SoundsAsked(), QStringList({"squarrel.wav"}));
  EXPECT_EQ(board(), played);
}

TEST_F(TurnFlow, ANewGameWhileTheHelpCoversTheBoardTakesClicks) {
  program.NewGame(0);
  program.LeftClick(program.Centre(program->imgHelp));
  ASSERT_EQ(game().HelpShown, 1);
  ASSERT_TRUE(program->imgMain->hasImage());

  // The help picture takes the clicks: no cursor turns, no line is drawn.
  program.RightClick(Program::BoxCentre(4, 4));
  program.LeftClick(Program::BoxCentre(4, 4));
  // Still the left arrow, so the right click above never reached a box.
  EXPECT_EQ(program->CellImages[0]->cursorNumber(), kCursorOf[SideLeft]);
  EXPECT_EQ(board(), StartingFrame());

  program.NewGame(0);
  EXPECT_FALSE(program->imgMain->hasImage());
  EXPECT_EQ(game().HelpShown, 0);
  // A drawn line shows the boxes take clicks again; the cleared flag and picture alone would not
  // prove that.
  program.Draw(4, 4, SideBottom);
  EXPECT_TRUE(HasSide(board(), 4, 4, SideBottom));
  ExpectNoErrors();
}

struct DeclineCase {
  const char* what;
  Byte networkGame;
  std::vector<DialogScript::Answer> answers;
  QStringList shown;
};

class DeclinedNewGame : public TurnFlow, public ::testing::WithParamInterface<DeclineCase> {};

// Declining changes nothing but Timer1, which follows NetworkGame.
TEST_P(DeclinedNewGame, OnlyTimer1FollowsTheOpponent) {
  const DeclineCase& c = GetParam();
  program.NewGame(0);
  program.Draw(4, 4, SideLeft);
  program.dialogs().log.clear();
  game().NetworkGame = c.networkGame;
  // The timer is put in the state opposite to the expected one, stopped for a network game and
  // running for a local one. The final check can then pass only if declining really set it.
  if (c.networkGame) {
    program->Timer1.stop();
  } else {
    program->Timer1.start();
  }
  const auto snapshot = [&] {
    const Game& g = game();
    // std::tuple deduces plain value types here, so the boards and flags are copied. The earlier
    // snapshot therefore stays fixed while the game object changes.
    return std::tuple(g.Board, g.UndoBoard, g.MoveError, g.HumanAgain, g.ComputerAgain,
                      g.GameStarted, g.HelpShown, g.FirstPlayer, g.NetworkGame, g.IWillConnect,
                      g.NetTurn, g.PlayerName, g.PeerAddress, Scores());
  };
  const auto before = snapshot();

  for (const auto& answer : c.answers) program.dialogs().Push(answer);
  program.LeftClick(program.Centre(program->imgNew));
  // An answer left over would mean that an expected dialog never opened.
  EXPECT_TRUE(program.dialogs().AllUsed());
  EXPECT_EQ(program.dialogs().log, c.shown);
  EXPECT_EQ(program->ModalYes, 0);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(program->Timer1.isActive(), c.networkGame != 0);
  ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(
    TurnFlow, DeclinedNewGame,
    ::testing::Values(
        DeclineCase{"no to the question", 0, {DialogScript::ClickNo()}, {"Q:newgame*"}},
        DeclineCase{"no to the question in a network game", 1, {DialogScript::PressEscape()},
                    {"Q:newgame*"}},
        DeclineCase{"cancel in the dialog",
                    0,
                    {DialogScript::ClickYes(), DialogScript::PressEscape()},
                    {"Q:newgame*", "TForm4*"}}),
    CaseName());

struct OutOfTurnCase {
  const char* what;
  Byte iWillConnect, netTurn;
  // True exactly when iWillConnect and netTurn differ: 1/0 and 0/1 must wait, 1/1 and 0/0 may
  // play.
  bool refused;
};

class NetworkTurnRule : public TurnFlow, public ::testing::WithParamInterface<OutOfTurnCase> {};

// The turn rule comes before the test that a game runs: out of turn, the
// error sound plays even before any game.
TEST_P(NetworkTurnRule, ClickOutOfTurnBeforeAnyGame) {
  const OutOfTurnCase& c = GetParam();
  program.SoundsReportedAsErrors();
  game().NetworkGame = 1;
  game().IWillConnect = c.iWillConnect;
  game().NetTurn = c.netTurn;
  program.LeftClick(Program::BoxCentre(4, 4));
  // On turn but without a game, the click must be silent and leave MoveError at 0, which tells the
  // two reasons for ignoring a click apart.
  EXPECT_EQ(program.SoundsAsked(), c.refused ? QStringList({"errorwav.wav"}) : QStringList());
  EXPECT_EQ(game().MoveError, c.refused ? 1 : 0);
  EXPECT_EQ(board(), StartingFrame());
  EXPECT_EQ(game().UndoBoard, BoardBytes{});
}

INSTANTIATE_TEST_SUITE_P(
    TurnFlow, NetworkTurnRule,
    ::testing::Values(OutOfTurnCase{"connecting side waits", 1, 0, true},
                      OutOfTurnCase{"waiting side waits", 0, 1, true},
                      OutOfTurnCase{"connecting side on turn", 1, 1, false},
                      OutOfTurnCase{"waiting side on turn", 0, 0, false}),
    CaseName());

// The player's choice: a line that takes a box, else one that gives none
// away, else the first one free.
Line ChooseLine(const BoardBytes& board) {
  // Both lists fill in reading order, and only their first entries are used, so the choice is
  // repeatable for a given board. An inner line can be listed twice, once from each of its boxes.
  std::vector<Line> free, safe;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      for (int side = SideLeft; side <= SideBottom; ++side) {
        if (HasSide(board, x, y, side)) continue;
        int sides = 0;
        for (int s = SideLeft; s <= SideBottom; ++s) sides += HasSide(board, x, y, s);
        // The side at hand is undrawn, so three drawn sides mean it is the missing one. This
        // returns at once, ahead of any safe line found earlier.
        if (sides == 3) return {x, y, side};
        free.push_back({x, y, side});
        // The comparisons count as 0 or 1 and give the box across the line: for the right side of
        // (4, 4) that is (5, 4).
        const int nx = x + (side == SideRight) - (side == SideLeft);
        const int ny = y + (side == SideBottom) - (side == SideTop);
        int neighbourSides = 0;
        if (nx >= 0 && nx < kSize && ny >= 0 && ny < kSize) {
          for (int s = SideLeft; s <= SideBottom; ++s) neighbourSides += HasSide(board, nx, ny, s);
        }
        // The new line adds a side to both boxes. With fewer than two before, neither reaches
        // three, so the computer gets nothing to take.
        if (sides < 2 && neighbourSides < 2) safe.push_back({x, y, side});
      }
    }
  }
  if (!safe.empty()) return safe.front();
  // Needs at least one undrawn line, since front() on an empty vector is undefined. The caller
  // asks only while the scores are short of the full total.
  return free.front();
}

TEST_F(TurnFlow, AWholeGameFromTheNewGameButtonToTheResultPicture) {
  program.NewGame(0, 2);
  program.dialogs().log.clear();

  int clicks = 0;
  auto total = [&] { return Scores().first.toInt() + Scores().second.toInt(); };
  // The limit of 200 clicks keeps a game whose score stops growing from looping forever; the check
  // after the loop then fails.
  while (total() < kFullScore && clicks < 200) {
    const Line line = ChooseLine(board());
    const int linesBefore = LinesDrawn(board());
    program.Draw(line.x, line.y, line.side);
    ++clicks;
    ASSERT_EQ(game().MoveError, 0);
    ASSERT_GT(LinesDrawn(board()), linesBefore);
    int mine = 0, his = 0;
    // Recounts the marks after each click, so the score labels are tested against the board and
    // not against earlier labels.
    for (Byte b : board()) {
      mine += b == kHumanMark;
      his += b == kOpponentMark;
    }
    ASSERT_EQ(Scores().first.toInt(), 100 * mine);
    ASSERT_EQ(Scores().second.toInt(), 100 * his);
    if (total() < kFullScore) {
      ASSERT_TRUE(program.dialogs().log.isEmpty());
    }
  }
  ASSERT_EQ(total(), kFullScore);
  ExpectBoxesShowBoard();

  // The result was announced inside the last click, before it returned;
  // a score for the top ten shows that table after it, inside the click too.
  const QString result = Scores().first.toInt() > Scores().second.toInt() ? "A:mygame*" : "A:hisgame*";
  const QStringList shown = program.dialogs().log;
  const QStringList alone{result}, withTable{result, "TForm3*"};
  EXPECT_TRUE(shown == alone || shown == withTable) << shown.join(", ").toStdString();
  ExpectNoErrors();

  // The game stays over: every further click is refused.
  program.SoundsReportedAsErrors();
  program.Draw(4, 4, SideTop);
  EXPECT_EQ(program.SoundsAsked(), QStringList({"errorwav.wav"}));
  // GameStarted stays 1 after the last box, so it can't serve as a sign that the game is still
  // undecided.
  EXPECT_EQ(game().GameStarted, 1);
}

}  // namespace
}  // namespace sq::test
