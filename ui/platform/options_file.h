// The options file sq.ini: section "Options", keys "Hints", "Sound" and "Expert",
// and the two visual aids "HighlightLast" and "BoxCursor", which are only read.
#pragma once

#include <QString>

namespace sq {

struct Options {
  bool hints = true;   // default when missing or not a number
  bool sound = false;
  bool expert = false;  // the expert computer; key "Expert"
  bool highlightLast = true;  // the opponent's last lines marked on the board
  bool boxCursor = true;      // the keyboard's frame on the board
};

// Reads the keys: decimal, or hexadecimal after 0x; any value other than
// 0 is on; a missing file, section, key, or a value that is not a number
// gives the key's default.
Options ReadOptionsFile(const QString& path);

// Writes "1"/"0" for the two keys (and "Expert" when it is on or already in
// the file, so a player who never chose it keeps the file as it was), keeping every other section, key and
// comment; creates the file when missing; no byte-order mark. Throws naming
// the file when it cannot be written.
void WriteOptionsFile(const QString& path, const Options& options);

// An integer by the reading rules, or `fallback` when it is not a number.
long ParseIniInteger(const char* text, long fallback);

}  // namespace sq
