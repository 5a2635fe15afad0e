// The sound module: a SoundPlayer behind the SoundOutput interface, made by
// the function the module exports, with the interface version it was built for.
#include <QAudioDevice>
#include <QMediaDevices>

#include "ui/platform/sound_output.h"
#include "ui/sound/audio_exit_guard.h"
#include "ui/sound/sound_player.h"

namespace sq {
namespace {

class PlayerOutput final : public SoundOutput {
 public:
  // Asking for the output device connects to the sound server now rather
  // than at the first sound.
  PlayerOutput() {
    QMediaDevices::defaultAudioOutput();
    EndProcessBeforeTeardownOf(AudioEngine::Devices);
  }

  void Play(const QString& path) override { player_.Play(path); }
  void Close() override { player_.Close(); }

 private:
  SoundPlayer player_;
};

}  // namespace
}  // namespace sq

extern "C" Q_DECL_EXPORT int squarrel_sound_output_version() { return sq::kSoundOutputVersion; }
extern "C" Q_DECL_EXPORT sq::SoundOutput* squarrel_new_sound_output() { return new sq::PlayerOutput; }
