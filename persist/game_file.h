// Reading and writing game files.
#pragma once

#include <QByteArray>
#include <QString>

#include "persist/game_record.h"

namespace sq {

// Opens the file for reading only, so read-only scenarios and files on
// read-only media load. `path` is the name as the file system spells it
// (bytes), so names that are not UTF-8 open too. Returns false when it cannot
// be opened or is not a regular file once links are followed (a pipe, a
// device, a folder); no open waits for another program. Fills `record` with
// the first 100 bytes; a shorter file or a failed read throws
// std::runtime_error naming the file and leaves `record` as it was.
bool ReadGameFile(const QByteArray& path, GameRecord& record);
// The same for a name in Qt's own form.
bool ReadGameFile(const QString& path, GameRecord& record);

// Writes a new file beside the old one and renames it over it, so a failed
// write leaves the old file (or none); the new file keeps the old one's
// permission bits. In a folder where no new file can be made, a file that may
// be written is written in place. Returns false when the file cannot be
// created, or the name is held by something other than a regular file once
// links are followed; a failed write throws std::runtime_error naming the
// file.
bool WriteGameFile(const QString& path, const GameRecord& record);

}  // namespace sq
