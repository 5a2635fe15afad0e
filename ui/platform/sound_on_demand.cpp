/*
 * Puts off loading the sound module until it is wanted: Play and Prepare both fill player_ when it
 * is empty, and later sounds go to that same object.
 */
#include "ui/platform/sound_on_demand.h"

#include <stdexcept>

#include "ui/platform/program_module.h"

namespace sq {

SoundOnDemand::SoundOnDemand() = default;
SoundOnDemand::~SoundOnDemand() = default;

SoundOutput* SoundOnDemand::NewPlayer() {
  return NewFromModule<NewSoundOutputFunction>(
      QStringLiteral("squarrel-sound.so"),
      ModuleInterface{kNewSoundOutputSymbol, kSoundOutputVersionSymbol, kSoundOutputVersion});
}

void SoundOnDemand::Prepare() noexcept {
  if (player_) return;
  // After a failure player_ stays empty, so the next Play tries again and reports the reason.
  try {
    player_.reset(NewPlayer());
  } catch (...) {
  }
}

void SoundOnDemand::Play(const QString& path) {
  if (!player_) {
    try {
      player_.reset(NewPlayer());
    } catch (const std::exception& e) {
      throw std::runtime_error(QStringLiteral("Cannot play sound \"%1\": %2")
                                   .arg(path, QString::fromUtf8(e.what()))
                                   .toStdString());
    }
  }
  player_->Play(path);
}

void SoundOnDemand::Close() {
  // With no player there is nothing to stop, so closing does not load the module.
  if (player_) player_->Close();
}

}  // namespace sq
