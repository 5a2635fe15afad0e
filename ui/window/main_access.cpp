// What screen readers get from the window (Qt accessibility): the pictures
// and labels carry no text of their own that a reader could use, so the
// buttons, switches, scores and the box cursor are named and described here.
#include <QLabel>
#include <QStringList>
#include <utility>

#include "core/rule_tables.h"
#include "ui/widgets/board_overlay.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/window/layout_pictures.h"
#include "ui/window/main.h"

namespace {

// A score as a reader says it: its number without the leading zeros.
QString ScoreText(const char* whose, const QLabel* label) {
  bool number = false;
  const int value = label->text().toInt(&number);
  return QStringLiteral("%1: %2").arg(QLatin1String(whose), number ? QString::number(value) : label->text());
}

// Changes the name only when it differs, so readers hear each change once.
void Rename(QWidget* control, const QString& name) {
  if (control->accessibleName() != name) control->setAccessibleName(name);
}

// "no side drawn", "left drawn", "left and top drawn", "left, top and right
// drawn", or who took the box.
QString BoxText(sq::Byte box) {
  if (box == sq::kHumanMark) return QStringLiteral("your box");
  if (box == sq::kOpponentMark) return QStringLiteral("opponent's box");
  QStringList drawn;
  const char* const names[] = {"", "left", "top", "right", "bottom"};
  for (int side = sq::SideLeft; side <= sq::SideBottom; ++side) {
    if (box <= 14 && sq::BoxAfter(box, side) == sq::kRefused) drawn << QLatin1String(names[side]);
  }
  if (drawn.isEmpty()) return QStringLiteral("no side drawn");
  const QString last = drawn.takeLast();
  return (drawn.isEmpty() ? last : drawn.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last) +
         QStringLiteral(" drawn");
}

}  // namespace

void TForm1::NameControls() {
  setAccessibleName(QStringLiteral("Squarrel"));
  const struct {
    Picture* button;
    const char* name;
  } buttons[] = {
      {imgNew, "New game"}, {imgUndo, "Undo"}, {imgLoad, "Load game"},
      {imgSave, "Save game"}, {imgTop10, "Top ten"}, {imgHelp, "Help"},
      {imgExit, "Exit"}, {imgClose, "Close"}, {imgMinimize, "Minimize"},
      {imgIdea, "Hint"},
  };
  for (const auto& [button, name] : buttons) sq::NameButton(button, name);
  for (const auto& [control, name] : {std::pair{imgHint, "Hints"}, std::pair{imgSound, "Sounds"}}) {
    control->setReaderRole(Picture::ReaderRole::Switch);
    control->setAccessibleName(QString::fromLatin1(name));
  }
  imgMain->setAccessibleName(QStringLiteral("Board"));
  NameScores();
  DescribeSwitches();
}

void TForm1::DescribeSwitches() {
  imgHint->setSwitchedOn(HintsOn != 0);
  imgSound->setSwitchedOn(SoundOn != 0);
}

void TForm1::NameScores() {
  Rename(lblMyScore, ScoreText("Your score", lblMyScore));
  Rename(lblHisScore, ScoreText("Opponent's score", lblHisScore));
}

void TForm1::DescribeBoxCursor() {
  if (!boardOverlay_) return;
  if (!boxCursor_.Active()) {
    Rename(boardOverlay_, QStringLiteral("Box cursor"));
    return;
  }
  const char* const arrows[] = {"", "left", "up", "right", "down"};
  const int side = CellImages[0] ? sq::SideOfCursor(CellImages[0]->cursorNumber()) : 0;
  Rename(boardOverlay_, QStringLiteral("Column %1, row %2: %3, arrow %4")
                            .arg(boxCursor_.X() + 1)
                            .arg(boxCursor_.Y() + 1)
                            .arg(BoxText(game.Board[sq::BoardIndex(boxCursor_.X(), boxCursor_.Y())]),
                                 QLatin1String(arrows[side])));
}
