// Ready-made positions, each taken from a seeded game of two simple players
// at a moment when the player is to move, so every one is reachable in play.
#include <QByteArray>
#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "artgen.h"
#include "scenario_game.h"

namespace {
using Test = std::function<bool(const ScenarioGame&)>;

struct Scenario {
  const char* file;
  Test wanted;
};

int Smallest(const std::vector<int>& groups) { return groups.empty() ? 0 : groups.back(); }
int Largest(const std::vector<int>& groups) { return groups.empty() ? 0 : groups.front(); }

// Boxes the player can take in a row right now.
int TakeableNow(const ScenarioGame& g) {
  ScenarioBoard copy = g.Board();
  int taken = 0;
  for (bool again = true; again;) {
    again = false;
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y)
        if (!copy.Taken(x, y) && copy.SideCount(x, y) == 3)
          for (int s = 1; s <= 4; ++s)
            if (!copy.Has(x, y, s)) taken += copy.Draw({x, y, s}, 1), again = true;
  }
  return taken;
}

const Scenario kScenarios[] = {
    // A few lines in: plenty of room, nothing at stake yet.
    {"opening.sqg",
     [](const ScenarioGame& g) { return g.LinesDrawn() >= 12 && g.LinesDrawn() <= 16; }},
    // Safe lines are getting scarce: count what is left before it runs out.
    {"middle-game.sqg",
     [](const ScenarioGame& g) {
       return g.LinesDrawn() >= 52 && g.SafeLineLeft() && !g.BoxToTake();
     }},
    // No safe line left and one long chain waiting: whoever opens it loses it.
    {"long-chain-endgame.sqg",
     [](const ScenarioGame& g) {
       return !g.SafeLineLeft() && !g.BoxToTake() && g.Board().TakenCount() == 0 &&
              Largest(g.FreeGroups()) >= 10;
     }},
    // Every line gives something away: give the smallest groups first.
    {"give-boxes-away.sqg",
     [](const ScenarioGame& g) {
       const auto groups = g.FreeGroups();
       return !g.SafeLineLeft() && !g.BoxToTake() && groups.size() >= 4 &&
              Smallest(groups) <= 4 && Largest(groups) >= 8;
     }},
    // The opponent had to open a chain: take it all.
    {"take-the-chain.sqg",
     [](const ScenarioGame& g) {
       return !g.SafeLineLeft() && g.Board().TakenCount() >= 4 && TakeableNow(g) >= 5;
     }},
    // The last chains: a handful of boxes decide the game.
    {"nearly-finished.sqg",
     [](const ScenarioGame& g) {
       const int taken = g.Board().TakenCount();
       return taken >= 60 && taken <= 75;
     }},
};

// The first position of the first seeded game that shows what is wanted and
// is not one of the positions already chosen.
ScenarioBoard Find(const Scenario& s, const std::vector<std::array<std::uint8_t, 100>>& chosen) {
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    ScenarioGame game(seed, seed % 2 ? ScenarioBoard::kHuman : ScenarioBoard::kOpponent);
    do {
      if (game.ToMove() == ScenarioBoard::kHuman && !game.Finished() && s.wanted(game) &&
          std::find(chosen.begin(), chosen.end(), game.Board().GameRecord("Scenario")) == chosen.end())
        return game.Board();
    } while (game.PlayTurn());
  }
  throw std::runtime_error(std::string("no game reaches the scenario ") + s.file);
}
}  // namespace

void MakeScenarios(ArtOutput& out) {
  std::vector<std::array<std::uint8_t, 100>> chosen;
  for (const Scenario& s : kScenarios) {
    const auto record = Find(s, chosen).GameRecord("Scenario");
    chosen.push_back(record);
    out.bytes(QString("data/scenario/") + s.file,
              QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size())));
  }
}
