// The four sounds: 16-bit PCM WAV at 44100 Hz, short, audible, and starting
// and ending at silence so they do not click.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "source_tree.h"

namespace {
// An empty error means the chunks were walked to the end and a format was found. Samples of
// several channels lie interleaved.
struct Wav {
  std::string error;
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

// Little-endian, built from the highest byte down: 44 AC 00 00 in hex gives 44100. The cast to
// uint8_t keeps bytes from 80 hex up from being sign-extended.
std::uint32_t U32(const QByteArray& a, qsizetype at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(a[at + i]);
  return v;
}
std::uint16_t U16(const QByteArray& a, qsizetype at) {
  return std::uint16_t(std::uint8_t(a[at]) | (std::uint8_t(a[at + 1]) << 8));
}

Wav Parse(const QByteArray& a) {
  Wav w;
  if (a.size() < 12 || !a.startsWith("RIFF") || a.mid(8, 4) != "WAVE") {
    w.error = "not a RIFF WAVE file";
    return w;
  }
  bool haveFormat = false;
  // Chunks may come in any order and unknown ones are skipped. The walk starts after the 12-byte
  // RIFF header and needs 8 bytes for each chunk's id and size.
  for (qsizetype at = 12; at + 8 <= a.size();) {
    const QByteArray id = a.mid(at, 4);
    const std::uint32_t size = U32(a, at + 4);
    const qsizetype body = at + 8;
    // Checked before the body is used, so the copy of the samples below stays inside the array.
    if (body + qsizetype(size) > a.size()) {
      w.error = "chunk " + id.toStdString() + " runs past the end";
      return w;
    }
    if (id == "fmt ") {
      w.format = U16(a, body);
      w.channels = U16(a, body + 2);
      w.rate = int(U32(a, body + 4));
      w.bits = U16(a, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      w.samples.resize(size / 2);
      // The bytes are copied as they lie, which gives right values on a little-endian host.
      std::memcpy(w.samples.data(), a.constData() + body, w.samples.size() * 2);
    }
    // RIFF pads odd chunks to an even length: a body at 20 of size 5 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  if (!haveFormat) w.error = "no fmt chunk";
  return w;
}

class SoundFile : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundFile, IsShortAudiblePcmWithoutClicks) {
  const QByteArray data = ReadSourceFile(QString("data/sounds/") + GetParam());
  ASSERT_FALSE(data.isEmpty()) << GetParam() << " is missing";
  const Wav w = Parse(data);
  ASSERT_EQ(w.error, "");
  EXPECT_EQ(w.format, 1) << "not PCM";
  EXPECT_EQ(w.bits, 16);
  EXPECT_EQ(w.rate, 44100);
  // Fatal because the duration divides by the channel count.
  ASSERT_GE(w.channels, 1);
  const double seconds = double(w.samples.size()) / w.channels / w.rate;
  EXPECT_GT(seconds, 0.03);
  EXPECT_LT(seconds, 0.5);

  double sum = 0;
  int peak = 0;
  for (std::int16_t s : w.samples) {
    // Summed as double, since the squares of a few loud samples would already overflow an int.
    sum += double(s) * s;
    peak = std::max(peak, std::abs(int(s)));
  }
  EXPECT_GT(peak, 8000) << "too quiet";
  EXPECT_GT(std::sqrt(sum / double(w.samples.size())), 1000.0) << "mostly silence";
  // A tone that starts or stops at full swing clicks.
  EXPECT_LT(std::abs(int(w.samples.front())), 300);
  EXPECT_LT(std::abs(int(w.samples.back())), 300);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile,
                         ::testing::Values("squarrel.wav", "clkokcnc.wav", "standard.wav",
                                           "errorwav.wav"),
                         [](const auto& info) {
                           // The dot is not allowed in a test name, so squarrel.wav runs as
                           // squarrel.
                           std::string n = info.param;
                           return n.substr(0, n.find('.'));
                         });
}  // namespace
