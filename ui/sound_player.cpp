/*
 * Plays one WAV file at a time through a single QSoundEffect. Play first has CheckWaveFile read
 * the headers, so that a wrong format is thrown as an error naming the file, then looks up the
 * output device and restarts the effect with the new source.
 */
#include "ui/sound_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

quint32 Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  // Unsigned bytes keep a value of 0x80 or more from being sign-extended; 10 00 00 00 (hex) gives
  // 16.
  return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}
quint16 Le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return quint16(u[0] | u[1] << 8);
}

}  // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::CheckWaveFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail(QStringLiteral("Cannot play sound \"%1\": %2").arg(path, file.errorString()));
  }
  // Fail throws, so the code after a failed check does not run.
  const auto notWave = [&path](const char* why) {
    Fail(QStringLiteral("Cannot play sound \"%1\": not a 16-bit PCM WAV file (%2)")
             .arg(path, QString::fromLatin1(why)));
  };
  const QByteArray head = file.read(12);
  if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") {
    notWave("no RIFF/WAVE header");
  }
  // Walk the chunks up to "fmt ".
  for (;;) {
    const QByteArray chunk = file.read(8);
    // A short read means the file ended before a format chunk was found.
    if (chunk.size() < 8) notWave("no format chunk");
    // The size leaves out the pad byte: a 5-byte chunk is skipped by moving 6 bytes on.
    const quint32 size = Le32(chunk.constData() + 4);
    if (chunk.startsWith("fmt ")) {
      if (size < 16) notWave("short format chunk");
      // The tag at offset 0 and the sample width at offset 14 both lie in these 16 bytes, so a
      // longer chunk's rest is not read.
      const QByteArray fmt = file.read(16);
      if (fmt.size() < 16) notWave("short format chunk");
      const quint16 tag = Le16(fmt.constData());
      const quint16 bits = Le16(fmt.constData() + 14);
      constexpr quint16 kPcm = 1, kExtensible = 0xFFFE;
      if (tag != kPcm && tag != kExtensible) notWave("not PCM");
      if (bits != 16) notWave("not 16 bits per sample");
      return;
    }
    // Chunks are padded to an even size.
    if (!file.seek(file.pos() + size + (size & 1))) notWave("no format chunk");
  }
}

void SoundPlayer::Play(const QString& path) {
  CheckWaveFile(path);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (QMediaDevices::audioOutputs().isEmpty() || device.isNull()) {
    Fail(QStringLiteral("Cannot play sound \"%1\": no audio output device").arg(path));
  }
  if (!effect_) effect_ = std::make_unique<QSoundEffect>(device);
  effect_->stop();
  // The effect outlives each sound, so the device is set again in case the default output has
  // changed since.
  effect_->setAudioDevice(device);
  effect_->setSource(QUrl::fromLocalFile(path));
  effect_->play();
}

void SoundPlayer::Close() {
  if (effect_) effect_->stop();
}
