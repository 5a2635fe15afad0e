// The game's sounds, synthesised: short enveloped tones that start and end
// at silence so they never click.
#include <algorithm>
#include <cmath>
#include <vector>

#include "artgen.h"
#include "wav_writer.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

struct Partial { double ratio, amplitude; };

struct Note {
  double start, length;        // seconds
  double from, to;             // pitch glides from -> to (Hz)
  double attack, decay;        // seconds: rise time, exponential fall constant
  std::vector<Partial> partials;
};

std::vector<std::int16_t> Render(const std::vector<Note>& notes, double peak) {
  double total = 0;
  for (const Note& n : notes) total = std::max(total, n.start + n.length);
  std::vector<double> mix(std::size_t(total * kSampleRate) + 1, 0.0);
  for (const Note& n : notes) {
    const std::size_t first = std::size_t(n.start * kSampleRate);
    const std::size_t count = std::size_t(n.length * kSampleRate);
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
      const double t = double(i) / kSampleRate;
      const double f = n.from + (n.to - n.from) * (t / n.length);
      phase += 2 * kPi * f / kSampleRate;
      double env = std::min(1.0, t / n.attack) * std::exp(-t / n.decay);
      const double tail = n.length - t;  // a short fade so each note ends at zero
      if (tail < 0.008) env *= tail / 0.008;
      double v = 0;
      for (const Partial& p : n.partials) v += p.amplitude * std::sin(phase * p.ratio);
      mix[first + i] += env * v;
    }
  }
  double top = 0;
  for (double v : mix) top = std::max(top, std::abs(v));
  std::vector<std::int16_t> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i)
    samples[i] = std::int16_t(std::lround(mix[i] / top * peak * 32767));
  samples.back() = 0;
  return samples;
}

// A button click: a quick falling "tock".
std::vector<std::int16_t> Click() {
  return Render({{0, 0.075, 1400, 900, 0.002, 0.02, {{1, 1}, {2.01, 0.25}}},
                 {0, 0.06, 320, 300, 0.002, 0.02, {{1, 0.5}}}},
                0.55);
}

// OK or cancel: two soft rising notes, a fifth apart.
std::vector<std::int16_t> OkCancel() {
  return Render({{0, 0.09, 880, 880, 0.004, 0.04, {{1, 1}, {2, 0.18}}},
                 {0.07, 0.12, 1320, 1320, 0.004, 0.045, {{1, 1}, {2, 0.15}}}},
                0.5);
}

// A line drawn: a marimba-like pluck.
std::vector<std::int16_t> Line() {
  return Render({{0, 0.24, 660, 660, 0.003, 0.06, {{1, 1}, {3.93, 0.18}, {2, 0.1}}},
                 {0, 0.03, 2600, 2000, 0.001, 0.006, {{1, 0.25}}}},
                0.6);
}

// A refused move: two low falling notes with a reedy edge.
std::vector<std::int16_t> Refused() {
  const std::vector<Partial> reed{{1, 1}, {3, 0.3}, {5, 0.12}, {2, 0.15}};
  return Render({{0, 0.16, 330, 320, 0.006, 0.09, reed},
                 {0.15, 0.22, 247, 236, 0.006, 0.1, reed}},
                0.55);
}
}  // namespace

void MakeSounds(ArtOutput& out) {
  out.bytes("data/sounds/squarrel.wav", WavFile(Click()));
  out.bytes("data/sounds/clkokcnc.wav", WavFile(OkCancel()));
  out.bytes("data/sounds/standard.wav", WavFile(Line()));
  out.bytes("data/sounds/errorwav.wav", WavFile(Refused()));
}
