// Plays WAV files one at a time without waiting: a new sound stops the old.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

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
  // Stops a sound still playing and lets its stream go.
  void Close();

  // Reads a RIFF/WAVE 16-bit PCM file; throws naming the file otherwise.
  static WaveData ReadWaveFile(const QString& path);
  static void CheckWaveFile(const QString& path) { ReadWaveFile(path); }

 private:
  // The stream's buffer: short, so that the server runs its sink close
  // behind the clock while a sound plays.
  static constexpr qint64 kBufferMicroseconds = 40'000;

  // The samples with silence after them up to the stream's buffer size.
  QByteArray Padded(QByteArray samples) const;
  // Hands all of the samples to the stream at once; false if it stops
  // taking them.
  static bool WriteAll(QIODevice& stream, const QByteArray& samples);

  // A stream kept after its sound has played would keep the server's sink
  // running, at the low latency it asked for. It is let go a little after
  // the server has taken the last samples, which the sink may still be
  // playing: letting go drops whatever of it the sink holds.
  static constexpr int kReleaseAfterMilliseconds = 500;
  QTimer release_;

  // An audio sink of our own rather than QSoundEffect: Qt 6.4's QSoundEffect
  // stops its PulseAudio stream as soon as it has handed over the last
  // samples, which drops the sound still in the server's buffer (all of a
  // short click).
  std::unique_ptr<QAudioSink> sink_;
};
