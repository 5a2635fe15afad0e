// With sounds on, a button's click sound reaches the PulseAudio null sink
// "nul", and a new sound silences the one still playing: the sink's monitor
// is recorded meanwhile.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <cstdio>
#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <QDataStream>
#include <QFile>
#include <utility>

#include "tests/ui/support/ui_fixture.h"
#include "ui/platform/program_resources.h"

namespace sq::uitest {
namespace {

bool SinkReachable() {
  QProcess info;
  info.start("pactl", {"list", "short", "sinks"});
  return info.waitForFinished(5000) && info.exitCode() == 0 &&
         info.readAllStandardOutput().contains("nul");
}

// The largest sample of 16-bit little-endian stereo audio.
int Peak(const QByteArray& raw) {
  int peak = 0;
  for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
    qint16 sample;
    std::memcpy(&sample, raw.constData() + i, 2);
    peak = std::max(peak, std::abs(int(sample)));
  }
  return peak;
}

// A 16-bit mono WAV tone (silence at amplitude 0). The null sink's monitor
// misses the first tenth of a second or so of every new stream, which is most
// of the real 75 ms click; a longer click shows reliably that the sound gets
// through.
QByteArray Tone(double seconds, int amplitude = 16000) {
  const int rate = 44100;
  const int count = static_cast<int>(seconds * rate);
  QByteArray samples;
  QDataStream data(&samples, QIODevice::WriteOnly);
  data.setByteOrder(QDataStream::LittleEndian);
  for (int i = 0; i < count; ++i) {
    data << static_cast<qint16>(amplitude * std::sin(2 * M_PI * 440 * i / rate));
  }
  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << quint32(36 + samples.size());
  out.writeRawData("WAVEfmt ", 8);
  out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
      << quint16(2) << quint16(16);
  out.writeRawData("data", 4);
  out << quint32(samples.size());
  out.writeRawData(samples.constData(), static_cast<int>(samples.size()));
  return file;
}

class SoundSinkTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    if (!SinkReachable()) GTEST_SKIP() << "no PulseAudio null sink \"nul\"";
    MainWindowFixture::SetUp();
  }
  QByteArray Record(int milliseconds, const std::function<void()>& during) {
    QProcess parec;
    parec.start("parec", {"-d", "nul.monitor", "--raw", "--format=s16le", "--rate=44100",
                          "--channels=2", "--latency-msec=100"});
    EXPECT_TRUE(parec.waitForStarted(5000));
    Spin(300);  // the stream is up
    parec.readAllStandardOutput();
    during();
    Spin(milliseconds);
    QByteArray raw = parec.readAllStandardOutput();
    parec.terminate();
    parec.waitForFinished(5000);
    return raw + parec.readAllStandardOutput();
  }
};

TEST_F(SoundSinkTest, ClickSoundReachesTheSink) {
  WriteIni("[Options]\nSound=1\n");
  {
    QFile click(Bin() + "/sounds/squarrel.wav");
    ASSERT_TRUE(click.open(QIODevice::WriteOnly));
    click.write(Tone(0.8));
  }
  Start();
  ASSERT_EQ(form->SoundOn, 1);
  const QByteArray quiet = Record(500, [] {});
  const QByteArray click = Record(3000, [this] {
    QTest::mouseClick(form->imgHint, Qt::LeftButton, {}, {30, 20});
  });
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
  ASSERT_GT(click.size(), 4410);  // something was recorded
  EXPECT_LT(Peak(quiet), 300) << "silence before the click";
  EXPECT_GT(Peak(click), 2000) << "the click sound was heard";
}

TEST_F(SoundSinkTest, ANewSoundStopsTheOneStillPlaying) {
  WriteIni("[Options]\nSound=1\n");
  const QString tone = Bin() + "/sounds/long-tone.wav", silence = Bin() + "/sounds/silence.wav";
  for (const auto& [path, wave] : {std::pair{tone, Tone(6.0)}, std::pair{silence, Tone(0.3, 0)}}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wave);
  }
  Start();
  ASSERT_EQ(form->SoundOn, 1);
  const QByteArray playing = Record(2500, [this, &tone] { form->PlayWAV(tone.toStdString()); });
  // The short silence takes the long tone's place; the tone had seconds to go.
  form->PlayWAV(silence.toStdString());
  const QByteArray after = Record(2000, [] {});
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
  ASSERT_GT(after.size(), 4410);  // something was recorded
  EXPECT_GT(Peak(playing), 2000) << "the long tone was heard";
  EXPECT_LT(Peak(after), 300) << "the long tone went on under the new sound";
}

// The program's end right after sounds: ten sounds in a row, each taking
// the last one's stream down, leave the sound server's replies under way
// when the process ends. The test runs this in processes of its own, from the
// same program folder.
constexpr char kPlayThenEnd[] = "--play-then-end";

int PlayThenEnd(int millisecondsAfter) {
  ErrorLog errors;
  ModalAnswerer answers;
  {
    TForm1 form;
    form.show();
    if (!SpinUntil([&form] { return form.StartupDone(); })) return 3;
    for (int i = 0; i < 10; ++i) form.PlayWAV(form.game.SoundPath("squarrel"));
    Spin(millisecondsAfter);
  }
  if (!errors.texts.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(errors.joined()));
    return 4;
  }
  return 0;
}

// A crash at the end shows in about one end in a hundred, so the test ends
// the program many times, at a few distances from the last sound.
TEST_F(SoundSinkTest, TheProgramEndsCleanlyRightAfterSounds) {
  WriteIni("[Options]\nSound=1\n");
  for (int run = 0; run < 60; ++run) {
    const int after = std::array{0, 0, 2, 5, 10}[run % 5];
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(), {kPlayThenEnd, QString::number(after)});
    ASSERT_TRUE(program.waitForFinished(30000)) << "still running " << after << " ms after the sounds";
    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit)
        << "crashed at its end, " << after << " ms after the sounds (run " << run << ")\n"
        << program.readAllStandardError().toStdString();
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  }
}

// How far ahead of the clock the null sink has rendered, in milliseconds.
double SinkLatencyMs() {
  QProcess list;
  list.start("pactl", {"list", "sinks"});
  if (!list.waitForFinished(5000)) return HUGE_VAL;
  for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
    const QByteArray text = line.trimmed();
    if (text.startsWith("Latency:")) return text.split(' ').value(1).toDouble() / 1000;
  }
  return HUGE_VAL;
}

// The frames from the first to the last sample above `level` in 16-bit
// little-endian audio of `channels` interleaved channels.
qsizetype LoudFrames(const QByteArray& raw, int channels, int level) {
  qsizetype first = -1, last = -1;
  for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
    qint16 sample;
    std::memcpy(&sample, raw.constData() + i, 2);
    if (std::abs(int(sample)) <= level) continue;
    if (first < 0) first = i;
    last = i;
  }
  return first < 0 ? 0 : (last - first) / (2 * channels) + 1;
}

// The real click, 75 ms, is recorded whole: a stream that never starts (too
// little written for the server's pre-buffering), or one taken down before
// the server has played what it holds, leaves part or all of it out. The
// monitor is recorded in 5 ms fragments, and only once the null sink has no
// silence rendered ahead (it renders up to 2 s ahead while nothing asks for
// a latency, and that lead runs down in real time). It may still miss the
// first few milliseconds: the sink rewinds them to mix the new stream in,
// after the monitor has handed them on.
TEST_F(SoundSinkTest, TheWholeClickReachesTheSink) {
  WriteIni("[Options]\nSound=1\n");
  QFile original(QString::fromStdString(OriginalFolder()) + "/sounds/squarrel.wav");
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray wave = original.readAll();
  {
    QFile click(Bin() + "/sounds/squarrel.wav");  // an earlier test may have put a tone there
    ASSERT_TRUE(click.open(QIODevice::WriteOnly));
    click.write(wave);
  }
  const qsizetype data = wave.indexOf("data");
  ASSERT_GT(data, 0);
  const QByteArray samples = wave.mid(data + 8);  // mono, at the sink's 44.1 kHz
  Start();
  ASSERT_EQ(form->SoundOn, 1);

  QProcess parec;
  parec.start("parec", {"-d", "nul.monitor", "--raw", "--format=s16le", "--rate=44100",
                        "--channels=2", "--latency-msec=5"});
  ASSERT_TRUE(parec.waitForStarted(5000));
  ASSERT_TRUE(SpinUntil([] { return SinkLatencyMs() < 10; }))
      << "the null sink still has " << SinkLatencyMs() << " ms rendered ahead";
  parec.readAllStandardOutput();
  QTest::mouseClick(form->imgHint, Qt::LeftButton, {}, {30, 20});
  Spin(1000);
  const QByteArray raw = parec.readAllStandardOutput();
  parec.terminate();
  parec.waitForFinished(5000);

  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
  const int level = Peak(samples) / 50;
  const qsizetype whole = LoudFrames(samples, 1, level), heard = LoudFrames(raw, 2, level);
  EXPECT_GT(Peak(raw), Peak(samples) / 2) << "the click was heard";
  EXPECT_GE(heard, whole - 441) << "of the click's " << whole << " frames, the sink got " << heard;
}

// The playback streams on the sound server.
int PlaybackStreams() {
  QProcess list;
  list.start("pactl", {"list", "short", "sink-inputs"});
  if (!list.waitForFinished(5000)) return -1;
  return static_cast<int>(list.readAllStandardOutput().count('\n'));
}

// Once a sound has played, its stream is let go: a stream kept open holds
// the server's sink running at the latency it asked for.
TEST_F(SoundSinkTest, AStreamIsLetGoOnceItsSoundHasPlayed) {
  WriteIni("[Options]\nSound=1\n");
  Start();
  ASSERT_EQ(form->SoundOn, 1);
  QTest::mouseClick(form->imgHint, Qt::LeftButton, {}, {30, 20});
  ASSERT_TRUE(SpinUntil([] { return PlaybackStreams() == 1; })) << "the click's stream came up";
  // Seconds to spare: with nothing recording, the null sink may play the
  // click up to 2 s late.
  EXPECT_TRUE(SpinUntil([] { return PlaybackStreams() == 0; }, 10000)) << "the stream stayed after the click";
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.joined().toStdString();
}

}  // namespace
}  // namespace sq::uitest

int main(int argc, char** argv) {
  return sq::uitest::RunFromTempCopy(argc, argv, [](int count, char** args) {
    ::testing::InitGoogleTest(&count, args);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(count, args);
    InitSquarrelResources();
    if (count == 3 && std::strcmp(args[1], sq::uitest::kPlayThenEnd) == 0) {
      return sq::uitest::PlayThenEnd(std::atoi(args[2]));
    }
    return RUN_ALL_TESTS();
  });
}
