#include "core/expert/expert_player.h"

#include <algorithm>
#include <atomic>
#include <future>

#include "core/expert/expert_fight.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"
#include "core/expert/expert_tree.h"

namespace sq::expert {
namespace {

// Up to this many undrawn lines the search first tries to go to the end of
// the game, within its own share of positions; endgames of this size need a
// few thousand.
constexpr int kSolveLines = 18;
constexpr std::uint64_t kSolveNodes = 30000;
// With more safe lines than this, the fight for the long chains is judged
// by a tree of the safe lines and random playouts; with fewer, the search
// sees past the last safe line and weighs the captures and chains after it.
constexpr int kSearchSafeLines = 4;
// While more safe lines than this are left the chains are still far from
// settled: the tree gets a proportionally smaller share of the budget.
constexpr int kFullThoughtSafeLines = 60;
// With this many safe lines or fewer, every order of them is weighed to the
// end (expert_safe_lines.h) on a second thread beside the tree: 20 safe
// lines need a few hundred thousand positions (about 0.2 to 0.4 s with exact
// ends), each further one about doubles that.
constexpr int kSolveSafeLines = 21;
constexpr std::uint64_t kSolveSafeNodes = 2'000'000;
// Up to this many safe lines (above the ones weighed to the end) a search
// that only asks whether a line wins runs beside the tree: it needs far
// fewer positions than the value, and the count is often won or lost just
// above where the fight can be weighed to its end.
constexpr int kProveSafeLines = 26;

// One valuer per thread: its values depend on the position alone, so what
// it keeps from earlier moves only saves time.
LoonyValuer& Valuer() {
  thread_local LoonyValuer valuer;
  return valuer;
}

// From 26 safe lines down, the ends of the tree's playouts are valued with
// this many of the opener's choices weighed at each turn (the shortest
// corridors): a third as far from the exact value as the estimate, for
// about sixteen times the cost of a playout (leaf_probe), and the tree
// finds the winning line far more often (tree_probe). Further from the
// end, where a playout is long and its end far off, the tree keeps the
// estimate and its many more playouts: there the weighed ends lost more
// games in a match. A value that would need more positions than the limit
// is estimated.
constexpr int kLeafOpenings = 4;
constexpr std::uint64_t kLeafPositions = 20000;
LoonyValuer& LeafValuer() {
  thread_local LoonyValuer valuer;
  valuer.SetOpeningsWeighed(kLeafOpenings);
  valuer.SetLimitPerValue(kLeafPositions);
  return valuer;
}

// Most searches of the fight finish in a few milliseconds; only then is
// the tree started beside the one that goes on.
constexpr auto kQuickFight = std::chrono::milliseconds(20);

bool GivesBoxes(const Position& position, int line) {
  const LineEnds e = kLineEnds[line];
  return position.Degree(e.a) < 3 || position.Degree(e.b) < 3;
}

}  // namespace

int ChooseLine(const Position& position, std::mt19937_64& random, const Budget& budget,
               int lead) {
  const Deadline deadline = Deadline::After(budget.time, budget.cpu);
  ForgetStoredValues();
  Search probe(position, Search::kNoDeadline);
  std::vector<int> moves = probe.Moves();
  if (moves.empty()) return -1;
  if (moves.size() == 1) return moves.front();

  // The line played when the budget stops every search: a capture on
  // offer, else a safe line, else the opening of the smallest chain or loop
  // (Moves lists safe lines first, then segments by size).
  const int safe = probe.SafeLineCount();
  const bool canTake = probe.CanTake();
  const int fallback =
      canTake || safe == 0
          ? moves.front()
          : moves[std::uniform_int_distribution<std::size_t>(0, safe - 1)(random)];
  std::uint64_t nodesLeft = budget.nodes;
  if (position.LinesLeft() > kSolveLines && safe == 0) {
    // The loony endgame itself, valued exactly, with the whole budget: the
    // search below only estimates, which is what loses such endgames.
    Valuer().SetDeadline(deadline);
    Valuer().SetLimitPerValue(0);
    const int line = Valuer().BestLine(position);
    if (!Valuer().Stopped()) return line;
  }
  if (position.LinesLeft() > kSolveLines && safe > 0 && safe <= kSolveSafeLines) {
    // Every order of the safe lines (and of the captures on offer), each end
    // valued exactly, on a second thread with a budget of its own, while this
    // one grows the tree as usual: the window's thread is idle meanwhile, so
    // both cores think. A finished search decides.
    std::atomic<bool> solved{false};
    const std::uint64_t fightNodes = std::min(nodesLeft, kSolveSafeNodes);
    const bool never = deadline.Never();
    auto fight =
        std::async(std::launch::async, [&position, &budget, &solved, fightNodes, never, lead] {
          return WeighFight(position, budget.time, budget.cpu, fightNodes, never, -lead, &solved);
        });
    int treeLine = -1;
    if (fight.wait_for(kQuickFight) != std::future_status::ready && !canTake &&
        safe > kSearchSafeLines)
      treeLine =
          BestSafeLineByTree(position, random, deadline, nodesLeft,
                             {.stop = &solved, .ends = &LeafValuer(), .lead = lead});
    if (const int line = FightLine(fight.get()); line >= 0) return line;
    if (treeLine >= 0) return treeLine;
    if (canTake && safe > kSearchSafeLines) return fallback;
  }
  if (position.LinesLeft() > kSolveLines && !canTake && safe > kSolveSafeLines &&
      safe <= kProveSafeLines) {
    // A proven win is played; without one, the tree's line.
    std::atomic<bool> won{false};
    const std::uint64_t proofNodes = std::min(nodesLeft, kSolveSafeNodes * 4);
    const bool never = deadline.Never();
    auto proof = std::async(std::launch::async, [&position, &budget, &won, proofNodes, never, lead] {
      return ProveWin(position, -lead, budget.time, budget.cpu, proofNodes, never, &won);
    });
    const int treeLine =
        BestSafeLineByTree(position, random, deadline, nodesLeft,
                           {.stop = &won, .ends = &LeafValuer(), .lead = lead});
    if (const SafeLinesResult r = proof.get(); r.finished && r.line >= 0) return r.line;
    return treeLine;
  }
  if (position.LinesLeft() > kSolveLines && safe > kSearchSafeLines) {
    if (canTake) return fallback;  // while the chains are still open, take
    Deadline early = deadline;
    if (safe > kFullThoughtSafeLines && !deadline.Never())
      early = Deadline::After(budget.time, budget.cpu * kFullThoughtSafeLines / safe);
    // Both cores: the window's thread is idle while the expert thinks.
    return BestSafeLineByTree(position, random, early, nodesLeft,
                              {.lead = lead, .secondTree = true});
  }

  // The first of equally good lines wins, so a shuffle breaks ties.
  std::shuffle(moves.begin(), moves.end(), random);
  if (position.LinesLeft() <= kSolveLines) {
    Search exact(position, deadline, std::min(kSolveNodes, nodesLeft));
    const Search::Result r = exact.Root(moves, position.LinesLeft() + 1);
    if (r.finished) return r.line;
    nodesLeft -= std::min(nodesLeft, exact.Nodes());
  }

  // A box is given away only when no safe line is left.
  if (safe > 0 && !canTake)
    std::erase_if(moves, [&](int line) { return GivesBoxes(position, line); });

  Search search(position, deadline, nodesLeft);
  int best = fallback;
  for (int depth = 1; depth <= position.LinesLeft() + 1; ++depth) {
    const Search::Result r = search.Root(moves, depth);
    // A depth cut short still knows the best of the lines it finished, and
    // the best line of the depth before is always searched first.
    if (r.line >= 0) best = r.line;
    if (!r.finished) break;
    // The best so far is searched first next time: more cut-offs.
    const auto at = std::find(moves.begin(), moves.end(), best);
    std::rotate(moves.begin(), at, at + 1);
    if (r.exact) break;
  }
  return best;
}

}  // namespace sq::expert
