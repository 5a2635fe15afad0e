#include "ui/sound/sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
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

SoundPlayer::SoundPlayer() {
  release_.setSingleShot(true);
  release_.setInterval(kReleaseAfterMilliseconds);
  QObject::connect(&release_, &QTimer::timeout, &release_, [this] { Close(); });
}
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
  sink_ = std::make_unique<QAudioSink>(device, format);
  // A short buffer makes the stream ask the server's sink for a low
  // latency. Qt's default leaves the buffer to the client library, which
  // asks for one that set the null sink to run 105 ms ahead of the clock.
  sink_->setBufferSize(format.bytesForDuration(kBufferMicroseconds));
  QIODevice* stream = sink_->start();
  sq::EndProcessBeforeTeardownOf(sq::AudioEngine::Streams);
  if (!stream || sink_->error() != QAudio::NoError || !WriteAll(*stream, Padded(wave.samples))) {
    const QString device_name = device.description();
    Close();
    Fail(QStringLiteral("Cannot play sound \"%1\" on the audio device \"%2\"").arg(path, device_name));
  }
  // Idle: the server has taken all of the sound. The state is set in the
  // client library's thread and reaches the sink queued, so a new sound that
  // has replaced the sink meanwhile takes the pending signal with it.
  QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(), [this](QAudio::State state) {
    if (state == QAudio::IdleState) release_.start();
  });
}

QByteArray SoundPlayer::Padded(QByteArray samples) const {
  // The server starts a stream once it holds about a buffer's worth; a
  // shorter sound would wait for more forever.
  if (samples.size() < sink_->bufferSize()) samples.append(sink_->bufferSize() - samples.size(), '\0');
  return samples;
}

bool SoundPlayer::WriteAll(QIODevice& stream, const QByteArray& samples) {
  // All of it now: the server holds the whole sound and plays it to its end
  // without us, and the first samples leave at once rather than at the first
  // tick of Qt's 20 ms feeding timer. Each write hands over at most one of
  // the client library's memory blocks (64 KiB). The server keeps up to
  // 4 MiB of a stream, some 20 s of CD audio, far more than a click.
  for (qsizetype done = 0; done < samples.size();) {
    const qint64 written = stream.write(samples.constData() + done, samples.size() - done);
    if (written <= 0) return false;
    done += written;
  }
  return true;
}

void SoundPlayer::Close() {
  release_.stop();
  if (sink_) {
    sink_->stop();
    sink_.reset();
  }
}
