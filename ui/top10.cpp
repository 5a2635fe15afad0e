// filled in by the persistence work
#include "ui/top10.h"

#include "ui/main.h"

TForm3::TForm3(TForm1* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), main_(owner) {
  setFixedSize(218, 279);
}
