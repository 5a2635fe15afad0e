// What screen readers get from the window (Qt accessibility): the pictures
// and labels carry no text of their own that a reader could use, so the
// buttons, switches and scores are named and described here (the box
// cursor by BoardAids).
#include <QLabel>
#include <utility>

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
      {coach_->Bulb(), "Hint"},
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
