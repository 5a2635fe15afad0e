#include "tests/ui/support/test_turn_flow_marks_support.h"

#include <QImage>

#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/widgets/board_overlay.h"
#include "ui/window/main.h"

namespace sq {
void PrintTo(const BoardLine& line, std::ostream* out) {
  *out << line.x << "," << line.y << "/" << line.side;
}
}  // namespace sq

namespace sq::test {
namespace {

const QPoint kBoardAt(8, 48);

// Every line of the board once, row by row, in its SameLine form.
std::vector<BoardLine> AllLines() {
  std::vector<BoardLine> lines;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      for (int side = SideLeft; side <= SideBottom; ++side) {
        const BoardLine line{x, y, side};
        if (SameLine(line) == line) lines.push_back(line);
      }
    }
  }
  return lines;
}

// Either box of a shared line may hold it (a loaded board need not agree).
bool Drawn(const BoardBytes& board, BoardLine line) {
  if (HasSide(board, line.x, line.y, line.side)) return true;
  if (line.side == SideLeft && line.x > 0) return HasSide(board, line.x - 1, line.y, SideRight);
  if (line.side == SideTop && line.y > 0) return HasSide(board, line.x, line.y - 1, SideBottom);
  return false;
}

bool Shows(const QImage& shot, QPoint at, QRgb colour) { return shot.pixel(kBoardAt + at) == colour; }

}  // namespace

std::vector<BoardLine> NewLines(const BoardBytes& before, const BoardBytes& after, BoardLine except) {
  std::vector<BoardLine> lines;
  for (const BoardLine& line : AllLines()) {
    if (line == SameLine(except)) continue;
    if (Drawn(after, line) && !Drawn(before, line)) lines.push_back(line);
  }
  return lines;
}

std::vector<BoardLine> MarkedOnScreen(TForm1& form, QRgb colour) {
  const QImage shot = form.grab().toImage();
  std::vector<BoardLine> marked;
  for (const BoardLine& line : AllLines()) {
    // The coach's mark runs beside its line, the opponent's over it.
    const QPoint at = colour == BoardOverlay::kHintColour ? BoardOverlay::HintRails(line)[1].center()
                                                          : BoardOverlay::LineRect(line).center();
    if (Shows(shot, at, colour)) {
      marked.push_back(line);
    }
  }
  return marked;
}

BoardLine FrameOnScreen(TForm1& form, QRgb colour) {
  const QImage shot = form.grab().toImage();
  // A pixel on the frame's left bar, and one inside the arrow for each side.
  const QPoint arrowAt[] = {{}, {13, 19}, {19, 13}, {25, 19}, {19, 25}};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QPoint box(40 * x, 40 * y);
      if (!Shows(shot, box + QPoint(6, 20), colour)) continue;
      for (int side = SideLeft; side <= SideBottom; ++side) {
        if (Shows(shot, box + arrowAt[side], colour)) return {x, y, side};
      }
      return {x, y, 0};
    }
  }
  return {};
}

std::string BoardText(const BoardBytes& board) {
  std::string text;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) text += std::to_string(board[BoardIndex(x, y)]) + " ";
    text += "\n";
  }
  return text;
}

}  // namespace sq::test
