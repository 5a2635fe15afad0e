// The fight over the last safe lines: the expert's line must be worth as
// much as the best line found by a plain minimax over every order of the
// safe lines left, valued by the chains and loops they leave (exactly, by
// the loony valuer that is checked against trying every line elsewhere).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_map>

#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_player.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"
#include "tests/core/expert/expert_games.h"
#include "tests/core/expert/expert_reference.h"

namespace sq::test {
namespace {

// Minimax over the safe lines, remembered per position: no bounds, no
// move order, nothing to go wrong but the game itself. Ends valued by
// `exact`, or by Search::Estimate without it.
int PlainValue(expert::Position& p, std::unordered_map<std::uint64_t, int>& memo,
               expert::LoonyValuer* exact = nullptr) {
  if (auto it = memo.find(p.Hash()); it != memo.end()) return it->second;
  int best = -1000;
  bool any = false;
  for (int line = 0; line < expert::kLines; ++line) {
    if (p.Drawn(line) || GivesBoxes(p, line)) continue;
    any = true;
    p.Draw(line);
    best = std::max(best, -PlainValue(p, memo, exact));
    p.Undraw(line);
  }
  if (!any) best = exact ? exact->Value(p) : expert::Search(p, expert::Search::kNoDeadline).Estimate();
  memo.emplace(p.Hash(), best);
  return best;
}

int SafeLines(const expert::Position& p) {
  int n = 0;
  for (int line = 0; line < expert::kLines; ++line) n += !p.Drawn(line) && !GivesBoxes(p, line);
  return n;
}

// Middle-game positions of random games with five to fourteen safe lines
// left: the solver's value is the plain minimax's, with estimated ends and
// with exact ones, and the line the expert draws keeps the exact value.
TEST(ExpertSafeLines, TheLineDrawnIsBestOverEveryOrderOfTheSafeLines) {
  int checked = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    for (const BoardBytes& board : BoardsOfARandomGame(seed, {96, 93, 90})) {
      const expert::Position p = PositionOf(board);
      const int safe = SafeLines(p);
      if (safe < 5 || safe > 14 || CanTake(p) || p.LinesLeft() <= 18) continue;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(safe) + " safe lines");
      std::unordered_map<std::uint64_t, int> memo, exactMemo;
      expert::Position work = p;
      const expert::SafeLinesResult r =
          expert::SolveSafeLines(p, expert::Search::kNoDeadline, UINT64_MAX);
      ASSERT_TRUE(r.finished);
      EXPECT_EQ(r.value, PlainValue(work, memo));

      expert::LoonyValuer valuer;
      const int best = PlainValue(work, exactMemo, &valuer);
      const expert::SafeLinesResult e =
          expert::SolveSafeLines(p, expert::Search::kNoDeadline, UINT64_MAX, &valuer);
      ASSERT_TRUE(e.finished);
      EXPECT_EQ(e.value, best);

      std::mt19937_64 random(seed);
      const int line = expert::ChooseLine(
          p, random, {expert::Clock::duration::max(), expert::Clock::duration::max(), 5'000'000});
      ASSERT_GE(line, 0);
      ASSERT_FALSE(GivesBoxes(p, line)) << "a box given away while safe lines are left";
      work.Draw(line);
      EXPECT_EQ(-PlainValue(work, exactMemo, &valuer), best) << "line " << line;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20) << "too few positions reached";
}

// The same fight with boxes on offer: every capture choice (take, or leave
// the last boxes) followed, then the safe lines; the value is the plain
// minimax's and the first line one that keeps it.
int PlainFight(expert::Position& p, std::unordered_map<std::uint64_t, int>& memo,
               expert::LoonyValuer& exact) {
  if (!CanTake(p)) return PlainValue(p, memo, &exact);
  int best = -1000;
  for (int line : expert::CandidateLines(p)) {
    const int taken = p.Draw(line);
    const int v = taken > 0 ? taken + PlainFight(p, memo, exact) : -PlainFight(p, memo, exact);
    p.Undraw(line);
    best = std::max(best, v);
  }
  return best;
}

TEST(ExpertSafeLines, TheFightWithBoxesOnOfferIsBest) {
  int checked = 0;
  for (std::uint32_t seed = 1; seed <= 60 && checked < 25; ++seed) {
    // A board of the fight over the last safe lines, on which a player has
    // just given boxes away (drawn a side of a box with two undrawn sides).
    expert::Position p = PositionOf(BoardsOfARandomGame(seed, {96 - seed % 8}).front());
    if (CanTake(p) || SafeLines(p) < 3) continue;
    for (int line = 0; line < expert::kLines; ++line)
      if (!p.Drawn(line) && GivesBoxes(p, line)) {
        p.Draw(line);
        break;
      }
    const int safe = SafeLines(p);
    if (!CanTake(p) || safe < 1 || safe > 12) continue;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(safe) + " safe lines");
    expert::LoonyValuer valuer;
    std::unordered_map<std::uint64_t, int> memo;
    expert::Position work = p;
    const int best = PlainFight(work, memo, valuer);
    const expert::SafeLinesResult r =
        expert::SolveFight(p, expert::Search::kNoDeadline, UINT64_MAX, &valuer);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.value, best);
    const int taken = work.Draw(r.line);
    EXPECT_EQ(taken > 0 ? taken + PlainFight(work, memo, valuer) : -PlainFight(work, memo, valuer),
              best);
    ++checked;
  }
  EXPECT_GE(checked, 25) << "too few boards with a box on offer and few safe lines";
}

// With the frame drawn, every chain ends in boxes where chains meet; taking
// one takes a side from them and joins the chains around them. The value of
// such a network, nothing safe left to draw, must be the value found by
// trying every line (a lumped count gets the first two wrong: it sees three
// separate chains where the opener gives one box or two and then gets the
// loop the rest becomes).
TEST(ExpertSafeLines, ChainsThatMeetAreValuedAsTheyJoin) {
  struct Case {
    const char* name;
    std::vector<const char*> map;
  };
  const Case cases[] = {
      {"two meeting boxes joined by three chains, the middle one of one box",
       {"aaaaa", "a#a#a", "aaaaa"}},
      {"the same with a middle chain of two", {"aaaaa", "a#a#a", "a#a#a", "aaaaa"}},
      {"two such networks side by side", {"aaa#aaa", "a#a#a#a", "aaa#aaa"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardBytes board = FromMap(c.map);
    const expert::Position p = PositionOf(board);
    ASSERT_EQ(SafeLines(p), 0);
    ASSERT_FALSE(CanTake(p));
    ExhaustiveValue reference(board);
    EXPECT_EQ(expert::Search(p, expert::Search::kNoDeadline).Estimate(), reference.Value());
  }
}

// A search stopped before its end still says what it proved: the best of
// the first lines it weighed to their end, worth at least the value it gives
// (the plain minimax's value of that line), the line asked to go first
// among them; once it finishes, that is its answer.
TEST(ExpertSafeLines, AStoppedSearchKeepsWhatItProved) {
  int stoppedWithProof = 0, finished = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    for (const BoardBytes& board : BoardsOfARandomGame(seed, {104, 100, 96})) {
      const expert::Position p = PositionOf(board);
      const int safe = SafeLines(p);
      if (safe < 6 || safe > 14 || CanTake(p)) continue;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(safe) + " safe lines");
      expert::LoonyValuer valuer;
      std::unordered_map<std::uint64_t, int> memo;
      expert::Position work = p;
      const int best = PlainValue(work, memo, &valuer);
      // The worst line goes first: the proof must not depend on luck.
      int worst = -1, worstValue = 1000;
      for (int line = 0; line < expert::kLines; ++line) {
        if (work.Drawn(line) || GivesBoxes(work, line)) continue;
        work.Draw(line);
        const int v = -PlainValue(work, memo, &valuer);
        work.Undraw(line);
        if (v < worstValue) worst = line, worstValue = v;
      }
      for (std::uint64_t limit = 4; limit <= (1u << 16); limit *= 2) {
        SCOPED_TRACE("node limit " + std::to_string(limit));
        const expert::SafeLinesResult r =
            expert::SolveSafeLines(p, expert::Search::kNoDeadline, limit, &valuer, worst);
        if (r.finished) {
          ++finished;
          EXPECT_EQ(r.value, best);
          EXPECT_EQ(r.provenLine, r.line);
          EXPECT_EQ(r.provenValue, best);
          continue;
        }
        if (r.provenLine < 0) continue;
        ++stoppedWithProof;
        work.Draw(r.provenLine);
        const int v = -PlainValue(work, memo, &valuer);
        work.Undraw(r.provenLine);
        EXPECT_GE(v, r.provenValue) << "line " << r.provenLine;
        EXPECT_LE(r.provenValue, best);
        if (r.provenLine != worst) {
          EXPECT_GT(v, worstValue) << "a later line proved no better";
        }
      }
    }
  }
  EXPECT_GT(finished, 3);
  EXPECT_GT(stoppedWithProof, 3) << "too few searches stopped after proving a line";
}

// Asked only whether some safe line gets more than a threshold, the search
// answers as the plain minimax's value says, at thresholds just below, at
// and above it, and the line it names does get more.
TEST(ExpertSafeLines, ProvesWhetherALineBeatsAThreshold) {
  int checked = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    for (const BoardBytes& board : BoardsOfARandomGame(seed, {104, 100, 96})) {
      const expert::Position p = PositionOf(board);
      const int safe = SafeLines(p);
      if (safe < 4 || safe > 14 || CanTake(p)) continue;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(safe) + " safe lines");
      expert::LoonyValuer valuer;
      std::unordered_map<std::uint64_t, int> memo;
      expert::Position work = p;
      const int best = PlainValue(work, memo, &valuer);
      for (int threshold : {best - 7, best - 1, best, best + 1, 0}) {
        SCOPED_TRACE("threshold " + std::to_string(threshold));
        const expert::SafeLinesResult r = expert::ProveSafeLines(
            p, threshold, expert::Search::kNoDeadline, UINT64_MAX, &valuer);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.value > threshold, best > threshold);
        if (best <= threshold) {
          EXPECT_EQ(r.line, -1);
          continue;
        }
        ASSERT_GE(r.line, 0);
        work.Draw(r.line);
        EXPECT_GT(-PlainValue(work, memo, &valuer), threshold) << "line " << r.line;
        work.Undraw(r.line);
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 6) << "too few positions reached";
}

// Out of positions, the solver says so rather than answering.
// Ends the valuer gives up on (its limit per value) are valued by the
// estimator it is given: one that weighs every opening gives the exact value
// back, where the plain estimate is off somewhere.
TEST(ExpertSafeLines, EndsGivenUpAreValuedByTheEstimatorGiven) {
  int checked = 0, estimateOff = 0;
  for (std::uint32_t seed = 1; seed <= 30 && checked < 12; ++seed) {
    const expert::Position p = PositionOf(BoardsOfARandomGame(seed, {93}).front());
    const int safe = SafeLines(p);
    if (safe < 5 || safe > 12 || CanTake(p)) continue;
    SCOPED_TRACE("seed " + std::to_string(seed));
    expert::LoonyValuer exact;
    const int best = expert::SolveSafeLines(p, expert::Search::kNoDeadline, UINT64_MAX, &exact).value;

    expert::LoonyValuer givesUp, everyOpening;
    givesUp.SetLimitPerValue(1);
    givesUp.SetEstimator(&everyOpening);
    const expert::SafeLinesResult r =
        expert::SolveSafeLines(p, expert::Search::kNoDeadline, UINT64_MAX, &givesUp);
    ASSERT_TRUE(r.finished);
    EXPECT_GT(r.estimatedEnds, 0u);
    EXPECT_EQ(r.value, best);

    expert::LoonyValuer plain;
    plain.SetLimitPerValue(1);
    estimateOff += expert::SolveSafeLines(p, expert::Search::kNoDeadline, UINT64_MAX, &plain).value != best;
    ++checked;
  }
  EXPECT_EQ(checked, 12);
  EXPECT_GT(estimateOff, 0) << "the plain estimate was exact everywhere: nothing was shown";
}

TEST(ExpertSafeLines, StopsAtItsNodeLimit) {
  const expert::Position p = PositionOf(BoardsOfARandomGame(3, {100}).front());
  ASSERT_GT(SafeLines(p), 5);
  const expert::SafeLinesResult r = expert::SolveSafeLines(p, expert::Search::kNoDeadline, 10);
  EXPECT_FALSE(r.finished);
  EXPECT_EQ(r.line, -1);
}

}  // namespace
}  // namespace sq::test
