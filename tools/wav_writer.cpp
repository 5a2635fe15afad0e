/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples, with each number
 * stored low byte first.
 */
#include "wav_writer.h"

namespace {
void Put16(QByteArray& a, std::uint16_t v) {
  a.append(char(v & 0xff));
  a.append(char(v >> 8));
}
void Put32(QByteArray& a, std::uint32_t v) {
  Put16(a, std::uint16_t(v & 0xffff));
  Put16(a, std::uint16_t(v >> 16));
}
}  // namespace

QByteArray WavFile(const std::vector<std::int16_t>& samples) {
  const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
  QByteArray a;
  a.append("RIFF");
  // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
  // header, then the samples.
  Put32(a, 36 + dataBytes);
  a.append("WAVE");
  a.append("fmt ");
  Put32(a, 16);
  Put16(a, 1);                // PCM
  Put16(a, 1);                // mono
  Put32(a, kSampleRate);
  Put32(a, kSampleRate * 2);  // bytes per second
  Put16(a, 2);                // block align
  Put16(a, 16);               // bits per sample
  a.append("data");
  Put32(a, dataBytes);
  for (std::int16_t s : samples) Put16(a, std::uint16_t(s));
  return a;
}
