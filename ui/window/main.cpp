// The main window itself: creation, start-up, closing, moving, help, exit, keys.
#include "ui/window/main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <cstdio>

#include "net/transport.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/dialogs/top10.h"
#include "ui/platform/guarded.h"
#include "ui/platform/program_resources.h"
#include "ui/platform/sound_on_demand.h"
#include "ui/widgets/first_paint_fonts.h"
#include "ui/widgets/screen_cursors.h"
#include "ui/widgets/zoom.h"

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      game(*this),
      sound_(std::make_unique<sq::SoundOnDemand>()) {
  InitSquarrelResources();
  setWindowTitle(QStringLiteral("Squarrel"));
  // The data folders sit beside the program; known before the start-up so
  // that a window that is never shown still finds them.
  game.AppPath = QCoreApplication::applicationDirPath().toStdString();
  StartZoom();
  sq::SetLayoutFixedSize(this, kLayoutSize);

  Timer1.setInterval(1000);
  // Black from the first paint on; the start-up sets it again.
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);

  BuildLayout();
  NameControls();
  FormCreate();
  StartNetSession();
  twoPlayerRow_ = std::make_unique<TwoPlayerRow>(
      TwoPlayerRow::Controls{this, imgMyImage, imgHisImage, lblMyScore, lblHisScore, imgMain, CellImages,
                             kScoreFontPixels},
      [this](QRgb colour) { boardAids_->SetFrameColour(colour); });
  ConnectHandlers();
  CenterOnScreen();

  // Key preview: this window sees key presses before its controls.
  qApp->installEventFilter(this);
}

TForm1::~TForm1() {
  qApp->removeEventFilter(this);
  // The dialogs go while the game and the sound they may use still exist.
  Form4.Reset();
  Form3.Reset();
  Form2.Reset();
}

void TForm1::FormCreate() {
  for (int y = 0; y < sq::kSize; ++y) {
    for (int x = 0; x < sq::kSize; ++x) {
      auto* cell = new Picture(this);
      CellImages[sq::BoardIndex(x, y)] = cell;
      sq::Place(cell, 8 + 40 * x, 48 + 40 * y, 40, 40);
      cell->setCursorNumber(sq::crLevo);
      cell->Tag = sq::BoxTag(x, y);
      connect(cell, &Picture::clicked, this,
              [this](Picture* sender) { sq::Guarded([&] { imgMainClick(sender); }); });
      connect(cell, &Picture::mouseDown, this, [this](Picture* sender, Qt::MouseButton button) {
        sq::Guarded([&] { imgMainMouseDown(sender, button); });
      });
      connect(cell, &Picture::mouseMoved, this,
              [this](Picture* sender) { sq::Guarded([&] { imgMainMouseMove(sender); }); });
    }
  }
  // Made after the boxes, so it lies over them; the help picture, raised,
  // covers it as it covers the boxes.
  boardAids_ = std::make_unique<BoardAids>(this, CellImages);
}

void TForm1::ConnectHandlers() {
  connect(imgMain, &Picture::clicked, this,
          [this](Picture* sender) { sq::Guarded([&] { imgMainClick(sender); }); });
  connect(imgMain, &Picture::mouseDown, this, [this](Picture* sender, Qt::MouseButton button) {
    sq::Guarded([&] { imgMainMouseDown(sender, button); });
  });
  connect(imgMain, &Picture::mouseMoved, this,
          [this](Picture* sender) { sq::Guarded([&] { imgMainMouseMove(sender); }); });

  const auto onClick = [this](Picture* control, void (TForm1::*handler)()) {
    connect(control, &Picture::clicked, this, [this, handler] { sq::Guarded([&] { (this->*handler)(); }); });
  };
  onClick(imgNew, &TForm1::imgNewClick);
  onClick(imgUndo, &TForm1::imgUndoClick);
  onClick(imgLoad, &TForm1::imgLoadClick);
  onClick(imgSave, &TForm1::imgSaveClick);
  onClick(imgTop10, &TForm1::imgTop10Click);
  onClick(imgHelp, &TForm1::imgHelpClick);
  onClick(imgExit, &TForm1::imgExitClick);
  onClick(imgClose, &TForm1::imgExitClick);
  onClick(imgMinimize, &TForm1::imgMinimizeClick);
  onClick(coach_->Bulb(), &TForm1::imgIdeaClick);
  onClick(imgHint, &TForm1::imgHintClick);
  onClick(imgSound, &TForm1::imgSoundClick);

  // These pictures move the window; the labels pass their presses on to it.
  for (Picture* handle : {imgGore, Image2, imgMyImage, imgHisImage}) {
    connect(handle, &Picture::mouseDown, this, [this](Picture* sender, Qt::MouseButton button) {
      sq::Guarded([&] { FormMouseDown(button, sender->lastPressGlobal()); });
    });
  }

  connect(&Timer1, &QTimer::timeout, this, [this] { sq::Guarded([&] { Timer1Timer(); }); });
}

void TForm1::CenterOnScreen() {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  const QRect area = where->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// --- start-up -----------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  zoom_->WatchScreen();
  // Where the window is never painted (minimised at start, say) the start-up
  // still comes, a little later.
  if (!activationQueued_) QTimer::singleShot(250, this, [this] { QueueActivation(); });
}

void TForm1::QueueActivation() {
  // The start-up runs once, after the event loop has shown the window;
  // later showings (restoring, coming back from a dialog) do not run it.
  if (activationQueued_) return;
  activationQueued_ = true;
  QMetaObject::invokeMethod(this, [this] { FormActivate(); }, Qt::QueuedConnection);
}

void TForm1::FormActivate() {
  game.GameStarted = 0;
  game.HelpShown = 1;
  game.AppPath = QCoreApplication::applicationDirPath().toStdString();
  // Not needed for the first frame (the window has no title bar): the
  // program icon, of this window and the message boxes; and, for a window
  // never painted, the labels' fonts.
  QApplication::setWindowIcon(ProgramIcon());
  sq::SetWaitingFonts(this);
  LoadHoverFaces();
  // A switch picture that cannot be loaded is reported; the rest goes on.
  sq::Guarded([this] { ReadINI(); });
  sq::Guarded([this] {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    sq::InstallScreenCursors(sq::Zoom() * devicePixelRatioF());
    for (Picture* button : {static_cast<Picture*>(imgNew), static_cast<Picture*>(imgHelp),
                            static_cast<Picture*>(imgTop10), static_cast<Picture*>(imgExit),
                            static_cast<Picture*>(imgUndo), static_cast<Picture*>(imgLoad),
                            static_cast<Picture*>(imgSave), static_cast<Picture*>(imgClose),
                            static_cast<Picture*>(imgMinimize), static_cast<Picture*>(coach_->Bulb()),
                            imgHint, imgSound}) {
      button->setCursorNumber(sq::crShowCursor);
    }
    // The cells (and the dialogs' buttons) named their cursors before they
    // were installed.
    for (Picture* picture : findChildren<Picture*>()) picture->applyCursor();

    game.PopolniPocetnaSostojbaNaMatrica();

    // The top ten, the file type registered with the desktop, and then a
    // game file named on the command line; a failure stops the sequence.
    VcitajTop10();
    RegisterGameFileType();
    AppStart();
  });
  startupDone_ = true;
  // The first sound would otherwise wait for the sound module and the sound
  // server; the window is up by now.
  if (SoundOn) PrepareSoundSoon();
}

void TForm1::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (reportedShown_) return;
  reportedShown_ = true;
  // For scripts/measure-start.sh: when the window is first painted.
  if (qEnvironmentVariableIsSet("SQUARREL_REPORT_SHOWN")) {
    std::printf("shown %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
  }
  // The start-up follows the first paint, so the window is on screen
  // before the slower steps (the file-type registration) run.
  QueueActivation();
}

// --- closing ------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* event) {
  // The board is still in use by the move being thought about.
  if (thinking_->PutOffClose()) {
    event->ignore();
    return;
  }
  FormClose();
  event->accept();
}

void TForm1::FormClose() {
  if (closed_) return;
  closed_ = true;
  sound_->Close();
  sq::Guarded([this] { CloseNetwork(); });
  // The window closes even when the options cannot be written.
  sq::Guarded([this] { WriteINI(); });
  for (Picture*& cell : CellImages) {
    delete cell;
    cell = nullptr;
  }
}

// --- moving the window ----------------------------------------------------------

void TForm1::FormMouseDown(Qt::MouseButton button, QPointF globalPos) {
  if (button != Qt::LeftButton) return;
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  // No system move here (for instance no window manager): follow the mouse
  // ourselves until the button is released.
  dragging_ = true;
  dragOffset_ = globalPos.toPoint() - pos();
  grabMouse();
}

void TForm1::mousePressEvent(QMouseEvent* event) {
  // Presses on the background, the score labels and the disabled Undo
  // button arrive here.
  sq::Guarded([&] { FormMouseDown(event->button(), event->globalPosition()); });
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) move(event->globalPosition().toPoint() - dragOffset_);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_ && event->button() == Qt::LeftButton) {
    dragging_ = false;
    releaseMouse();
  }
}

// --- buttons ----------------------------------------------------------------------

void TForm1::AskQuestion(const std::string& picturePath) {
  Form2->AskPicture = QString::fromStdString(picturePath);
  Form2->SetQuestionMode();
  Form2->exec();
}

void TForm1::imgExitClick() {
  PlayWAV(game.SoundPath("squarrel"));
  AskQuestion(game.ImagePath("exitgame"));
  if (ModalYes) close();
}

void TForm1::imgMinimizeClick() { showMinimized(); }

void TForm1::imgHelpClick() {
  PlayWAV(game.SoundPath("squarrel"));
  if (game.HelpShown && game.GameStarted) {
    imgMain->clearImage();
    imgMain->lower();
    game.HelpShown = 0;
  } else if (!game.HelpShown) {
    imgMain->setPicture(game.ImagePath("help"));
    imgMain->raise();
    game.HelpShown = 1;
  }
}

// --- keys ---------------------------------------------------------------------------

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (thinking_->Hold(watched, event)) return true;
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    // A shortcut whose handler failed is still used up, so that it does not
    // run again as the key travels on to the parent controls.
    bool handled = true;
    sq::Guarded([&] { handled = FormKeyPress(static_cast<QKeyEvent*>(event)); });
    return handled;
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm1::FormKeyPress(QKeyEvent* event) {
  if (zoom_->KeyPress(event)) return true;
  if (BoardKeyPress(event)) return true;
  const QString text = event->text();
  if (text.size() != 1) return false;
  char16_t key = text.front().unicode();
  if (key >= u'a' && key <= u'z') key = static_cast<char16_t>(key - u'a' + u'A');
  switch (key) {
    case u'N': imgNewClick(); return true;
    case u'U':
      if (imgUndo->isEnabled()) imgUndoClick();
      return true;
    case u'L': imgLoadClick(); return true;
    case u'S': imgSaveClick(); return true;
    case u'T': imgTop10Click(); return true;
    case u'H': imgHelpClick(); return true;
    case u'X': imgExitClick(); return true;
    case u'I': imgIdeaClick(); return true;
    default: return false;
  }
}
