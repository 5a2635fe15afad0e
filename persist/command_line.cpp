#include "persist/command_line.h"

namespace sq {
namespace {

// Blanks and the control characters below them; bytes of multi-byte UTF-8
// sequences are all above 0x7F and never trimmed.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

const int* gCount = nullptr;
char* const* gValues = nullptr;

}  // namespace

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string joined;
  for (std::size_t i = 1; i < arguments.size(); ++i) joined += arguments[i] + ' ';
  std::size_t first = 0, last = joined.size();
  while (first < last && IsTrimmed(joined[first])) ++first;
  while (last > first && IsTrimmed(joined[last - 1])) --last;
  return joined.substr(first, last - first);
}

void KeepCommandLine(const int* count, char* const* values) {
  gCount = count;
  gValues = values;
}

std::vector<std::string> KeptCommandLine() {
  std::vector<std::string> arguments;
  if (!gCount || !gValues) return arguments;
  for (int i = 0; i < *gCount && gValues[i]; ++i) arguments.emplace_back(gValues[i]);
  return arguments;
}

}  // namespace sq
