// The expert computer's line: one line per call, drawn through the same
// placement as the usual computer's, so the turn flow around it is the
// same.
#include <algorithm>

#include "core/expert/expert_player.h"
#include "core/expert/expert_position.h"
#include "core/game.h"

namespace sq {

void Game::SetExpertSeed(std::uint64_t seed) { expertRandom_.seed(seed); }

void Game::ExpertIgra() {
  const std::optional<expert::Position> position = expert::Position::FromBoard(Board);
  // A board that is no position of the game (a damaged file) is left to the
  // usual computer, which plays on whatever it finds.
  if (!position) {
    KompjuterIgra();
    return;
  }
  expert::Budget budget;
  if (expertNodes_ > 0)
    budget = {expert::Clock::duration::max(), expert::Clock::duration::max(), expertNodes_};
  // The search works on copies: the game is left alone while it runs.
  int line = -1;
  std::mt19937_64 random = expertRandom_;
  const expert::Position before = *position;
  // What a win needs of the boxes left.
  const int lead = static_cast<int>(std::count(Board.begin(), Board.end(), kOpponentMark) -
                                    std::count(Board.begin(), Board.end(), kHumanMark));
  view_.Think([&] { line = expert::ChooseLine(before, random, budget, lead); });
  expertRandom_ = random;
  if (line < 0) {
    ComputerAgain = 0;
    return;
  }
  expert::Position after = *position;
  const bool takes = after.Draw(line) > 0;
  const expert::BoxSide at = expert::BoxSideOf(line);
  SetSostojbaNaPole(at.x, at.y, at.side, 2);
  ComputerAgain = takes ? 1 : 0;
}

}  // namespace sq
