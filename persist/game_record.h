// The 100-byte game record: the board row by row, the player's name and nine
// bytes that are carried along untouched.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/board.h"

namespace sq {

inline constexpr std::size_t kRecordSize = 100;
inline constexpr std::size_t kNameOffset = 81;
inline constexpr std::size_t kNameLength = 10;
using GameRecord = std::array<Byte, kRecordSize>;

// Board is indexed column by column (x*9 + y); the record row by row
// (9*y + x), so both directions transpose.
void BoardToRecord(const BoardBytes& board, GameRecord& record);
BoardBytes RecordToBoard(const GameRecord& record);

// Writes only the name's own bytes (at most ten); the bytes after a shorter
// name keep what the record held.
void NameToRecord(const std::string& name, GameRecord& record);

// All ten name bytes, zero bytes included.
std::string RecordName(const GameRecord& record);

// A game in which the coach gave a hint carries the word "HINT" in the last
// four of the bytes after the name, which older readers leave uninterpreted,
// so a load can keep such a game out of the top ten. A game without a hint
// takes the mark away (four zero bytes) and leaves any other bytes there.
inline constexpr std::size_t kHintMarkOffset = 96;
void SetHintMark(GameRecord& record, bool hintUsed);
bool HintMarked(const GameRecord& record);

// The first record of a file's bytes; anything after it is ignored. Throws
// std::runtime_error naming `source` when there are fewer than 100 bytes.
GameRecord ParseGameRecord(const char* data, std::size_t size, const std::string& source);

}  // namespace sq
