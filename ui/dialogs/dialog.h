// The picture message dialog: a question or an announcement drawn in a picture,
// with a yes button and, for questions, a no button.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include "ui/widgets/glint_image.h"
#include "ui/widgets/picture.h"

class TForm1;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  // Created once by TForm1 as new TForm2(this); the answer goes to
  // owner->ModalYes and the click sound through owner->PlayWAV.
  explicit TForm2(TForm1* owner);

  // Full path of the picture to show; set by the caller before each showing.
  QString AskPicture;
  // A picture composed by the caller, shown instead of the file AskPicture
  // (which then only names it); the caller clears it after the showing.
  QImage AskImage;

  Picture* Image1 = nullptr;
  Picture* imgAsk = nullptr;
  TGlintImage* imgYes = nullptr;
  TGlintImage* imgNo = nullptr;

  // The two modes; every caller sets one before each showing.
  void SetQuestionMode();      // imgNo visible, imgYes at 122
  void SetAnnouncementMode();  // imgNo hidden, imgYes at 155

  void FormActivate();
  void imgYesClick();
  void imgNoClick();
  // Enter answers yes, Esc no; true when the key was one of them.
  bool FormKeyPress(QKeyEvent* event);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Answer(bool yes);

  TForm1* main_;
};
