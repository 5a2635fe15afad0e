// Score and end of game.
#include <cstdio>
#include <stdexcept>

#include "core/game.h"

namespace sq {
namespace {

// Pads with zeros to at least four digits: 70 becomes "0070".
std::string FourDigits(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%4.4u", value);
  return text;
}

// The end-of-game test reads the shown captions, as a player would.
int CaptionValue(const std::string& caption) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(caption, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoi stops at the first character it cannot use, so "12a" leaves used at 2 against a size of 3
  // and is refused. An empty caption needs its own test, because there used and size are both 0.
  if (caption.empty() || used != caption.size())
    throw std::invalid_argument("'" + caption + "' is not a valid integer value");
  return value;
}

}  // namespace

// Recounts the whole Board each time; must run before DaliEKrajNaIgra, which reads these captions.
void Game::IspisiRezultat() {
  unsigned mine = 0, his = 0;
  for (Byte b : Board) {
    if (b == kHumanMark) ++mine;
    if (b == kOpponentMark) ++his;
  }
  MyScore = static_cast<std::uint16_t>(mine * kPointsPerBox);
  HisScore = static_cast<std::uint16_t>(his * kPointsPerBox);
  view_.SetScoreCaptions(FourDigits(MyScore), FourDigits(HisScore));
}

void Game::DaliEKrajNaIgra() {
  const int mine = CaptionValue(view_.MyScoreCaption());
  const int his = CaptionValue(view_.HisScoreCaption());
  if (mine + his != kFullScore) return;
  // The 9 by 9 board has 81 boxes, an odd number, so a full one cannot tie.
  if (TwoPlayerGame()) {
    view_.AnnounceWinner(mine > his ? TwoPlayerTurns::kFirst : TwoPlayerTurns::kSecond);
    return;
  }
  view_.Announce(ImagePath(mine > his ? "mygame" : "hisgame"));
  view_.GameOver();
}

}  // namespace sq
