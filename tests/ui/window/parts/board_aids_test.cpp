// BoardAids on a bare parent: which marks, coach's line and frame each
// sequence of lines leaves on the overlay, and what screen readers hear of
// the box cursor.
#include "ui/window/board_aids.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/rule_tables.h"
#include "ui/widgets/board_overlay.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/screen_cursors.h"

namespace sq::test {
namespace {

// Feeds a BoardAids lines, options and cursor moves, then reads what its overlay holds and says.
// Each test builds its own Board: a bare parent, one Picture per cell with the left arrow, and the
// aids over them. State is set first and a Show call then brings it to the overlay, with a flag
// that says whether a game is in play. The parameterised cases replay a list of Steps and compare
// the marks left at the end; the plain tests cover the start picture, the options, the coach's
// line, the frame, the side preview and the spoken description.
struct Board {
  QWidget parent;
  // The aids keep looking at this very array: a test empties it after building them and expects
  // the frame to go.
  std::array<Picture*, kCells> cells{};
  std::unique_ptr<BoardAids> aids;
  Board() {
    for (Picture*& cell : cells) {
      cell = new Picture(&parent);
      cell->setCursorNumber(crLevo);
    }
    // Made after the loop, so the aids get an array of pictures and not of nulls. As the last
    // member it is also destroyed first, while the parent and the array still exist.
    aids = std::make_unique<BoardAids>(&parent, cells);
  }
  BoardOverlay& overlay() { return *aids->Overlay(); }
  void ShowInPlay() { aids->Show(StartingFrame(), true); }
};

// One step of a game as the window reports it.
struct Step {
  // Only a Line step uses the line and who fields; the test ignores them for the other two kinds.
  enum Kind { Line, TurnPassed, Clear } kind = Line;
  BoardLine line{};
  int who = 1;  // 1: the player here
};
Step Player(BoardLine l) { return {Step::Line, l, 1}; }
Step Opponent(BoardLine l) { return {Step::Line, l, 2}; }
Step Passed() { return {Step::TurnPassed, {}, 0}; }
Step Cleared() { return {Step::Clear, {}, 0}; }

// The marked lines are compared as a vector, so their order counts as well as their number.
struct MarksCase {
  const char* name;
  bool twoPlayers;
  std::vector<Step> steps;
  std::vector<BoardLine> marked;
};

class BoardAidsMarks : public ::testing::TestWithParam<MarksCase> {};

// All steps run before the single Show, so a case checks only what the whole sequence leaves, not
// what was marked on the way.
TEST_P(BoardAidsMarks, LeaveTheseLinesMarked) {
  const MarksCase& c = GetParam();
  Board board;
  for (const Step& s : c.steps) {
    switch (s.kind) {
      case Step::Line: board.aids->LineDrawn(s.line, s.who, c.twoPlayers); break;
      case Step::TurnPassed: board.aids->TurnPassed(); break;
      case Step::Clear: board.aids->ClearMarks(); break;
    }
  }
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().lines(), c.marked);
}

// These three name different lines, so a case that expects one mark or none cannot pass because
// two of them were merged.
const BoardLine a{0, 0, SideTop}, b{3, 3, SideLeft}, c{5, 1, SideTop};

// With twoPlayers false, a line by player 2 is marked at once and a line by player 1 empties the
// list. With it true, lines wait for TurnPassed. In TwoPlayersTheNextMoverEndsThem the pass marks
// a, then c takes that mark away and itself waits for a pass that never comes, so nothing is
// marked.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BoardAidsMarks,
    ::testing::Values(
        MarksCase{"OpponentsLinesGather", false, {Opponent(a), Opponent(b)}, {a, b}},
        MarksCase{"ThePlayersLineEndsThem", false, {Opponent(a), Player(b)}, {}},
        MarksCase{"OnlyTheTurnSinceThePlayersLast", false,
                  {Opponent(a), Player(b), Opponent(c)}, {c}},
        // The same line named by its two boxes is marked once.
        MarksCase{"ASharedLineOnce", false, {Opponent({3, 3, SideLeft}), Opponent({2, 3, SideRight})},
                  {{3, 3, SideLeft}}},
        MarksCase{"ANewGameClearsThem", false, {Opponent(a), Cleared()}, {}},
        MarksCase{"TwoPlayersTheMoversLinesWait", true, {Player(a), Player(b)}, {}},
        MarksCase{"TwoPlayersMarkedOnceTheTurnPasses", true, {Player(a), Player(b), Passed()}, {a, b}},
        MarksCase{"TwoPlayersTheNextMoverEndsThem", true, {Player(a), Passed(), Player(c)}, {}},
        MarksCase{"TwoPlayersAClearDropsTheWaitingLines", true, {Player(a), Cleared(), Passed()}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The description counts columns and rows from 1, so the cursor at (4, 4) is heard as column 5,
// row 5.
TEST(BoardAids, NothingGoesOverTheStartPicture) {
  Board board;
  board.aids->LineDrawn(a, 2, false);
  board.aids->SetCoachLine(b);
  board.aids->Cursor().Activate(4, 4);
  board.aids->Show(StartingFrame(), false);
  EXPECT_TRUE(board.overlay().lines().empty());
  EXPECT_EQ(board.overlay().hintLine(), std::nullopt);
  EXPECT_EQ(board.overlay().frame(), std::nullopt);
  // The description still follows the cursor.
  EXPECT_EQ(board.overlay().accessibleName(), "Column 5, row 5: no side drawn, arrow left");

  // Nothing is set again before this Show, so the lines, the coach's line and the frame must have
  // been kept while they were hidden.
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().lines(), std::vector<BoardLine>{a});
  EXPECT_EQ(board.overlay().hintLine(), b);
  EXPECT_EQ(board.overlay().frame(), (BoardOverlay::Frame{4, 4, SideLeft}));
}

TEST(BoardAids, TheOptionsSwitchTheMarksAndTheFrameApart) {
  struct Case {
    bool marksOn, frameOn;
  };
  // The name c in the body means the constant line above, so the loop variable must not be called
  // c.
  for (const Case option : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "marks " << option.marksOn << ", frame " << option.frameOn);
    Board board;
    board.aids->SetOptions(option.marksOn, option.frameOn);
    board.aids->LineDrawn(a, 2, false);
    board.aids->SetCoachLine(c);
    board.aids->Cursor().Activate(2, 7);
    board.ShowInPlay();
    EXPECT_EQ(board.overlay().lines().size(), option.marksOn ? 1U : 0U);
    EXPECT_EQ(board.overlay().frame().has_value(), option.frameOn);
    EXPECT_EQ(board.overlay().hintLine(), c) << "the coach's line is no option";
  }
}

TEST(BoardAids, TheCoachsLineGoesWhenTakenAway) {
  Board board;
  board.aids->SetCoachLine(b);
  board.ShowInPlay();
  // The line has to be seen first; otherwise the empty result at the end would prove nothing about
  // taking it away.
  ASSERT_EQ(board.overlay().hintLine(), b);
  board.aids->SetCoachLine(std::nullopt);
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().hintLine(), std::nullopt);
}

TEST(BoardAids, TheFrameFollowsThePointerAndTheCellsArrow) {
  Board board;
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().frame(), std::nullopt) << "no frame before the first key";
  EXPECT_EQ(board.overlay().accessibleName(), "Box cursor");

  board.aids->Cursor().Activate(0, 0);
  // Follow finds the box that belongs to the picture and moves the cursor there, here from (0, 0)
  // to (6, 2).
  EXPECT_TRUE(board.aids->Follow(board.cells[BoardIndex(6, 2)]));
  // The frame's side comes from the cell's arrow at the time of Show: the down arrow turns the
  // frame to the bottom without another cursor move.
  for (Picture* cell : board.cells) cell->setCursorNumber(crDole);
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().frame(), (BoardOverlay::Frame{6, 2, SideBottom}));

  // Declared after board, so it is destroyed before its parent. The other way round, the parent
  // would delete an object that lives on the stack.
  Picture other(&board.parent);
  EXPECT_FALSE(board.aids->Follow(&other)) << "the help picture is no box";
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().frame(), (BoardOverlay::Frame{6, 2, SideBottom}));

  // Cells freed at closing: no arrow, no frame.
  board.cells.fill(nullptr);
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().frame(), std::nullopt);
}

// The side a click would draw: on the pointer's box, or the keyboard's,
// while it is not drawn yet.
TEST(BoardAids, TheSideAClickWouldDrawFollowsThePointerAndTheKeys) {
  Board board;
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().preview(), std::nullopt) << "the pointer has not come over a box";

  ASSERT_TRUE(board.aids->Follow(board.cells[BoardIndex(3, 2)]));
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().preview(), (BoardLine{3, 2, SideLeft}));
  for (Picture* cell : board.cells) cell->setCursorNumber(crDole);
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().preview(), (BoardLine{3, 2, SideBottom}));

  // Off the board until the next box.
  board.aids->PointerLeft();
  // Read without a Show in between: PointerLeft has to change the overlay by itself.
  EXPECT_EQ(board.overlay().preview(), std::nullopt);
  board.aids->Show(StartingFrame(), false);
  EXPECT_EQ(board.overlay().preview(), std::nullopt) << "over the start picture";

  // The keyboard's cursor keeps its side when the pointer goes.
  board.aids->Cursor().Activate(0, 8);
  // The arrow still points down, and the bottom of (0, 8) is the board's own edge, drawn from the
  // start. One row up, at (1, 7), the bottom is still free and the preview appears.
  board.ShowInPlay();
  board.aids->PointerLeft();
  EXPECT_EQ(board.overlay().preview(), std::nullopt) << "the frame of the board is drawn";
  board.aids->Cursor().MoveTo(1, 7);
  board.ShowInPlay();
  board.aids->PointerLeft();
  EXPECT_EQ(board.overlay().preview(), (BoardLine{1, 7, SideBottom}));

  // A drawn side, a taken box: a click would be refused, nothing shows.
  BoardBytes drawn = StartingFrame();
  // Only this box's byte changes. The box below still has its top free, so the refusal has to come
  // from the byte of the box under the cursor.
  drawn[BoardIndex(1, 7)] = static_cast<Byte>(BoxAfter(0, SideBottom));
  board.aids->Show(drawn, true);
  EXPECT_EQ(board.overlay().preview(), std::nullopt);
  drawn[BoardIndex(1, 7)] = kOpponentMark;
  board.aids->Show(drawn, true);
  EXPECT_EQ(board.overlay().preview(), std::nullopt);

  // The third option is the preview's switch. ShowInPlay brings back the starting frame, where
  // this side was previewed before, so only the option can explain its absence.
  board.aids->SetOptions(true, true, false);
  board.ShowInPlay();
  EXPECT_EQ(board.overlay().preview(), std::nullopt) << "SidePreview=0";
}

TEST(BoardAids, ReadersHearTheBoxUnderTheCursor) {
  // The byte of a box with exactly these sides drawn.
  const auto withSides = [](std::vector<int> sides) {
    // Tries each value until BoxAfter refuses exactly the wanted sides, since a side already drawn
    // is refused. For {SideTop} that is the value where top is refused and left, right and bottom
    // are accepted. The test thus needs no knowledge of how a byte stores its sides.
    for (int value = 0; value <= 14; ++value) {
      bool fits = true;
      for (int side = SideLeft; side <= SideBottom; ++side) {
        const bool wanted = std::find(sides.begin(), sides.end(), side) != sides.end();
        fits = fits && (BoxAfter(static_cast<Byte>(value), side) == kRefused) == wanted;
      }
      if (fits) return static_cast<Byte>(value);
    }
    // ADD_FAILURE records the failure but does not leave the lambda, so a byte must still be
    // returned.
    ADD_FAILURE() << "no such box";
    return Byte{0};
  };
  // Sides are heard in the order left, top, right, bottom, and the arrow is named even when its
  // side is already drawn, as in the second case.
  const struct {
    Byte box;
    int cursor;
    const char* heard;
  } cases[] = {
      {withSides({}), crLevo, "Column 3, row 2: no side drawn, arrow left"},
      {withSides({SideTop}), crGore, "Column 3, row 2: top drawn, arrow up"},
      {withSides({SideLeft, SideRight}), crDesno, "Column 3, row 2: left and right drawn, arrow right"},
      {withSides({SideLeft, SideTop, SideBottom}), crDole,
       "Column 3, row 2: left, top and bottom drawn, arrow down"},
      {kHumanMark, crLevo, "Column 3, row 2: your box, arrow left"},
      {kOpponentMark, crLevo, "Column 3, row 2: opponent's box, arrow left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heard);
    Board board;
    for (Picture* cell : board.cells) cell->setCursorNumber(c.cursor);
    BoardBytes bytes = StartingFrame();
    // Index (2, 1) is column 3, row 2 as heard. The neighbours' bytes stay as they were, so the
    // description must come from this box alone.
    bytes[BoardIndex(2, 1)] = c.box;
    board.aids->Cursor().Activate(2, 1);
    board.aids->Show(bytes, true);
    EXPECT_EQ(board.overlay().accessibleName(), c.heard);
  }
}

// The colour is read straight after it is set, with no Show, so it must reach the overlay at once.
TEST(BoardAids, TheFrameTakesTheMoversColour) {
  Board board;
  EXPECT_EQ(board.overlay().frameColour(), BoardOverlay::kFrameColour);
  board.aids->SetFrameColour(BoardOverlay::kSecondFrameColour);
  EXPECT_EQ(board.overlay().frameColour(), BoardOverlay::kSecondFrameColour);
}

}  // namespace
}  // namespace sq::test
