// The opponent's last lines marked over the board and the side a click would
// draw, read back from the window's picture as the player sees it, and the
// options that switch the marks, the side shown and the keyboard's frame off.
#include <gtest/gtest.h>

#include <QFile>
#include <QPaintEvent>
#include <QRegion>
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
#include "ui/widgets/zoom.h"
#include "ui/window/board_geometry.h"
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

// The side a click would draw, shown faintly on the board. ----------------

// Where the side shown lies on the window's picture: the pixels that change
// when it is taken away (the option switched off for a moment), which must
// all be lighter with it. Empty when no side shows.
QRect SideShownOnScreen(Program& program) {
  BoardAids& aids = program->boardAids();
  const auto show = [&](bool on) {
    aids.SetOptions(aids.MarksOn(), aids.FrameOn(), on);
    aids.Show(program->game.Board, program->game.GameStarted != 0);
  };
  const bool was = aids.PreviewOn();
  show(true);
  const QImage with = program->grab().toImage();
  show(false);
  const QImage without = program->grab().toImage();
  show(was);
  QRect changed;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
      if (a == b) continue;
      changed |= QRect(x, y, 1, 1);
      EXPECT_GT(qGray(a), qGray(b)) << "lighter at " << x << "," << y;
    }
  }
  return changed;
}

// The window's rectangle of a side's line.
QRect OnWindow(const BoardLine& line) {
  return BoardOverlay::LineRect(line).translated(kBoardLeft, kBoardTop);
}

// Shows the side within its line's rectangle, along most of the line.
void ExpectSideShown(Program& program, const std::optional<BoardLine>& side) {
  const QRect shown = SideShownOnScreen(program);
  if (!side) {
    EXPECT_TRUE(shown.isEmpty()) << "shown at " << shown.x() << "," << shown.y();
    return;
  }
  const QRect line = OnWindow(*side);
  EXPECT_TRUE(line.contains(shown)) << "shown at " << shown.x() << "," << shown.y() << " "
                                    << shown.width() << "x" << shown.height();
  const bool vertical = side->side == SideLeft || side->side == SideRight;
  EXPECT_GE(vertical ? shown.height() : shown.width(), (vertical ? line.height() : line.width()) * 3 / 4);
}

// Gathers the regions the overlay repaints.
class OverlayPaints : public QObject {
 public:
  explicit OverlayPaints(QWidget* overlay) { overlay->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

TEST_F(Marks, TheSideAClickWouldDrawShowsWhereThePointerAndTheArrowAre) {
  program.NewGame(0);
  const struct {
    const char* what;
    int x, y, side;
    bool shown;
  } cases[] = {
      {"arrow left", 4, 4, SideLeft, true},
      {"turned up", 4, 4, SideTop, true},
      {"turned right, a corner box", 0, 0, SideRight, true},
      {"turned down", 2, 6, SideBottom, true},
      {"the frame: drawn, nothing shown", 0, 3, SideLeft, false},
      {"a corner's frame", 8, 8, SideBottom, false},
      {"the box's right side", 7, 2, SideRight, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    program.MoveTo(Program::BoxCentre(c.x, c.y));
    program.TurnCursorTo(c.x, c.y, c.side);
    ExpectSideShown(program, c.shown ? std::optional<BoardLine>(BoardLine{c.x, c.y, c.side}) : std::nullopt);
  }

  // Off the board a click draws nothing: nothing shows.
  program.MoveTo({470, 20});
  ExpectSideShown(program, std::nullopt);

  // From box to box only the two sides are repainted.
  program.TurnCursorTo(4, 4, SideTop);
  QCoreApplication::processEvents();
  OverlayPaints paints(program->boardAids().Overlay());
  program.MoveTo(Program::BoxCentre(5, 4));
  QCoreApplication::processEvents();
  QRegion allowed;
  for (const BoardLine& line : {BoardLine{4, 4, SideTop}, BoardLine{5, 4, SideTop}})
    allowed += Zoomed(BoardOverlay::LineRect(line)).adjusted(-1, -1, 1, 1);
  EXPECT_FALSE(paints.painted.isEmpty());
  const QRect beyond = (paints.painted - allowed).boundingRect();
  EXPECT_TRUE(beyond.isEmpty()) << "repainted beyond the two sides: " << beyond.x() << "," << beyond.y() << " "
                                << beyond.width() << "x" << beyond.height();
  ExpectSideShown(program, BoardLine{5, 4, SideTop});

  // A drawn side goes with the click that draws it.
  program.LeftClick(Program::BoxCentre(5, 4));
  ASSERT_TRUE(HasSide(board(), 5, 4, SideTop));
  ExpectSideShown(program, std::nullopt);
}

TEST_F(Marks, TheKeyboardsBoxCursorShowsItsSideToo) {
  program.NewGame(0);
  program.MoveTo({470, 20});  // off the board: the first key shows the centre box
  const auto press = [&](Qt::Key key) { QTest::keyClick(&program.form(), key); };
  press(Qt::Key_Left);
  ExpectSideShown(program, BoardLine{4, 4, SideLeft});
  press(Qt::Key_Space);
  ExpectSideShown(program, BoardLine{4, 4, SideTop});
  press(Qt::Key_Right);
  ExpectSideShown(program, BoardLine{5, 4, SideTop});
  press(Qt::Key_Down);
  ExpectSideShown(program, BoardLine{5, 5, SideTop});
  press(Qt::Key_Return);
  ASSERT_TRUE(HasSide(board(), 5, 5, SideTop));
  ExpectSideShown(program, std::nullopt);
}

TEST_F(Marks, SidePreviewOffInTheOptionsShowsNoSide) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "SidePreview=1" : "SidePreview=0");
    WriteOptions(on ? "[Options]\nSidePreview=1\n" : "[Options]\nSidePreview=0\n");
    EXPECT_EQ(program->boardAids().PreviewOn(), on);
    program.NewGame(0);
    const QRect area(kBoardLeft, kBoardTop, 9 * 40, 9 * 40);
    program.MoveTo({470, 20});
    const QImage away = program->grab().toImage().copy(area);
    program.MoveTo(Program::BoxCentre(3, 5));
    program.TurnCursorTo(3, 5, SideBottom);
    const QImage over = program->grab().toImage().copy(area);
    EXPECT_EQ(over == away, !on) << "the board with the pointer over a box and away from it";
  }
}

}  // namespace
}  // namespace sq::test
