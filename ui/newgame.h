// The new-game dialog.
// filled in by the turn-flow work (a plain frameless dialog until then)
#pragma once

#include <QDialog>

class TForm1;

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  // Created once by TForm1 as new TForm4(this).
  explicit TForm4(TForm1* owner);

 private:
  TForm1* main_;
};
