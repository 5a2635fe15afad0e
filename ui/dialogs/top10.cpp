#include "ui/dialogs/top10.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <exception>

#include "ui/platform/guarded.h"
#include "ui/platform/held_keys.h"
#include "ui/platform/installed_font.h"
#include "ui/platform/program_resources.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"
#include "ui/window/layout_pictures.h"
#include "ui/window/main.h"

namespace {

constexpr int kNameLeft = 8;
constexpr int kScoreRight = 214;
constexpr int kFirstTop = 72;
constexpr int kRowStep = 16;

// A bevel that is one lowered line along its bottom edge.
class BottomLineBevel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, height() - 2, width() - 1, height() - 2);
    painter.setPen(Qt::white);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
};


QFont TableFont() {
  QFont font;
  font.setFamilies(sq::InstalledFamilies({"Courier New", "DejaVu Sans Mono", "Liberation Mono", "monospace"}));
  font.setStyleHint(QFont::TypeWriter);
  font.setBold(true);
  return font;
}

}  // namespace

TForm3::TForm3(TForm1* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), main_(owner) {
  setWindowTitle(QStringLiteral("Squarrel"));
  setWindowIcon(ProgramIcon());
  sq::SetLayoutFixedSize(this, {218, 279});
  setModal(true);

  Image2 = new Picture(this);
  sq::Place(Image2, 0, 0, 218, 279);
  sq::LoadLayoutPicture(Image2, ":/top10/background.jpg");
  imgYes = new TGlintImage(this);
  sq::Place(imgYes, 94, 244, 30, 30);
  sq::LoadLayoutPicture(imgYes, ":/common/yes.jpg");
  sq::LoadHoverFace(imgYes, ":/common/yes_over.jpg");
  sq::NameButton(imgYes, "OK");
  Image1 = new Picture(this);
  sq::Place(Image1, 4, 11, 209, 50);
  sq::LoadLayoutPicture(Image1, ":/top10/header.jpg");

  const QFont font = TableFont();
  for (int i = 0; i < 20; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    // A name is shown as it stands, never read as markup.
    label->setTextFormat(Qt::PlainText);
    sq::SetLayoutFont(label, font, 16);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, i % 10 == 0 ? QColor(0, 255, 0) : QColor(255, 255, 0));
    palette.setColor(QPalette::Window, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(true);  // painted on the window colour, not see-through
    sq::MoveTo(label, {kNameLeft, kFirstTop + kRowStep * (i % 10)});
    Labels[i] = label;
  }

  Bevel1 = new BottomLineBevel(this);
  sq::Place(Bevel1, 6, 232, 206, 10);

  connect(imgYes, &Picture::clicked, this, [this] { imgYesClick(); });
  // Key preview: Enter and Esc reach the dialog whatever control has the focus.
  qApp->installEventFilter(this);
}

void TForm3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = where->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  FormActivate();
}

void TForm3::SetCaption(QLabel* label, const std::string& text, bool score) {
  // A name loaded from a game file may carry zero bytes: it shows up to the
  // first one. The bytes are Latin-1.
  const std::string shown = text.substr(0, text.find('\0'));
  label->setText(QString::fromLatin1(shown.data(), static_cast<qsizetype>(shown.size())));
  label->adjustSize();
  if (score) label->move(sq::Zoomed(kScoreRight) - label->width(), label->y());
}

void TForm3::FormActivate() {
  imgYes->setCursorNumber(sq::crShowCursor);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  for (int rank = 0; rank < 10; ++rank) {
    SetCaption(Labels[rank], main_->Top10[2 * rank], false);
    SetCaption(Labels[rank + 10], main_->Top10[2 * rank + 1], true);
  }
}

void TForm3::imgYesClick() {
  sq::Guarded([this] {
    // The dialog closes even when the click sound fails; the error follows.
    std::exception_ptr soundError;
    try {
      main_->PlayWAV(main_->game.SoundPath("clkokcnc"));
    } catch (...) {
      soundError = std::current_exception();
    }
    accept();
    if (soundError) std::rethrow_exception(soundError);
  });
}

bool TForm3::FormKeyPress(QKeyEvent* event) {
  if (sq::IsRepeatedAnswerKey(*event)) return true;  // dropped: a held key answers nothing
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: imgYesClick(); return true;
    default: return false;
  }
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isVisible() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    return FormKeyPress(static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

void TForm3::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc are answered above, with the click sound; no silent reject.
  if (!FormKeyPress(event)) QDialog::keyPressEvent(event);
}
