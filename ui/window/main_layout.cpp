// The controls of the main window, back to front, as the layout places them.
#include <QLabel>
#include <utility>

#include "ui/widgets/first_paint_fonts.h"
#include "ui/window/layout_pictures.h"
#include "ui/window/main.h"
#include "ui/widgets/zoom.h"

namespace {

// A hover button showing resource "<name>.jpg"; its hover face comes later
// (LoadHoverFaces).
TGlintImage* NewButton(QWidget* parent, int left, int top, int width, int height,
                       const char* name, const char* hint) {
  auto* button = new TGlintImage(parent);
  sq::Place(button, left, top, width, height);
  sq::LoadLayoutPicture(button, (QByteArray(":/main/") + name + ".jpg").constData());
  if (hint) button->setHint(QString::fromLatin1(hint));
  return button;
}

// Its families are resolved at the window's first paint (first_paint_fonts.h).
QFont LabelFont(const QStringList& families) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::TypeWriter);
  font.setBold(true);
  return font;
}

// Hidden until a game is shown, and sized to its text (in its font) then, by
// Qt as it is first shown or as its caption changes: sizing it earlier would
// load its font for a label nobody sees.
QLabel* NewScoreLabel(QWidget* parent, int left, int top, const char* caption,
                      const QColor& colour) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->hide();
  sq::SetLayoutFontAtFirstPaint(label,
                                LabelFont({"Courier New", "Liberation Mono", "Nimbus Mono PS",
                                           "DejaVu Sans Mono", "monospace"}),
                                TForm1::kScoreFontPixels);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAutoFillBackground(false);
  sq::MoveTo(label, {left, top});
  return label;
}

}  // namespace

void TForm1::BuildLayout() {
  imgGore = sq::NewPicture(this, 0, 0, 575, 4, ":/main/gore.jpg");
  Image2 = sq::NewPicture(this, 8, 4, 247, 46, ":/main/title.jpg");
  Image2->setDrawnFromBytes(true);  // never changes, seldom painted again

  Label3 = new QLabel(QStringLiteral("Label3"), this);
  sq::Place(Label3, 24, 48, 32, 13);
  Label3->hide();

  imgMain = sq::NewPicture(this, 8, 48, 360, 360, ":/main/start.jpg");
  // The largest picture, shown until the first game: never held decoded.
  imgMain->setDrawnFromBytes(true);

  imgNew = NewButton(this, 384, 48, 85, 85, "new", "Click here to start a new game");
  imgHelp = NewButton(this, 480, 232, 85, 85, "help",
                      "HELP! I don't know anything!\r\n      Click here to go back.");
  imgTop10 = NewButton(this, 384, 232, 85, 85, "top10", "See Top Ten players...");
  imgUndo = NewButton(this, 480, 48, 85, 85, "undo",
                      "If you made a wrong move,\r\n   click here to delete it.");
  imgUndo->setEnabled(false);
  imgExit = NewButton(this, 389, 323, 167, 74, "exit",
                      "             Watch out!\r\nAre you quiting this nice game? :)");
  imgLoad = NewButton(this, 384, 140, 85, 85, "load",
                      "Load a previously saved game\r\nor load a ready-made scenario!");
  imgSave = NewButton(this, 480, 140, 85, 85, "save", "Save a game for future playing.");

  Label1 = new QLabel(QStringLiteral("v1.0"), this);
  // As wide as its text at every zoom (placed by position): the fall-back
  // fonts are wider than the original's 34 pixels. Its font comes at the
  // first paint, and its size with it.
  sq::MoveTo(Label1, {260, 21});
  sq::SetLayoutFontAtFirstPaint(Label1,
                                LabelFont({"MS Sans Serif", "Microsoft Sans Serif",
                                           "Liberation Sans", "Nimbus Sans", "DejaVu Sans",
                                           "sans-serif"}),
                                16, [label = Label1] {
                                  label->adjustSize();
                                  sq::MoveTo(label, {260, 21});
                                });
  {
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(palette);
  }
  // A press on the version label must not reach the window and move it.
  Label1->setAttribute(Qt::WA_NoMousePropagation);

  imgClose = NewButton(this, 531, 5, 30, 30, "close", nullptr);
  imgMinimize = NewButton(this, 495, 5, 30, 30, "minimize", nullptr);
  TGlintImage* imgIdea = NewButton(this, 459, 5, 30, 30, "idea",
                                   "A hint: the best line is marked\r\n      on the board (key I).");

  // The coach's note, in the title bar between the version and the buttons.
  auto* lblCoach = new QLabel(this);
  sq::Place(lblCoach, 300, 5, 154, 40);
  lblCoach->setWordWrap(true);
  lblCoach->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  sq::SetLayoutFontAtFirstPaint(lblCoach,
                                LabelFont({"DejaVu Sans", "Liberation Sans", "sans-serif"}), 12);
  {
    QPalette palette = lblCoach->palette();
    palette.setColor(QPalette::WindowText, QColor(0x30, 0xd8, 0xff));
    lblCoach->setPalette(palette);
  }
  // Presses go through to the window, which they move.
  lblCoach->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblCoach->hide();
  coach_ = std::make_unique<Coach>(
      imgIdea, lblCoach, [this](const std::function<void()>& search) { Think(search); },
      [this](std::optional<sq::BoardLine> line) {
        boardAids_->SetCoachLine(line);
        ShowBoardAids();
      });

  imgDole = sq::NewPicture(this, 0, 452, 575, 4, ":/main/dole.jpg");
  imgLevo = sq::NewPicture(this, 0, 4, 4, 448, ":/main/levo.jpg");
  imgDesno = sq::NewPicture(this, 571, 4, 4, 452, ":/main/desno.jpg");

  imgMyImage = sq::NewPicture(this, 8, 410, 40, 40, ":/main/my_mark.jpg");
  imgMyImage->hide();
  imgHisImage = sq::NewPicture(this, 189, 410, 40, 40, ":/main/his_mark.jpg");
  imgHisImage->hide();
  lblMyScore = NewScoreLabel(this, 56, 408, "0", QColor(255, 255, 0));
  lblHisScore = NewScoreLabel(this, 237, 408, "0000", QColor(0, 255, 0));

  // The switch pictures come from images/ when the options are read.
  imgHint = sq::NewPicture(this, 403, 398, 66, 49, nullptr);
  imgHint->setHint(QStringLiteral("Turn hints on/off"));
  imgSound = sq::NewPicture(this, 480, 398, 66, 49, nullptr);
  imgSound->setHint(QStringLiteral("Turn sounds on/off"));
}

void TForm1::LoadHoverFaces() {
  const std::pair<TGlintImage*, const char*> faces[] = {
      {imgNew, "new"},   {imgHelp, "help"}, {imgTop10, "top10"},
      {imgUndo, "undo"}, {imgExit, "exit"}, {imgLoad, "load"},
      {imgSave, "save"}, {imgClose, "close"}, {imgMinimize, "minimize"},
      {coach_->Bulb(), "idea"},
  };
  for (const auto& [button, name] : faces) {
    sq::LoadHoverFace(button, (QByteArray(":/main/") + name + "_over.jpg").constData());
  }
}
