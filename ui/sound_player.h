// Plays WAV files one at a time without waiting: a new sound stops the old.
#pragma once

#include <QString>
#include <memory>

class QSoundEffect;

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();

  // Checks the file (a RIFF/WAVE 16-bit PCM file) and an audio output
  // device, stops the sound still playing and starts this one. Throws
  // std::runtime_error naming the file or the device.
  void Play(const QString& path);
  // Stops a sound still playing.
  void Close();

  // Throws unless the file is a readable RIFF/WAVE 16-bit PCM file.
  static void CheckWaveFile(const QString& path);

 private:
  std::unique_ptr<QSoundEffect> effect_;
};
