/*
 * Converts the table to and from the file's bytes, one line per element. Both directions share
 * ScrambleLine, and line ends are searched for while the bytes are still scrambled.
 */
#include "persist/top10_text.h"

namespace sq {
namespace {

constexpr unsigned char kMask = 0x9A;
constexpr unsigned char kCR = '\r', kLF = '\n';

bool LeftPlain(unsigned char c) {
  // CR (0x0D) and 0x97 map to each other, as do LF (0x0A) and 0x90; without the last two tests a
  // 0x97 in a name would become a CR and split its line.
  return c == kCR || c == kLF || c == (kCR ^ kMask) || c == (kLF ^ kMask);
}

}  // namespace

std::string ScrambleLine(std::string line) {
  for (char& ch : line) {
    const auto c = static_cast<unsigned char>(ch);
    if (!LeftPlain(c)) ch = static_cast<char>(c ^ kMask);
  }
  return line;
}

Top10Table ParseTop10(std::string_view bytes) {
  Top10Table table;
  std::size_t pos = 0;
  for (std::string& element : table) {
    if (pos >= bytes.size()) break;
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    element = ScrambleLine(std::string(bytes.substr(pos, end - pos)));
    pos = end + 1;  // past the CR or LF, or past the end
    // Only an LF right after a CR is skipped, so two LFs still enclose an empty line.
    if (end < bytes.size() && bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
  return table;
}

std::string FormatTop10(const Top10Table& table) {
  std::string text;
  for (std::string element : table) {
    for (char& c : element)
      if (c == '\r' || c == '\n') c = ' ';
    text += ScrambleLine(std::move(element));
    text += "\r\n";
  }
  return text;
}

}  // namespace sq
