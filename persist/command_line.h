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

}  // namespace sq
