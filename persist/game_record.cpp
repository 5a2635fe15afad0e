/*
 * Converts between the fixed-size record of a game file and its parts: board, name and hint mark.
 * Each writer touches only its own bytes, so a record can be filled in steps. Parsing checks the
 * length, not the contents.
 */
#include "persist/game_record.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace sq {

void BoardToRecord(const BoardBytes& board, GameRecord& record) {
  // The record holds the board row by row, whatever order BoardIndex gives in memory.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) record[kSize * y + x] = board[BoardIndex(x, y)];
}

BoardBytes RecordToBoard(const GameRecord& record) {
  BoardBytes board{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) board[BoardIndex(x, y)] = record[kSize * y + x];
  return board;
}

// A longer name is cut at kNameLength; after a shorter one, the rest of the field keeps its
// earlier bytes.
void NameToRecord(const std::string& name, GameRecord& record) {
  const std::size_t n = std::min(name.size(), kNameLength);
  std::copy_n(name.begin(), n, record.begin() + kNameOffset);
}

std::string RecordName(const GameRecord& record) {
  const auto* first = reinterpret_cast<const char*>(record.data()) + kNameOffset;
  // Takes the full field, so padding and zero bytes are part of the result.
  return std::string(first, kNameLength);
}

namespace {
constexpr std::string_view kHintMark = "HINT";
}  // namespace

void SetHintMark(GameRecord& record, bool hintUsed) {
  if (hintUsed) {
    // Clearing happens only when the whole mark is present, so other bytes stored there survive.
    std::copy(kHintMark.begin(), kHintMark.end(), record.begin() + kHintMarkOffset);
  } else if (HintMarked(record)) {
    std::fill_n(record.begin() + kHintMarkOffset, kHintMark.size(), Byte{0});
  }
}

bool HintMarked(const GameRecord& record) {
  return std::equal(kHintMark.begin(), kHintMark.end(), record.begin() + kHintMarkOffset);
}

GameRecord ParseGameRecord(const char* data, std::size_t size, const std::string& source) {
  if (size < kRecordSize)
    throw std::runtime_error("Read beyond end of file: " + source + " holds " +
                             std::to_string(size) + " of the " + std::to_string(kRecordSize) +
                             " bytes of a game");
  GameRecord record{};
  std::copy_n(reinterpret_cast<const Byte*>(data), kRecordSize, record.begin());
  return record;
}

}  // namespace sq
