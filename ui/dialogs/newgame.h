// The new-game dialog: the player's name, the opponent, and for a network game
// the role and the peer's address. Created once; its fields keep what the
// player left in them from one showing to the next.
#pragma once

#include <QDialog>
#include <QValidator>
#include <exception>

#include "ui/widgets/glint_image.h"
#include "ui/widgets/picture.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class TForm1;

// At most 10 printable Latin-1 characters: the name is stored one byte per
// character in the game and top-ten files.
class PlayerNameValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  static constexpr int kMaxLength = 10;
  static bool IsNameChar(QChar c);
  State validate(QString& input, int& pos) const override;
};

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  // Created once by TForm1 as new TForm4(this); the answers go to
  // owner->ModalYes and owner->game.
  explicit TForm4(TForm1* owner);

  Picture* imgGore = nullptr;
  TGlintImage* imgYes = nullptr;
  TGlintImage* imgNo = nullptr;
  QLabel* Label1 = nullptr;
  Picture* imgLevo = nullptr;
  Picture* imgDole = nullptr;
  Picture* imgDesno = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* rbComputer = nullptr;  // RadioGroup1 item 0
  QRadioButton* rbNetwork = nullptr;   // RadioGroup1 item 1
  QLineEdit* MaskEdit1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  // "Expert", right of the "Computer" item; enabled while it is chosen.
  QCheckBox* chkExpert = nullptr;
  // A second player at this computer (RadioGroup1 item 2) and that player's
  // name, enabled only with that item (newgame_friend.cpp).
  QRadioButton* rbFriend = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Edit2 = nullptr;

  // The selected item of RadioGroup1: 0 "Computer", 1 "Human via Network",
  // 2 a friend at this computer.
  int ItemIndex() const;

  void FormActivate();
  void RadioGroup1Click();
  void CheckBox1Click();
  // The expert computer on or off, at once, like the opponent.
  void chkExpertClick();
  void imgYesClick();
  void imgNoClick();
  // Enter answers yes, Esc no, wherever the focus is; true when the key
  // was one of them.
  bool FormKeyPress(QKeyEvent* event);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Any other way of closing counts as no.
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  // The style sheet's sizes at the current zoom, set again once it changed.
  void RestyleForZoom();
  double styledZoom_ = 0;
  void BuildExpertBox();
  // The third opponent and the second name; the dialog grows to hold them.
  void BuildFriendControls();
  // The friend's item and name field follow the choice.
  void ShowFriendChoice(int index);
  // The box shows the game's setting, with its hint while hints are on.
  void ShowExpertSetting();
  // Plays the click sound; a failure is handed back so that the dialog
  // answers and closes before it is reported.
  std::exception_ptr PlayClick();

  TForm1* main_;
};
