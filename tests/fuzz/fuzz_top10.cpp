// Reads any bytes as a top-ten file and enters a game into the table: a
// damaged file must neither crash nor lose the line structure, and the table
// written must read back as it was written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "persist/top10_table.h"
#include "persist/top10_text.h"

namespace {

#define CHECK(condition) \
  do {                   \
    if (!(condition)) __builtin_trap(); \
  } while (0)

std::string WithoutLineEnds(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first 12 bytes choose the game (score and name); the rest is the file.
  if (size < 12) return 0;
  char caption[8];
  std::snprintf(caption, sizeof caption, "%4.4u", (data[0] | data[1] << 8) % 8101);
  const std::string name(reinterpret_cast<const char*>(data + 2), 10);
  const std::string_view file(reinterpret_cast<const char*>(data + 12), size - 12);

  sq::Top10Table table = sq::ParseTop10(file);
  for (const std::string& element : table)
    CHECK(element.find_first_of("\r\n") == std::string::npos);

  const sq::Top10Table before = table;
  std::optional<sq::Top10Table> written;
  try {
    written = sq::EnterResult(table, caption, name);
  } catch (const std::invalid_argument&) {
    return 0;  // reported to the player; the file is not rewritten
  }
  if (!written) {
    CHECK(table == before);
    return 0;
  }

  // Ordered, in 16 bits, and read back exactly as written.
  for (int k = 0; k < sq::kTop10Ranks; ++k) {
    const std::int32_t score = sq::ScoreValue((*written)[2 * k + 1]);
    CHECK(score >= 0 && score <= 65535);
    CHECK(std::to_string(score) == (*written)[2 * k + 1]);
    if (k > 0) CHECK(sq::ScoreValue((*written)[2 * k - 1]) >= score);
  }
  const std::string text = sq::FormatTop10(*written);
  const sq::Top10Table reread = sq::ParseTop10(text);
  for (std::size_t k = 0; k < reread.size(); ++k)
    CHECK(reread[k] == WithoutLineEnds((*written)[k]));
  return 0;
}
