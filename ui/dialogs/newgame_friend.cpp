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
#include <cmath>

#include "ui/dialogs/newgame.h"
#include "ui/widgets/zoom.h"
#include "ui/window/main.h"

namespace {

constexpr int kItemHeight = 28;     // one more row in the opponent group
constexpr int kNameRows = 64;       // the friend's caption and name field
constexpr int kGrowth = kItemHeight + kNameRows;
constexpr int kFontPixels = 21;     // the dialog's controls' font

void MoveDown(QWidget* control, int by) {
  sq::MoveTo(control, sq::LayoutRect(control).topLeft() + QPoint(0, by));
}

// The border strips are one colour along their length: a longer strip is
// the same picture stretched.
void Lengthen(Picture* strip, int by) {
  const QRect layout = sq::LayoutRect(strip).adjusted(0, 0, 0, by);
  const QImage& picture = strip->image();
  const double ratio = picture.devicePixelRatio();
  QImage longer = picture.scaled(picture.width(), static_cast<int>(std::lround(layout.height() * ratio)));
  longer.setDevicePixelRatio(ratio);
  strip->setImage(longer);
  sq::Place(strip, layout);
}

}  // namespace

void TForm4::BuildFriendControls() {
  const QRect group = sq::LayoutRect(RadioGroup1);
  sq::Place(RadioGroup1, group.adjusted(0, 0, 0, kItemHeight));
  const QRect network = sq::LayoutRect(rbNetwork);
  rbFriend = new QRadioButton(QStringLiteral("Friend at this PC"), RadioGroup1);
  sq::SetLayoutFont(rbFriend, rbNetwork->font(), kFontPixels);
  sq::Place(rbFriend, network.translated(0, kItemHeight));
  rbComputer->group()->addButton(rbFriend, 2);

  const int below = sq::LayoutRect(RadioGroup1).bottom() + 1;
  const int dialogWidth = sq::LayoutFixedSize(this).width();
  Label4 = new QLabel(QStringLiteral("Friend's Name"), this);
  sq::SetLayoutFont(Label4, Label1->font(), kFontPixels);
  Label4->setAlignment(Qt::AlignCenter);
  const int captionWidth =
      std::max(117, static_cast<int>(std::ceil(Label4->sizeHint().width() / sq::Zoom())));
  sq::Place(Label4, (dialogWidth - captionWidth) / 2, below + 6, captionWidth, 23);

  Edit2 = new QLineEdit(this);
  sq::SetLayoutFont(Edit2, Edit1->font(), kFontPixels);
  Edit2->setMaxLength(PlayerNameValidator::kMaxLength);
  Edit2->setValidator(new PlayerNameValidator(Edit2));
  const QRect name = sq::LayoutRect(Edit1);
  sq::Place(Edit2, name.x(), below + 33, name.width(), name.height());
  Edit2->setAccessibleName(QStringLiteral("Friend's name"));

  // The network controls, the buttons and the bottom edge move down.
  for (QWidget* control :
       std::initializer_list<QWidget*>{CheckBox1, Label3, MaskEdit1, imgYes, imgNo, imgDole}) {
    MoveDown(control, kGrowth);
  }
  sq::SetLayoutFixedSize(this, sq::LayoutFixedSize(this) + QSize(0, kGrowth));
  Lengthen(imgLevo, kGrowth);
  Lengthen(imgDesno, kGrowth);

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
