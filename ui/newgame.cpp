// filled in by the turn-flow work
#include "ui/newgame.h"

#include "ui/main.h"

TForm4::TForm4(TForm1* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), main_(owner) {
  setFixedSize(281, 318);
}
