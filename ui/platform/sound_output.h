// What the window needs of a sound player. The player itself (Qt Multimedia)
// lives in the sound module, loaded at the first sound played.
#pragma once

#include <QString>

namespace sq {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Stops the sound still playing and starts this one without waiting.
  // Throws std::runtime_error naming the file or the device.
  virtual void Play(const QString& path) = 0;
  // Stops a sound still playing.
  virtual void Close() = 0;
};

// The function the sound module exports under this name.
using NewSoundOutputFunction = SoundOutput* (*)();
inline constexpr char kNewSoundOutputSymbol[] = "squarrel_new_sound_output";

// The module also exports `int squarrel_sound_output_version()`, giving the
// version below as it was built; the program refuses a module of another
// one. Count it up with every change to SoundOutput or to the function above.
inline constexpr char kSoundOutputVersionSymbol[] = "squarrel_sound_output_version";
inline constexpr int kSoundOutputVersion = 1;

}  // namespace sq
