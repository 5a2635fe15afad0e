// The window's sound player: loads the sound module at the first sound, so
// that a start with sounds off loads no audio library.
#pragma once

#include <memory>

#include "ui/platform/sound_output.h"

namespace sq {

class SoundOnDemand final : public SoundOutput {
 public:
  SoundOnDemand();
  ~SoundOnDemand() override;

  // A module that cannot be loaded fails this sound like any other cause,
  // naming the file; the next sound tries again.
  void Play(const QString& path) override;
  void Close() override;

  // Loads the module and opens the sound system ahead of the first sound,
  // so that sound does not wait for them. A failure is left for that sound
  // to report.
  void Prepare() noexcept;

 private:
  static SoundOutput* NewPlayer();  // throws naming the module

  std::unique_ptr<SoundOutput> player_;
};

}  // namespace sq
