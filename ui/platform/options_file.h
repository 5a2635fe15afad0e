// The options file sq.ini: section "Options", keys "Hints", "Sound", "Expert" and "Zoom",
// the visual aids "HighlightLast", "BoxCursor", "SidePreview" and "Coach", which are only read,
// and the new-game dialog's names: "MyName", "Friend" and "FriendName".
#pragma once

#include <QString>
#include <string>

namespace sq {

struct Options {
  bool hints = true;   // default when missing or not a number
  bool sound = false;
  bool expert = false;  // the expert computer; key "Expert"
  bool highlightLast = true;  // the opponent's last lines marked on the board
  bool boxCursor = true;      // the keyboard's frame on the board
  bool sidePreview = true;    // the side a click would draw, faint on the board; key "SidePreview"
  bool coach = true;          // notes on endgame lines that give boxes away; key "Coach"
  std::string myName = {};  // the player's own name, Latin-1 bytes; key "MyName"
  bool friendChosen = false;  // a second player at this computer; key "Friend"
  std::string friendName = {};  // Latin-1 bytes; key "FriendName"
  int zoom = 100;  // the window's size in percent, one of the zoom steps; key "Zoom"
};

// Reads the keys: decimal, or hexadecimal after 0x; any value other than
// 0 is on; a missing file, section, key, or a value that is not a number
// gives the key's default.
Options ReadOptionsFile(const QString& path);

// Writes "1"/"0" for the two keys (and "Expert" and "Friend" when on or
// already in the file, "MyName" and "FriendName" when not empty or already in the file,
// "Zoom" when not 100 or already in the file,
// so a player who never chose them keeps the file as it was), keeping every other section, key and
// comment; creates the file when missing; no byte-order mark. Throws naming
// the file when it cannot be written.
void WriteOptionsFile(const QString& path, const Options& options);

// An integer by the reading rules, or `fallback` when it is not a number.
long ParseIniInteger(const char* text, long fallback);

}  // namespace sq
