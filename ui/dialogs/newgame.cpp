#include "ui/dialogs/newgame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "ui/platform/guarded.h"
#include "ui/platform/held_keys.h"
#include "ui/platform/installed_font.h"
#include "ui/platform/program_resources.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"
#include "ui/window/layout_pictures.h"
#include "ui/window/main.h"

namespace {



TGlintImage* NewButton(QWidget* parent, int left, const char* face, const char* over) {
  auto* button = new TGlintImage(parent);
  sq::Place(button, left, 273, 30, 30);
  sq::LoadLayoutPicture(button, face);
  sq::LoadHoverFace(button, over);
  return button;
}

void SetDialogFont(QWidget* control, int layoutPixels) {
  QFont font;
  font.setFamilies(sq::InstalledFamilies({"Courier New", "DejaVu Sans Mono", "Liberation Mono", "monospace"}));
  font.setStyleHint(QFont::TypeWriter);
  font.setBold(true);
  sq::SetLayoutFont(control, font, layoutPixels);
}

// Places a control at its layout rectangle; a control whose text needs more
// room (the fall-back font is wider than the original) grows about the same
// centre, so nothing is cut off.
void PlaceGrowing(QWidget* control, int left, int top, int width, int height) {
  const QSize want = control->sizeHint();
  const int w = std::max(width, static_cast<int>(std::ceil(want.width() / sq::Zoom())));
  const int h = std::max(height, static_cast<int>(std::ceil(want.height() / sq::Zoom())));
  sq::Place(control, left - (w - width) / 2, top - (h - height) / 2, w, h);
}

// Delphi's Trim: blanks and control characters off both ends.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= u' ') ++first;
  while (last > first && text[last - 1].unicode() <= u' ') --last;
  return text.mid(first, last - first);
}

// The look of the controls; its pixel sizes are layout pixels, zoomed by
// Styled().
const char* const kStyle =
    "QLabel, QCheckBox, QRadioButton, QGroupBox { color: yellow; background: black; }"
    "QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: #808000; }"
    "QLineEdit { color: yellow; background: black; border: 1px solid #808000;"
    "  selection-color: black; selection-background-color: yellow; }"
    "QLineEdit:disabled { color: #808000; border-color: #404000; }"
    "QGroupBox { border: 1px solid #808000; margin-top: 11px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0; }"
    "QRadioButton::indicator, QCheckBox::indicator { width: 11px; height: 11px;"
    "  border: 2px solid yellow; background: black; }"
    "QRadioButton::indicator { border-radius: 7px; }"
    "QRadioButton::indicator:checked, QCheckBox::indicator:checked { background: yellow; }"
    "QRadioButton::indicator:disabled, QCheckBox::indicator:disabled { border-color: #808000; }"
    "QCheckBox::indicator:checked:disabled { background: #808000; }"
    // The control with the keyboard focus is framed in white, fields and
    // buttons alike: the caret alone is easy to miss, and the style's own
    // focus mark, a faint blue tint, hardly shows on black (it is left out).
    "QLineEdit:focus { border: 2px solid white; }"
    "QRadioButton, QCheckBox { border: 1px solid black; outline: none; }"
    "QRadioButton:focus, QCheckBox:focus { border-color: white; }";

// The style with every "<n>px" at the zoom (at least 1 where it was).
QString Styled() {
  QString style = QString::fromLatin1(kStyle);
  static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
  QString out;
  qsizetype last = 0;
  for (auto it = pixels.globalMatch(style); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const int value = m.captured(1).toInt();
    out += style.mid(last, m.capturedStart() - last);
    out += QStringLiteral("%1px").arg(value == 0 ? 0 : std::max(1, sq::Zoomed(value)));
    last = m.capturedEnd();
  }
  return out + style.mid(last);
}

}  // namespace

bool PlayerNameValidator::IsNameChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF);
}

QValidator::State PlayerNameValidator::validate(QString& input, int&) const {
  if (input.size() > kMaxLength) return Invalid;
  for (QChar c : input) {
    if (!IsNameChar(c)) return Invalid;
  }
  return Acceptable;
}

TForm4::TForm4(TForm1* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), main_(owner) {
  setWindowTitle(QStringLiteral("Squarrel"));
  setWindowIcon(ProgramIcon());
  sq::SetLayoutFixedSize(this, {281, 318});
  setModal(true);
  BuildLayout();

  connect(imgYes, &Picture::clicked, this, [this] { sq::Guarded([this] { imgYesClick(); }); });
  connect(imgNo, &Picture::clicked, this, [this] { sq::Guarded([this] { imgNoClick(); }); });
  // The opponent and the role take effect the moment they change.
  connect(rbComputer->group(), &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) sq::Guarded([this] { RadioGroup1Click(); });
  });
  connect(CheckBox1, &QCheckBox::toggled, this,
          [this] { sq::Guarded([this] { CheckBox1Click(); }); });
  connect(chkExpert, &QCheckBox::toggled, this,
          [this] { sq::Guarded([this] { chkExpertClick(); }); });

  // Key preview: Enter and Esc reach the dialog whatever control has the focus.
  qApp->installEventFilter(this);
}

void TForm4::BuildLayout() {
  RestyleForZoom();

  imgGore = sq::NewPicture(this, 4, 0, 276, 4, ":/newgame/gore.jpg");
  imgYes = NewButton(this, 96, ":/common/yes.jpg", ":/common/yes_over.jpg");
  imgNo = NewButton(this, 156, ":/common/no.jpg", ":/common/no_over.jpg");
  sq::NameButton(imgYes, "Yes");
  sq::NameButton(imgNo, "No");

  Label1 = new QLabel(QStringLiteral("Your Name"), this);
  Label1->setAlignment(Qt::AlignCenter);

  imgLevo = sq::NewPicture(this, 0, 0, 4, 317, ":/newgame/levo.jpg");
  imgDole = sq::NewPicture(this, 4, 313, 276, 4, ":/newgame/dole.jpg");
  imgDesno = sq::NewPicture(this, 277, 0, 4, 317, ":/newgame/desno.jpg");

  Label3 = new QLabel(QStringLiteral("Multiplayer"), this);
  SetDialogFont(Label3, 19);
  Label3->setAlignment(Qt::AlignCenter);
  PlaceGrowing(Label3, 80, 196, 121, 22);

  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(PlayerNameValidator::kMaxLength);
  Edit1->setValidator(new PlayerNameValidator(Edit1));
  sq::Place(Edit1, 36, 42, 209, 31);
  // The name the player typed last time (sq.ini at start).
  Edit1->setText(QString::fromLatin1(main_->KeptPlayerName()));

  RadioGroup1 = new QGroupBox(QStringLiteral(" Choose an opponent "), this);
  RadioGroup1->setFlat(true);
  sq::Place(RadioGroup1, 8, 82, 265, 81);
  rbComputer = new QRadioButton(QStringLiteral("Computer"), RadioGroup1);
  rbNetwork = new QRadioButton(QStringLiteral("Human via Network"), RadioGroup1);
  sq::Place(rbComputer, 8, 22, 249, 26);
  sq::Place(rbNetwork, 8, 50, 249, 26);
  auto* items = new QButtonGroup(RadioGroup1);
  items->addButton(rbComputer, 0);
  items->addButton(rbNetwork, 1);
  rbComputer->setChecked(true);

  MaskEdit1 = new QLineEdit(this);
  // Four groups of three digit places between fixed dots; an unfilled place
  // is a blank, which text() leaves out.
  MaskEdit1->setInputMask(QStringLiteral("000.000.000.000; "));
  MaskEdit1->setMaxLength(15);
  sq::Place(MaskEdit1, 36, 236, 209, 31);
  MaskEdit1->setEnabled(false);

  CheckBox1 = new QCheckBox(QStringLiteral("I will wait"), this);
  CheckBox1->setEnabled(false);

  // Set on each control: the platform may give buttons and fields fonts of
  // their own, which a font set on the dialog does not reach.
  for (QWidget* control : std::initializer_list<QWidget*>{Label1, Edit1, RadioGroup1, rbComputer,
                                                          rbNetwork, MaskEdit1, CheckBox1}) {
    SetDialogFont(control, 21);
  }
  PlaceGrowing(Label1, 82, 15, 117, 23);
  PlaceGrowing(CheckBox1, 32, 176, 217, 17);
  BuildExpertBox();
  BuildFriendControls();

  setTabOrder(Edit1, rbComputer);
  setTabOrder(rbComputer, chkExpert);
  setTabOrder(chkExpert, rbNetwork);
  setTabOrder(rbNetwork, rbFriend);
  setTabOrder(rbFriend, Edit2);
  setTabOrder(Edit2, MaskEdit1);
  setTabOrder(MaskEdit1, CheckBox1);
  Edit1->setFocus();
}

int TForm4::ItemIndex() const {
  if (rbFriend->isChecked()) return 2;
  if (rbNetwork->isChecked()) return 1;
  if (rbComputer->isChecked()) return 0;
  return -1;
}

void TForm4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = where->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  FormActivate();
}

void TForm4::RestyleForZoom() {
  if (qFuzzyCompare(styledZoom_, sq::Zoom())) return;
  styledZoom_ = sq::Zoom();
  setStyleSheet(Styled());
}

void TForm4::FormActivate() {
  // The fields are not reset: the last name, opponent, role and address stay.
  RestyleForZoom();
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  imgYes->setCursorNumber(sq::crShowCursor);
  imgNo->setCursorNumber(sq::crShowCursor);
  ShowExpertSetting();
}

void TForm4::RadioGroup1Click() {
  const int index = ItemIndex();
  if (index < 0) return;
  // A friend at this computer plays no network game.
  main_->game.NetworkGame = index == 1 ? 1 : 0;
  CheckBox1->setEnabled(index == 1);
  chkExpert->setEnabled(index == 0);
  ShowFriendChoice(index);
}

void TForm4::CheckBox1Click() {
  const bool ticked = CheckBox1->isChecked();
  MaskEdit1->setEnabled(ticked);
  main_->game.IWillConnect = ticked ? 1 : 0;
  CheckBox1->setText(ticked ? QStringLiteral("I will connect") : QStringLiteral("I will wait"));
}

std::exception_ptr TForm4::PlayClick() {
  try {
    main_->PlayWAV(main_->game.SoundPath("clkokcnc"));
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void TForm4::imgYesClick() {
  const std::exception_ptr soundError = PlayClick();
  std::string address;
  for (QChar c : MaskEdit1->text()) {
    if (c != u' ') address += static_cast<char>(c.toLatin1());
  }
  main_->game.PeerAddress = address;
  // The validator keeps the name to Latin-1, one byte per character.
  main_->game.PlayerName = TrimBlanks(Edit1->text()).toLatin1().toStdString();
  main_->game.PlayerName2 = TrimBlanks(Edit2->text()).toLatin1().toStdString();
  main_->KeepPlayerName(main_->game.PlayerName);
  main_->ModalYes = 1;
  done(QDialog::Accepted);
  if (soundError) std::rethrow_exception(soundError);
}

void TForm4::imgNoClick() {
  const std::exception_ptr soundError = PlayClick();
  reject();
  if (soundError) std::rethrow_exception(soundError);
}

void TForm4::reject() {
  main_->ModalYes = 0;
  QDialog::reject();
}

bool TForm4::FormKeyPress(QKeyEvent* event) {
  if (sq::IsRepeatedAnswerKey(*event)) return true;  // dropped: a held key answers nothing
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: sq::Guarded([this] { imgYesClick(); }); return true;
    case Qt::Key_Escape: sq::Guarded([this] { imgNoClick(); }); return true;
    default: return false;
  }
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isVisible() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    return FormKeyPress(static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

void TForm4::keyPressEvent(QKeyEvent* event) {
  // Enter and Esc are answered above, with the click sound; no default
  // button or silent reject of QDialog.
  if (!FormKeyPress(event)) QDialog::keyPressEvent(event);
}
