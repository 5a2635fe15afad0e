// The third opponent of the new-game dialog: a friend at this computer, with
// a name field of its own. The dialog grows below the opponent group to hold
// them; the network controls keep their order below.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "ui/dialogs/newgame.h"
#include "ui/window/main.h"

namespace {

constexpr int kItemHeight = 28;     // one more row in the opponent group
constexpr int kNameRows = 64;       // the friend's caption and name field
constexpr int kGrowth = kItemHeight + kNameRows;

void MoveDown(QWidget* control, int by) { control->move(control->x(), control->y() + by); }

// The border strips are one colour along their length: a longer strip is
// the same picture stretched.
void Lengthen(Picture* strip, int height) {
  strip->setImage(strip->image().scaled(strip->width(), height));
  strip->resize(strip->width(), height);
}

}  // namespace

void TForm4::BuildFriendControls() {
  const QRect group = RadioGroup1->geometry();
  RadioGroup1->resize(group.width(), group.height() + kItemHeight);
  const QRect network = rbNetwork->geometry();
  rbFriend = new QRadioButton(QStringLiteral("Friend at this PC"), RadioGroup1);
  rbFriend->setFont(rbNetwork->font());
  rbFriend->setGeometry(network.x(), network.y() + kItemHeight, network.width(), network.height());
  rbComputer->group()->addButton(rbFriend, 2);

  const int below = RadioGroup1->geometry().bottom() + 1;
  Label4 = new QLabel(QStringLiteral("Friend's Name"), this);
  Label4->setFont(Label1->font());
  Label4->setAlignment(Qt::AlignCenter);
  const int captionWidth = std::max(117, Label4->sizeHint().width());
  Label4->setGeometry((width() - captionWidth) / 2, below + 6, captionWidth, 23);

  Edit2 = new QLineEdit(this);
  Edit2->setFont(Edit1->font());
  Edit2->setMaxLength(PlayerNameValidator::kMaxLength);
  Edit2->setValidator(new PlayerNameValidator(Edit2));
  Edit2->setGeometry(Edit1->x(), below + 33, Edit1->width(), Edit1->height());
  Edit2->setAccessibleName(QStringLiteral("Friend's name"));

  // The network controls, the buttons and the bottom edge move down.
  for (QWidget* control :
       std::initializer_list<QWidget*>{CheckBox1, Label3, MaskEdit1, imgYes, imgNo, imgDole}) {
    MoveDown(control, kGrowth);
  }
  setFixedSize(width(), height() + kGrowth);
  Lengthen(imgLevo, imgLevo->height() + kGrowth);
  Lengthen(imgDesno, imgDesno->height() + kGrowth);

  // The choice and the name the player left last time (sq.ini at start).
  Edit2->setText(QString::fromLatin1(main_->game.PlayerName2));
  if (main_->game.TwoPlayersChosen != 0 && main_->game.NetworkGame == 0) rbFriend->setChecked(true);
  ShowFriendChoice(ItemIndex());
  chkExpert->setEnabled(ItemIndex() == 0);
}

void TForm4::ShowFriendChoice(int index) {
  main_->game.TwoPlayersChosen = index == 2 ? 1 : 0;
  Edit2->setEnabled(index == 2);
  Label4->setEnabled(index == 2);
}
