// The coach: a hint on request (key I, the bulb button), and a note when a
// line of the player's gives boxes away in an endgame the expert values
// exactly. Both mark a line in the hint colour until the player's next line.
// The expert searches on its worker thread, so the window paints meanwhile.
#include <QLabel>
#include <random>

#include "core/expert/expert_coach.h"
#include "ui/window/main.h"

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

void TForm1::imgIdeaClick() {
  PlayWAV(game.SoundPath("squarrel"));
  // In a network game a hint would help one side against a person.
  if (game.GameStarted == 0 || game.NetworkGame != 0) return;
  const std::optional<sq::expert::Position> position = sq::expert::Position::FromBoard(game.Board);
  if (!position) return;
  int line = -1;
  // The hint's own tie-breaks: asking for it never changes the computer's lines.
  std::mt19937_64 random(std::random_device{}());
  Think([&] { line = sq::expert::BestLine(*position, random); });
  if (line < 0) return;
  HintUsed = true;
  ShowCoach(line, QStringLiteral("Hint: the blue line"),
            QStringLiteral("Hint: %1").arg(LineName(sq::expert::BoxSideOf(line))));
}

void TForm1::JudgePlayerLine(const sq::BoardBytes& before, int x, int y, int side) {
  if (!CoachOn || game.NetworkGame != 0 || game.GameStarted == 0) return;
  const std::optional<sq::expert::Position> position = sq::expert::Position::FromBoard(before);
  if (!position || !sq::expert::ValuedExactly(*position)) return;
  const int line = sq::expert::LineOf(x, y, side);
  // A refused line (drawn already) is no line of the player's.
  if (position->Drawn(line)) return;
  std::optional<sq::expert::LineCost> cost;
  Think([&] { cost = sq::expert::JudgeLine(*position, line); });
  if (!cost || cost->boxes == 0) return;
  const QString boxes = cost->boxes == 1 ? QStringLiteral("1 box")
                                         : QStringLiteral("%1 boxes").arg(cost->boxes);
  const QString note = QStringLiteral("That line gave away %1").arg(boxes);
  ShowCoach(cost->betterLine, note,
            QStringLiteral("%1; better: %2")
                .arg(note, LineName(sq::expert::BoxSideOf(cost->betterLine))));
}

void TForm1::ShowCoach(int line, const QString& note, const QString& spoken) {
  const sq::expert::BoxSide at = sq::expert::BoxSideOf(line);
  boardAids_->SetCoachLine(sq::BoardLine{at.x, at.y, at.side});
  lblCoach->setText(note);
  // Readers get the line in words; the eye sees it marked.
  lblCoach->setAccessibleName(spoken);
  lblCoach->show();
  ShowBoardAids();
}

void TForm1::ClearCoach() {
  if (!boardAids_->CoachLine() && lblCoach->isHidden()) return;
  boardAids_->SetCoachLine(std::nullopt);
  lblCoach->clear();
  lblCoach->setAccessibleName(QString());
  lblCoach->hide();
  ShowBoardAids();
}
