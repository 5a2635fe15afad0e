/*
 * Converts scores between text and numbers and keeps ten results in rank order. EnterResult
 * compares the new score with rank 10, overwrites that rank in the caller's table, then copies the
 * pairs into records, sorts them and builds a fresh table from them. The caller's table therefore
 * keeps its old order, and only the returned one is sorted.
 */
#include "persist/top10_table.h"

#include <cctype>
#include <limits>
#include <stdexcept>
#include <utility>

namespace sq {

Top10Table DefaultTop10() {
  static const char* const kNames[kTop10Ranks] = {"Player 1", "Player 2", "Player 3", "Player 4",
                                                  "Player 5", "Player 6", "Player 7", "Player 8",
                                                  "Player 9", "Player A"};
  Top10Table table;
  for (int k = 0; k < kTop10Ranks; ++k) {
    table[2 * k] = kNames[k];
    table[2 * k + 1] = std::to_string(1000 - 100 * k);
  }
  return table;
}

std::int32_t ScoreValue(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digits = i;
  std::int64_t value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // The limit is one above the 32-bit maximum so that -2147483648 can still be read. Breaking
    // here skips ++i, so i stays short of the end and the check below throws.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) break;
  }
  if (negative) value = -value;
  // i == digits means no digit was found, as in "" or "-"; i short of the end means a stray
  // character, as in "12 ".
  if (i == digits || i != text.size() || value > std::numeric_limits<std::int32_t>::max() ||
      value < std::numeric_limits<std::int32_t>::min())
    throw std::invalid_argument("'" + text + "' is not a valid integer value");
  return static_cast<std::int32_t>(value);
}

void ExchangeSort(Top10Records& records) {
  // With scores 5, 5, 9 the 9 swaps with the first 5, which lands behind the second.
  for (int i = 0; i < kTop10Ranks - 1; ++i)
    for (int j = i + 1; j < kTop10Ranks; ++j)
      if (records[i].score < records[j].score) std::swap(records[i], records[j]);
}

std::optional<Top10Table> EnterResult(Top10Table& table, const std::string& myScoreCaption,
                                      const std::string& playerName) {
  const std::int32_t mine = ScoreValue(myScoreCaption);
  const std::int32_t tenth = ScoreValue(table[2 * kTop10Ranks - 1]);
  if (mine < tenth) return std::nullopt;  // an equal score still displaces rank 10

  table[2 * kTop10Ranks - 2] = playerName;
  table[2 * kTop10Ranks - 1] = std::to_string(mine);

  Top10Records records;
  for (int k = 0; k < kTop10Ranks; ++k) {
    records[k].name = table[2 * k];
    // Kept in 16 bits, as the table has always stored them.
    records[k].score = static_cast<std::uint16_t>(ScoreValue(table[2 * k + 1]));
  }
  ExchangeSort(records);

  Top10Table ordered;
  for (int k = 0; k < kTop10Ranks; ++k) {
    ordered[2 * k] = records[k].name;
    ordered[2 * k + 1] = std::to_string(records[k].score);
  }
  return ordered;
}

}  // namespace sq
