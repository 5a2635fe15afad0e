// The scrambled text of the top-ten file.
#pragma once

#include <string>
#include <string_view>

#include "persist/top10_table.h"

namespace sq {

// Scrambles or unscrambles one line (the same operation both ways). Every byte
// is XORed with 0x9A, except the four bytes CR, LF, CR^0x9A and LF^0x9A, which
// are left as they are. The set of those four is closed under the XOR, so the
// operation is its own inverse and never makes a line end out of a byte that
// was none. With the mask in 0x80..0x9F the only bytes left plain besides CR
// and LF are two C1 control codes, which no name from the name field holds.
std::string ScrambleLine(std::string line);

// The table held by a file's bytes: its first 20 lines, unscrambled. A line
// ends at CR LF, LF or CR; missing lines are empty, later lines are ignored.
// The content is taken as it stands.
Top10Table ParseTop10(std::string_view bytes);

// The file's bytes for a table: each element scrambled and followed by CR LF.
// A CR or LF inside an element (only a damaged game file can put one into a
// name) is written as a blank, so the file always keeps its 20 lines.
std::string FormatTop10(const Top10Table& table);

}  // namespace sq
