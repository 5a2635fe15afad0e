// 16-bit PCM mono WAV files.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

inline constexpr int kSampleRate = 44100;

QByteArray WavFile(const std::vector<std::int16_t>& samples);
