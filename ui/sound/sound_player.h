// Plays WAV files one at a time without waiting: a new sound stops the old.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <memory>

class QAudioSink;

// The samples of a RIFF/WAVE 16-bit PCM file.
struct WaveData {
  int channels = 0;
  int sampleRate = 0;
  QByteArray samples;  // interleaved 16-bit little-endian
};

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();

  // Checks the file and an audio output device, stops the sound still
  // playing and starts this one. Throws std::runtime_error naming the file
  // or the device.
  void Play(const QString& path);
  // Stops a sound still playing.
  void Close();

  // Reads a RIFF/WAVE 16-bit PCM file; throws naming the file otherwise.
  static WaveData ReadWaveFile(const QString& path);
  static void CheckWaveFile(const QString& path) { ReadWaveFile(path); }

 private:
  // An audio sink of our own rather than QSoundEffect: Qt 6.4's QSoundEffect
  // stops its PulseAudio stream as soon as it has handed over the last
  // samples, which drops the sound still in the server's buffer (all of a
  // short click).
  std::unique_ptr<QAudioSink> sink_;
  QBuffer buffer_;
};
