// The hints and sounds options, the expert computer, and their file, sq.ini.
#include <exception>

#include "persist/data_paths.h"
#include "ui/platform/options_file.h"
#include "ui/window/main.h"

namespace {
// ReadINI and WriteINI both take the path from here, so what one writes the other reads back.
QString OptionsPath(const sq::Game& game) {
  return sq::OptionsFilePath(QString::fromStdString(game.AppPath));
}
}  // namespace

// Needs the layout, boardAids_, coach_ and zoom_ to exist already: unlike ShowBoardAids, it uses
// them without a null test. The flags are set first because the steps at the end read them back:
// with hints off in the file, HintsOn is 0, so imgHint gets "hintsoff" and SrediHintovi turns the
// hints off.
void TForm1::ReadINI() {
  const sq::Options options = sq::ReadOptionsFile(OptionsPath(game));
  HintsOn = options.hints ? 1 : 0;
  SoundOn = options.sound ? 1 : 0;
  game.ExpertOn = options.expert ? 1 : 0;
  boardAids_->SetOptions(options.highlightLast, options.boxCursor, options.sidePreview);
  coach_->SetOn(options.coach);
  game.TwoPlayersChosen = options.friendChosen ? 1 : 0;
  KeepPlayerName(options.myName);
  game.PlayerName2 = options.friendName;
  zoom_->SetChosen(options.zoom);
  ShowBoardAids();
  DescribeSwitches();
  imgSound->setPicture(game.ImagePath(SoundOn ? "soundon" : "soundoff"));
  imgHint->setPicture(game.ImagePath(HintsOn ? "hintson" : "hintsoff"));
  SrediHintovi();
}

void TForm1::WriteINI() {
  // Filled by position, and all three are bools: reordering these members in sq::Options would
  // swap the settings without a compile error.
  sq::Options options{HintsOn != 0, SoundOn != 0, game.ExpertOn != 0};
  options.friendChosen = game.TwoPlayersChosen != 0;
  options.myName = KeptPlayerName();
  options.friendName = game.PlayerName2;
  options.zoom = zoom_->Chosen();
  sq::WriteOptionsFile(OptionsPath(game), options);
}

void TForm1::SrediHintovi() {
  // The casts give the list one element type; TGlintImage* mixed with Picture* would not compile.
  for (Picture* control : {static_cast<Picture*>(imgNew), static_cast<Picture*>(imgUndo),
                           static_cast<Picture*>(imgLoad), static_cast<Picture*>(imgSave),
                           static_cast<Picture*>(imgTop10), static_cast<Picture*>(imgHelp),
                           static_cast<Picture*>(imgExit), static_cast<Picture*>(coach_->Bulb()),
                           imgHint, imgSound}) {
    control->setShowHint(HintsOn != 0);
  }
}

// The switches change even when their click sound cannot play, and report
// that afterwards: sounds that fail could otherwise never be switched off.
void TForm1::imgHintClick() {
  std::exception_ptr soundError;
  try {
    PlayWAV(game.SoundPath("squarrel"));
  } catch (...) {
    // Holds the exception beyond this block, so that flag, picture and reader state change
    // together before it is thrown again.
    soundError = std::current_exception();
  }
  if (HintsOn) {
    HintsOn = 0;
    imgHint->setPicture(game.ImagePath("hintsoff"));
  } else {
    HintsOn = 1;
    imgHint->setPicture(game.ImagePath("hintson"));
  }
  SrediHintovi();
  DescribeSwitches();
  if (soundError) std::rethrow_exception(soundError);
}

void TForm1::imgSoundClick() {
  // Plays only when sounds were on before this click.
  std::exception_ptr soundError;
  try {
    PlayWAV(game.SoundPath("squarrel"));
  } catch (...) {
    soundError = std::current_exception();
  }
  if (SoundOn) {
    SoundOn = 0;
    imgSound->setPicture(game.ImagePath("soundoff"));
  } else {
    SoundOn = 1;
    imgSound->setPicture(game.ImagePath("soundon"));
    PrepareSoundSoon();
  }
  // Reads SoundOn, so it has to come after the flip.
  DescribeSwitches();
  // Empty when the sound raised nothing, and an empty pointer must not be rethrown.
  if (soundError) std::rethrow_exception(soundError);
}
