// The top-ten table: ten names and scores, and how a finished game enters it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace sq {

// Name of rank 1, score of rank 1, ..., name of rank 10, score of rank 10;
// the scores as decimal text. Element k of the game's numbering is [k - 1].
inline constexpr int kTop10Ranks = 10;
using Top10Table = std::array<std::string, 2 * kTop10Ranks>;

// "Player 1" 1000 down to "Player A" 100.
Top10Table DefaultTop10();

// A score as decimal integer text (leading blanks and a sign allowed); throws
// std::invalid_argument naming the text when it is none or leaves 32 bits.
std::int32_t ScoreValue(const std::string& text);

struct TempREC {
  std::string name;
  std::uint16_t score = 0;
};
using Top10Records = std::array<TempREC, kTop10Ranks>;

// The exchange sort: for each rank i, every lower rank j with a higher score
// is swapped into place at once. Among equal scores the result is what these
// swaps leave, not always the previous order.
void ExchangeSort(Top10Records& records);

// Enters a finished game. When `myScoreCaption` is below the tenth score,
// returns nothing and leaves `table` alone. Otherwise replaces rank 10 of
// `table` with the player and returns the ordered table as it is to be
// written, scores wrapped to 16 bits. A score that is not a number throws
// std::invalid_argument; by then rank 10 is already replaced, unless it was
// the tenth score itself that failed.
std::optional<Top10Table> EnterResult(Top10Table& table, const std::string& myScoreCaption,
                                      const std::string& playerName);

}  // namespace sq
