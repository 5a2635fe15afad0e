// The game file named on the command line.
#pragma once

#include <string>
#include <vector>

namespace sq {

// Joins the arguments after the program's own name into one file name: each
// followed by one blank, then blanks and control characters trimmed from both
// ends. An unquoted path with single blanks, split by the shell, comes back
// whole. Empty when there are no arguments.
std::string JoinArguments(const std::vector<std::string>& arguments);

// The command line as the system gave it, byte for byte. QCoreApplication
// turns arguments into text and a name that is not UTF-8 loses its bytes on
// the way, so main() hands over the count and the array it gave the
// application object (which has taken its own options out of them by then);
// both are read again at each call.
void KeepCommandLine(const int* count, char* const* values);
// The kept arguments, the program's own name first; empty when none were
// handed over.
std::vector<std::string> KeptCommandLine();

}  // namespace sq
