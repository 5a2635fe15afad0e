// What the game core asks of the window: sounds, box pictures, scores, messages.
#include <QLabel>
#include <QTimer>
#include <stdexcept>

#include "ui/dialogs/dialog.h"
#include "ui/platform/picture_by_ratio.h"
#include "ui/platform/sound_on_demand.h"
#include "ui/window/coach_pictures.h"
#include "ui/window/main.h"

void TForm1::PlayWAV(const std::string& path) {
  if (!SoundOn) return;
  sound_->Play(QString::fromStdString(path));
}

// The zero timer runs the lambda from the event loop, after the caller has returned. SoundOn is
// read at that moment, so a sound switched off in between prepares nothing, and the window as
// context drops the call if it is destroyed first.
void TForm1::PrepareSoundSoon() {
  QTimer::singleShot(0, this, [this] {
    if (SoundOn) sound_->Prepare();
  });
}

void TForm1::LoadBoxPicture(int index, const std::string& path) {
  // The range tests come first, so the null test never reads the array outside 0 to sq::kCells -
  // 1.
  if (index < 0 || index >= sq::kCells || CellImages[index] == nullptr) {
    throw std::out_of_range("No box picture control " + std::to_string(index));
  }
  CellImages[index]->setPicture(path);
}

void TForm1::SetScoreCaptions(const std::string& my, const std::string& his) {
  lblMyScore->setText(QString::fromStdString(my));
  lblMyScore->adjustSize();
  lblHisScore->setText(QString::fromStdString(his));
  lblHisScore->adjustSize();
  NameScores();
}

std::string TForm1::MyScoreCaption() const { return lblMyScore->text().toStdString(); }

std::string TForm1::HisScoreCaption() const { return lblHisScore->text().toStdString(); }

void TForm1::Announce(const std::string& picturePath) {
  Form2->AskPicture = QString::fromStdString(picturePath);
  // The end of a game with hints says so; every other announcement is the
  // picture as it stands.
  const bool gameEnd =
      picturePath == game.ImagePath("mygame") || picturePath == game.ImagePath("hisgame");
  if (coach_->HintUsed() && gameEnd) Form2->AskImage = sq::CoachedEnd(sq::LoadPictureAt(QString::fromStdString(picturePath), imgMyImage->pictureRatio()));
  Form2->SetAnnouncementMode();
  try {
    Form2->exec();
  } catch (...) {
    // Form2 outlives this call, so the image is cleared on the throwing path too; otherwise the
    // next announcement would still carry this coached picture.
    Form2->AskImage = QImage();
    throw;
  }
  Form2->AskImage = QImage();
}
