// The "Expert" check box of the new-game dialog: it sits in the "Computer"
// row of the opponent group and switches the expert computer on and off.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "ui/dialogs/newgame.h"
#include "ui/widgets/zoom.h"
#include "ui/window/main.h"

void TForm4::BuildExpertBox() {
  // The "Computer" item keeps its place and gives up the empty end of its
  // row, where its caption never reaches.
  const QRect computer = sq::LayoutRect(rbComputer);
  sq::Place(rbComputer, computer.x(), computer.y(), 128, computer.height());
  chkExpert = new QCheckBox(QStringLiteral("Expert"), RadioGroup1);
  sq::SetLayoutFont(chkExpert, rbComputer->font(), 21);
  const int left = computer.x() + 128 + 4;
  const int right = sq::LayoutRect(RadioGroup1).width() - 8;
  sq::Place(chkExpert, left, computer.y(), right - left, computer.height());
  chkExpert->setEnabled(rbComputer->isChecked());
}

void TForm4::ShowExpertSetting() {
  chkExpert->setChecked(main_->game.ExpertOn != 0);
  chkExpert->setToolTip(main_->HintsOn
                            ? QStringLiteral("Expert: the computer plays by the theory of the game")
                            : QString());
}

void TForm4::chkExpertClick() { main_->game.ExpertOn = chkExpert->isChecked() ? 1 : 0; }
