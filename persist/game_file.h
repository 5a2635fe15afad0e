// Reading and writing game files.
#pragma once

#include <QString>

#include "persist/game_record.h"

namespace sq {

// Opens the file for reading only, so read-only scenarios and files on
// read-only media load. Returns false when it cannot be opened (the caller
// shows "I/O Error!!!"). Fills `record` with the first 100 bytes; a shorter
// file or a failed read throws std::runtime_error naming the file and leaves
// `record` as it was.
bool ReadGameFile(const QString& path, GameRecord& record);

// Creates the file or replaces one of that name. Returns false when it cannot
// be created; a failed write throws std::runtime_error naming the file.
bool WriteGameFile(const QString& path, const GameRecord& record);

}  // namespace sq
