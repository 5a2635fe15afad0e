/*
 * Finds a line worth showing, either the best one on request or a better one than the player
 * chose, and presents it as a note and a marked line. Hint and Judge both turn the board into a
 * search position, search through runSearch_ and end in Show; Clear undoes what Show did. Both
 * stay silent in network games and outside play.
 */
#include "ui/window/coach.h"

#include <QLabel>
#include <random>
#include <utility>

#include "core/expert/expert_coach.h"

namespace {

const char* const kSideNames[] = {"", "left", "top", "right", "bottom"};

// "the top of column 4, row 1", as the screen readers' box cursor names boxes.
QString LineName(const sq::expert::BoxSide& at) {
  return QStringLiteral("the %1 of column %2, row %3")
      .arg(QString::fromLatin1(kSideNames[at.side]))
      .arg(at.x + 1)
      .arg(at.y + 1);
}

}  // namespace

Coach::Coach(TGlintImage* bulb, QLabel* note, RunSearch runSearch, ShowLine showLine)
    : bulb_(bulb), note_(note), runSearch_(std::move(runSearch)), showLine_(std::move(showLine)) {}

void Coach::Hint(const Game& game) {
  if (!game.inPlay || game.network) return;
  const std::optional<sq::expert::Position> position = sq::expert::Position::FromBoard(game.board);
  if (!position) return;
  int line = -1;
  // The hint's own tie-breaks: asking for it never changes the computer's lines.
  std::mt19937_64 random(std::random_device{}());
  // The search writes to a local by reference and the result is read right after, so runSearch_
  // must not return while the search still runs. If no line is found, -1 remains and the hint does
  // not count as used.
  runSearch_([&] { line = sq::expert::BestLine(*position, random); });
  if (line < 0) return;
  hintUsed_ = true;
  Show(line, QStringLiteral("Hint: the blue line"),
       QStringLiteral("Hint: %1").arg(LineName(sq::expert::BoxSideOf(line))));
}

// Call this with the board as it was before the player's line: once the line is on it, Drawn ends
// the call without a note.
void Coach::Judge(const Game& game, int x, int y, int side) {
  if (!on_ || game.network || !game.inPlay) return;
  const std::optional<sq::expert::Position> position = sq::expert::Position::FromBoard(game.board);
  if (!position || !sq::expert::ValuedExactly(*position)) return;
  const int line = sq::expert::LineOf(x, y, side);
  // A refused line (drawn already) is no line of the player's.
  if (position->Drawn(line)) return;
  std::optional<sq::expert::LineCost> cost;
  runSearch_([&] { cost = sq::expert::JudgeLine(*position, line); });
  if (!cost || cost->boxes == 0) return;
  const QString boxes = cost->boxes == 1 ? QStringLiteral("1 box")
                                         : QStringLiteral("%1 boxes").arg(cost->boxes);
  const QString note = QStringLiteral("That line gave away %1").arg(boxes);
  Show(cost->betterLine, note,
       QStringLiteral("%1; better: %2").arg(note, LineName(sq::expert::BoxSideOf(cost->betterLine))));
}

void Coach::Show(int line, const QString& note, const QString& spoken) {
  const sq::expert::BoxSide at = sq::expert::BoxSideOf(line);
  lineShown_ = true;
  note_->setText(note);
  // Readers get the line in words; the eye sees it marked.
  note_->setAccessibleName(spoken);
  note_->show();
  showLine_(sq::BoardLine{at.x, at.y, at.side});
}

void Coach::Clear() {
  // isHidden tells of the label itself, so a note inside a window that is not on screen is still
  // cleared.
  if (!lineShown_ && note_->isHidden()) return;
  lineShown_ = false;
  note_->clear();
  note_->setAccessibleName(QString());
  note_->hide();
  showLine_(std::nullopt);
}
