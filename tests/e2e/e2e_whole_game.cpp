// One whole game against the computer through the main window's own handlers:
// the new-game button with its three dialogs, every line a right/left click on
// a box, the result announced and the top-ten table shown, then closing. Small
// enough to run under valgrind (scripts: e2e_run_copy.py), where it shows
// leaks and invalid accesses anywhere on that road.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/board.h"
#include "ui/widgets/picture.h"
#include "ui/window/main.h"

namespace {

constexpr std::array<int, 4> kCursorOrder = {sq::SideLeft, sq::SideTop, sq::SideRight,
                                             sq::SideBottom};

// Sides drawn by the box codes 0..14, as bits 1 left, 2 top, 4 right, 8 bottom.
constexpr std::array<int, 15> kSideBits = {0, 1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 13, 14, 11};

bool HasSide(sq::Byte value, int side) {
  if (value == sq::kHumanMark || value == sq::kOpponentMark) return true;
  return value <= 14 && ((kSideBits[value] >> (side - 1)) & 1);
}

int SidesDrawn(sq::Byte value) {
  int n = 0;
  for (int side : kCursorOrder) n += HasSide(value, side) ? 1 : 0;
  return n;
}

struct Line {
  int x, y, side;
};

// The box across a side, if it is on the board.
std::optional<Line> Across(const Line& line) {
  const int x = line.x + (line.side == sq::SideRight) - (line.side == sq::SideLeft);
  const int y = line.y + (line.side == sq::SideBottom) - (line.side == sq::SideTop);
  if (x < 0 || x >= sq::kSize || y < 0 || y >= sq::kSize) return std::nullopt;
  const int opposite = line.side <= 2 ? line.side + 2 : line.side - 2;
  return Line{x, y, opposite};
}

// A player's line: one that takes a box, else one that gives none away, else any.
std::optional<Line> ChooseLine(const sq::BoardBytes& board) {
  std::optional<Line> safe, any;
  for (int x = 0; x < sq::kSize; ++x) {
    for (int y = 0; y < sq::kSize; ++y) {
      const sq::Byte value = board[sq::BoardIndex(x, y)];
      for (int side : kCursorOrder) {
        if (HasSide(value, side)) continue;
        const Line line{x, y, side};
        int most = SidesDrawn(value) + 1;
        if (auto other = Across(line)) {
          most = std::max(most, SidesDrawn(board[sq::BoardIndex(other->x, other->y)]) + 1);
          if (SidesDrawn(board[sq::BoardIndex(other->x, other->y)]) == 3) return line;
        }
        if (SidesDrawn(value) == 3) return line;
        if (!safe && most <= 2) safe = line;
        if (!any) any = line;
      }
    }
  }
  return safe ? safe : any;
}

int Count(const sq::BoardBytes& board, sq::Byte value) {
  return static_cast<int>(std::count(board.begin(), board.end(), value));
}

// Presses Enter in every modal dialog that comes up, and notes which ones.
class DialogAnswerer {
 public:
  DialogAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == last_) return;
      last_ = modal;
      seen.push_back(modal->metaObject()->className());
      QTest::keyClick(modal, Qt::Key_Return);
      // The same dialog may come up again; it is answered once per showing.
      QTimer::singleShot(0, [this] { last_ = nullptr; });
    });
    timer_.start();
  }
  std::vector<QString> seen;

 private:
  QTimer timer_;
  QWidget* last_ = nullptr;
};

class WholeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->show();
    QElapsedTimer waited;
    waited.start();
    while (!form->StartupDone() && waited.elapsed() < 60000) QApplication::processEvents();
    ASSERT_TRUE(form->StartupDone());
  }

  // Moves the pointer over a box (which names it in Label3), turns the arrow
  // with right clicks and draws with a left click.
  void Draw(const Line& line) {
    Picture* cell = form->CellImages[sq::BoardIndex(line.x, line.y)];
    const QPoint centre(20, 20);
    QMouseEvent move(QEvent::MouseMove, centre, cell->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &move);
    const auto at = std::find(kCursorOrder.begin(), kCursorOrder.end(), cursorSide_);
    const auto want = std::find(kCursorOrder.begin(), kCursorOrder.end(), line.side);
    const int turns = static_cast<int>((want - at + 4) % 4);
    for (int i = 0; i < turns; ++i) QTest::mouseClick(cell, Qt::RightButton, {}, centre);
    cursorSide_ = line.side;
    QTest::mouseClick(cell, Qt::LeftButton, {}, centre);
  }

  std::unique_ptr<TForm1> form;

 private:
  int cursorSide_ = sq::SideLeft;  // every box starts with the left arrow
};

TEST_F(WholeGame, PlayedToTheResultAndClosed) {
  DialogAnswerer answerer;
  form->imgNewClick();
  ASSERT_GE(answerer.seen.size(), 3u) << "the question, the new-game dialog and who begins";
  EXPECT_EQ(answerer.seen[0], "TForm2");
  EXPECT_EQ(answerer.seen[1], "TForm4");
  EXPECT_EQ(answerer.seen[2], "TForm2");
  ASSERT_EQ(form->game.GameStarted, 1);

  int moves = 0;
  while (Count(form->game.Board, sq::kHumanMark) + Count(form->game.Board, sq::kOpponentMark) <
         sq::kCells) {
    ASSERT_LT(++moves, 200) << "the game does not end";
    const std::optional<Line> line = ChooseLine(form->game.Board);
    ASSERT_TRUE(line.has_value());
    const sq::BoardBytes before = form->game.Board;
    Draw(*line);
    ASSERT_NE(form->game.Board, before) << "line " << line->x << "," << line->y << " side "
                                        << line->side << " was refused";
  }
  const int mine = Count(form->game.Board, sq::kHumanMark);
  const int his = Count(form->game.Board, sq::kOpponentMark);
  EXPECT_EQ(mine + his, sq::kCells);
  EXPECT_EQ(form->lblMyScore->text().toInt() + form->lblHisScore->text().toInt(), sq::kFullScore);
  // The result, then the table for any score from 100 (the default tenth).
  ASSERT_GE(answerer.seen.size(), 4u);
  EXPECT_EQ(answerer.seen[3], "TForm2");
  if (mine > 0) {
    ASSERT_EQ(answerer.seen.size(), 5u);
    EXPECT_EQ(answerer.seen[4], "TForm3");
  }

  form->close();
  QApplication::processEvents();
  QFile ini(QCoreApplication::applicationDirPath() + "/sq.ini");
  EXPECT_TRUE(ini.exists()) << "closing did not write the options";
  form.reset();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
