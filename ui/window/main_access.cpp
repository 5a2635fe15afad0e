// Names of the window's controls for screen readers (Qt accessibility): the
// pictures and labels carry no text of their own that a reader could use.
#include <QLabel>

#include "ui/window/main.h"

void TForm1::NameControls() {
  setAccessibleName(QStringLiteral("Squarrel"));
  const struct {
    QWidget* control;
    const char* name;
  } names[] = {
      {imgNew, "New game"},
      {imgUndo, "Undo"},
      {imgLoad, "Load game"},
      {imgSave, "Save game"},
      {imgTop10, "Top ten"},
      {imgHelp, "Help"},
      {imgExit, "Exit"},
      {imgClose, "Close"},
      {imgMinimize, "Minimize"},
      {imgHint, "Hints"},
      {imgSound, "Sounds"},
      {lblMyScore, "Your score"},
      {lblHisScore, "Opponent's score"},
      {imgMain, "Board"},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(QString::fromLatin1(name));
  DescribeSwitches();
}

void TForm1::DescribeSwitches() {
  imgHint->setAccessibleDescription(HintsOn ? QStringLiteral("on") : QStringLiteral("off"));
  imgSound->setAccessibleDescription(SoundOn ? QStringLiteral("on") : QStringLiteral("off"));
}
