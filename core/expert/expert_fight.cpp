#include "core/expert/expert_fight.h"

#include <mutex>

#include "core/expert/expert_loony_exact.h"

namespace sq::expert {
namespace {

bool CanTake(const Position& p) {
  for (int box = 0; box < kCells; ++box)
    if (p.Degree(box) == 1) return true;
  return false;
}

// In the rough search an end whose exact value needs more positions than
// this is estimated: a few networks of many meeting boxes would otherwise
// keep it from finishing at all. The estimate weighs a few of the opener's
// choices at each turn, far nearer the exact value than the plain one
// (leaf_probe), within a limit of its own.
constexpr std::uint64_t kPositionsPerEnd = 300;
constexpr int kRoughOpenings = 4;
constexpr std::uint64_t kRoughEstimatePositions = 20000;

// The valuer of the fight's thread, one search at a time: its values depend
// on the position alone, so what it keeps from earlier moves only saves time.
struct FightValuer {
  FightValuer() {
    estimator.SetOpeningsWeighed(kRoughOpenings);
    estimator.SetLimitPerValue(kRoughEstimatePositions);
  }
  std::mutex busy;
  LoonyValuer valuer;
  LoonyValuer estimator;
};
FightValuer& Shared() {
  static FightValuer shared;
  return shared;
}

std::mutex recordLock;
FightRecord record;

}  // namespace

FightWeighed WeighFight(const Position& position, Clock::duration wall, Clock::duration cpu,
                        std::uint64_t nodes, bool noDeadline, int threshold,
                        std::atomic<bool>* solved) {
  const auto start = Clock::now();
  const Deadline own = noDeadline ? Deadline{} : Deadline::After(wall, cpu);
  std::lock_guard<std::mutex> lock(Shared().busy);
  LoonyValuer& valuer = Shared().valuer;
  FightWeighed w;
  w.threshold = threshold;
  if (!noDeadline) {
    // What the rough search valued exactly is kept by the valuer for the
    // exact one.
    const Deadline roughPart = Deadline::After(wall / 5, cpu / 5);
    valuer.SetDeadline(roughPart);
    valuer.SetLimitPerValue(kPositionsPerEnd);
    valuer.SetEstimator(&Shared().estimator);
    w.rough = SolveFight(position, roughPart, nodes, &valuer);
    valuer.SetEstimator(nullptr);
  }
  valuer.SetDeadline(own);
  valuer.SetLimitPerValue(0);
  int first = w.rough.finished ? w.rough.line : -1;
  if (!noDeadline && !CanTake(position)) {
    w.proof = ProveSafeLines(position, threshold, own, nodes, &valuer, first);
    if (w.proof.finished && w.proof.line >= 0) first = w.proof.line;
  }
  w.exact = SolveFight(position, own, nodes, &valuer, first);
  if (solved) *solved = w.exact.finished;
  std::lock_guard<std::mutex> recording(recordLock);
  record.result = w;
  record.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  ++record.weighs;
  return w;
}

int FightLine(const FightWeighed& w) {
  if (w.exact.finished) return w.exact.line;
  if (w.proof.finished && w.proof.line >= 0) return w.proof.line;
  if (w.exact.provenLine >= 0 && w.exact.provenValue > w.threshold) return w.exact.provenLine;
  if (w.rough.finished) return w.rough.line;
  return w.exact.provenLine;
}

SafeLinesResult ProveWin(const Position& position, int threshold, Clock::duration wall,
                         Clock::duration cpu, std::uint64_t nodes, bool noDeadline,
                         std::atomic<bool>* won) {
  const auto start = Clock::now();
  const Deadline own = noDeadline ? Deadline{} : Deadline::After(wall, cpu);
  std::lock_guard<std::mutex> lock(Shared().busy);
  LoonyValuer& valuer = Shared().valuer;
  valuer.SetDeadline(own);
  valuer.SetLimitPerValue(0);
  const SafeLinesResult r = ProveSafeLines(position, threshold, own, nodes, &valuer);
  if (won && r.finished && r.line >= 0) *won = true;
  std::lock_guard<std::mutex> recording(recordLock);
  record.proof = r;
  record.proofMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  ++record.proofs;
  return r;
}

FightRecord LastFight() {
  std::lock_guard<std::mutex> lock(recordLock);
  return record;
}

}  // namespace sq::expert
