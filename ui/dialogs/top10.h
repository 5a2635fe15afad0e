// The top-ten dialog: shows the table the main window holds; it never reads
// or writes the file.
#pragma once

#include <QDialog>
#include <array>

#include "ui/widgets/glint_image.h"
#include "ui/widgets/picture.h"

class QKeyEvent;
class QLabel;
class TForm1;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  // Created once by TForm1 as new TForm3(this); the table comes from
  // owner->Top10 and the click sound goes through owner->PlayWAV.
  explicit TForm3(TForm1* owner);

  // Controls in creation order, back to front.
  Picture* Image2 = nullptr;     // background panel
  TGlintImage* imgYes = nullptr;  // OK
  Picture* Image1 = nullptr;     // header
  // Label1..Label10: names of ranks 1..10; Label11..Label20: their scores.
  // Labels[0] is Label1; each carries its name as object name.
  std::array<QLabel*, 20> Labels{};
  QWidget* Bevel1 = nullptr;

  // Each showing: the OK button's hand cursor, black ground, the table.
  void FormActivate();
  // Click sound, then closes.
  void imgYesClick();
  // Enter and Esc act as OK; true when the key was one of them.
  bool FormKeyPress(QKeyEvent* event);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetCaption(QLabel* label, const std::string& text, bool score);

  TForm1* main_;
};
