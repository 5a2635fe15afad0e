#include "ui/dialogs/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "ui/platform/guarded.h"
#include "ui/platform/held_keys.h"
#include "ui/platform/program_resources.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"
#include "ui/window/layout_pictures.h"
#include "ui/window/main.h"

TForm2::TForm2(TForm1* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), main_(owner) {
  setWindowTitle(QStringLiteral("Squarrel"));
  setWindowIcon(ProgramIcon());
  sq::SetLayoutFixedSize(this, {341, 177});
  setModal(true);

  Image1 = new Picture(this);
  sq::Place(Image1, 0, 0, 341, 177);
  sq::LoadLayoutPicture(Image1, ":/dialog/background.jpg");
  imgAsk = new Picture(this);
  sq::Place(imgAsk, 8, 5, 324, 136);
  imgYes = new TGlintImage(this);
  sq::Place(imgYes, 122, 141, 30, 30);
  sq::LoadLayoutPicture(imgYes, ":/common/yes.jpg");
  sq::LoadHoverFace(imgYes, ":/common/yes_over.jpg");
  imgNo = new TGlintImage(this);
  sq::Place(imgNo, 189, 141, 30, 30);
  sq::LoadLayoutPicture(imgNo, ":/common/no.jpg");
  sq::LoadHoverFace(imgNo, ":/common/no_over.jpg");
  sq::NameButton(imgYes, "Yes");
  sq::NameButton(imgNo, "No");

  connect(imgYes, &Picture::clicked, this, [this] { imgYesClick(); });
  connect(imgNo, &Picture::clicked, this, [this] { imgNoClick(); });
  // Key preview: Enter and Esc reach the dialog whatever control has the focus.
  qApp->installEventFilter(this);
}

void TForm2::SetQuestionMode() {
  imgNo->setVisible(true);
  sq::MoveTo(imgYes, {122, sq::LayoutRect(imgYes).y()});
}

void TForm2::SetAnnouncementMode() {
  imgNo->setVisible(false);
  sq::MoveTo(imgYes, {155, sq::LayoutRect(imgYes).y()});
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = where->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  FormActivate();
}

void TForm2::FormActivate() {
  imgYes->setCursorNumber(sq::crShowCursor);
  imgNo->setCursorNumber(sq::crShowCursor);
  main_->ModalYes = 0;
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  try {
    // On failure the picture of the previous showing stays.
    if (AskImage.isNull()) {
      imgAsk->setPicture(AskPicture);
    } else {
      imgAsk->setImage(AskImage);
    }
  } catch (...) {
    // Reported once the dialog is up, so that it still opens and answers.
    const QString text = sq::ErrorText(std::current_exception());
    QTimer::singleShot(0, this, [text] { sq::ReportError(text); });
  }
}

void TForm2::Answer(bool yes) {
  // The answer and the close happen even when the click sound fails; the
  // error is reported after them.
  std::exception_ptr soundError;
  try {
    main_->PlayWAV(main_->game.SoundPath("clkokcnc"));
  } catch (...) {
    soundError = std::current_exception();
  }
  main_->ModalYes = yes ? 1 : 0;
  done(yes ? QDialog::Accepted : QDialog::Rejected);
  if (soundError) std::rethrow_exception(soundError);
}

void TForm2::imgYesClick() {
  sq::Guarded([this] { Answer(true); });
}

void TForm2::imgNoClick() {
  sq::Guarded([this] { Answer(false); });
}

bool TForm2::FormKeyPress(QKeyEvent* event) {
  if (sq::IsRepeatedAnswerKey(*event)) return true;  // dropped: a held key answers nothing
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: imgYesClick(); return true;
    case Qt::Key_Escape: imgNoClick(); return true;
    default: return false;
  }
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isVisible() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    return FormKeyPress(static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc are answered above, with the click sound; no default
  // button or silent reject of QDialog.
  if (!FormKeyPress(event)) QDialog::keyPressEvent(event);
}
