#include "ui/sound/sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <stdexcept>

#include "ui/sound/audio_exit_guard.h"

namespace {

[[noreturn]] void Fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

quint32 Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}
quint16 Le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return quint16(u[0] | u[1] << 8);
}

}  // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() { Close(); }

WaveData SoundPlayer::ReadWaveFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail(QStringLiteral("Cannot play sound \"%1\": %2").arg(path, file.errorString()));
  }
  const auto notWave = [&path](const char* why) {
    Fail(QStringLiteral("Cannot play sound \"%1\": not a 16-bit PCM WAV file (%2)")
             .arg(path, QString::fromLatin1(why)));
  };
  const QByteArray head = file.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
    notWave("no RIFF/WAVE header");
  }
  WaveData wave;
  bool haveFormat = false;
  for (;;) {
    const QByteArray chunk = file.read(8);
    if (chunk.size() < 8) notWave(haveFormat ? "no data chunk" : "no format chunk");
    const quint32 size = Le32(chunk.constData() + 4);
    if (chunk.startsWith("fmt ")) {
      if (size < 16) notWave("short format chunk");
      const QByteArray fmt = file.read(size);
      if (fmt.size() < 16) notWave("short format chunk");
      const quint16 tag = Le16(fmt.constData());
      constexpr quint16 kPcm = 1, kExtensible = 0xFFFE;
      if (tag != kPcm && tag != kExtensible) notWave("not PCM");
      if (Le16(fmt.constData() + 14) != 16) notWave("not 16 bits per sample");
      wave.channels = Le16(fmt.constData() + 2);
      wave.sampleRate = static_cast<int>(Le32(fmt.constData() + 4));
      if (wave.channels < 1 || wave.channels > 8 || wave.sampleRate < 1000 ||
          wave.sampleRate > 384000) {
        notWave("bad channel count or sample rate");
      }
      haveFormat = true;
      if (size & 1) file.read(1);
    } else if (chunk.startsWith("data")) {
      if (!haveFormat) notWave("data before the format");
      // A size that runs past the end (common in streamed files) ends there.
      wave.samples = file.read(std::min<qint64>(size, file.size() - file.pos()));
      wave.samples.truncate(wave.samples.size() - wave.samples.size() % (2 * wave.channels));
      return wave;
    } else if (!file.seek(file.pos() + size + (size & 1))) {  // chunks are padded to even
      notWave("no data chunk");
    }
  }
}

void SoundPlayer::Play(const QString& path) {
  WaveData wave = ReadWaveFile(path);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  sq::EndProcessBeforeTeardownOf(sq::AudioEngine::Devices);
  if (QMediaDevices::audioOutputs().isEmpty() || device.isNull()) {
    Fail(QStringLiteral("Cannot play sound \"%1\": no audio output device").arg(path));
  }
  QAudioFormat format;
  format.setSampleRate(wave.sampleRate);
  format.setChannelCount(wave.channels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) {
    Fail(QStringLiteral("Cannot play sound \"%1\": the audio device \"%2\" does not take its format")
             .arg(path, device.description()));
  }
  Close();
  buffer_.setData(wave.samples);
  buffer_.open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(&buffer_);
  sq::EndProcessBeforeTeardownOf(sq::AudioEngine::Streams);
  if (sink_->error() != QAudio::NoError) {
    const QString device_name = device.description();
    Close();
    Fail(QStringLiteral("Cannot play sound \"%1\" on the audio device \"%2\"").arg(path, device_name));
  }
}

void SoundPlayer::Close() {
  if (sink_) {
    sink_->stop();
    sink_.reset();
  }
  buffer_.close();
}
