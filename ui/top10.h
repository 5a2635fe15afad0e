// The top-ten dialog.
// filled in by the persistence work (a plain frameless dialog until then)
#pragma once

#include <QDialog>

class TForm1;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  // Created once by TForm1 as new TForm3(this).
  explicit TForm3(TForm1* owner);

 private:
  TForm1* main_;
};
