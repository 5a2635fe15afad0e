// The expert computer against the usual computer, or against the long-chain
// sparring partner: whole games from random openings, each opening played
// twice so that each side begins once. Prints the expert's win rate with its
// 95 % (Wilson) interval and average margin, the games it lost with their
// seeds, and the median, 99th percentile and worst time of one expert line
// (one ExpertIgra call: the search and the drawing), as wall-clock time and
// as the thread's CPU time.
//
//   expert_match [games=1000] [seed=1] [usual|sparring] [playouts=8000] [level=0]
//                [minutes=0]
//
// The level is the sparring partner's strength (long_chain_player.h). With
// minutes, no game is begun after that much wall-clock time, and the
// figures are of the games played by then.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/core/null_game_view.h"
#include "bench/expert_match/long_chain_player.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_player.h"
#include "core/expert/expert_position.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"
#include "core/game.h"

namespace {

using sq::bench::NullView;

// CPU time of this thread: what a move costs, whatever else the machine runs.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Times {
  std::vector<double> wall, cpu, opponentCpu, opponentWall;
};

int Taken(const sq::BoardBytes& b, sq::Byte mark) {
  return static_cast<int>(std::count(b.begin(), b.end(), mark));
}

// The line the usual computer draws on `board`, read back from the board
// it leaves.
sq::expert::BoxSide UsualLine(const sq::BoardBytes& board, std::mt19937& rng) {
  NullView view;
  sq::Game mirror(view);
  mirror.AppPath = "/app";
  mirror.SetRandomDraw(
      [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); });
  mirror.Board = board;
  mirror.KompjuterIgra();
  for (int x = 0; x < sq::kSize; ++x)
    for (int y = 0; y < sq::kSize; ++y) {
      const int i = sq::BoardIndex(x, y);
      if (mirror.Board[i] == board[i]) continue;
      const int before = sq::expert::SidesOfCode(board[i]);
      const int after = mirror.Board[i] >= 254 ? 15 : sq::expert::SidesOfCode(mirror.Board[i]);
      for (int side = sq::SideLeft; side <= sq::SideBottom; ++side)
        if ((after & ~before) & (1 << (side - 1))) return {x, y, side};
    }
  return {-1, -1, 0};
}

// A random opening: up to 16 lines that give no box away.
sq::BoardBytes Opening(std::mt19937& rng) {
  NullView view;
  sq::Game g(view);
  g.PopolniPocetnaSostojbaNaMatrica();
  const int lines = std::uniform_int_distribution<int>(0, 16)(rng);
  for (int n = 0; n < lines; ++n) {
    auto position = sq::expert::Position::FromBoard(g.Board);
    std::vector<int> safe;
    for (int l = 0; l < sq::expert::kLines; ++l) {
      if (position->Drawn(l)) continue;
      const auto e = sq::expert::kLineEnds[l];
      if (position->Degree(e.a) >= 3 && position->Degree(e.b) >= 3) safe.push_back(l);
    }
    if (safe.empty()) break;
    const auto at = sq::expert::BoxSideOf(
        safe[std::uniform_int_distribution<std::size_t>(0, safe.size() - 1)(rng)]);
    g.SetSostojbaNaPole(at.x, at.y, at.side, 1);
  }
  return g.Board;
}

// The sparring partner's line on `board`.
sq::expert::BoxSide SparringLine(const sq::BoardBytes& board, const sq::bench::LongChainPlayer& p,
                                 std::mt19937_64& random) {
  const auto position = sq::expert::Position::FromBoard(board);
  const int line = position ? p.Choose(*position, random) : -1;
  return line < 0 ? sq::expert::BoxSide{-1, -1, 0} : sq::expert::BoxSideOf(line);
}

struct Opponent {
  bool sparring = false;
  sq::bench::LongChainPlayer player;
};

// A position where the expert was to draw, with the boxes each side held.
struct Turn {
  sq::BoardBytes board;
  int expertBoxes, opponentBoxes;
};

struct Outcome {
  int expertBoxes;
  std::vector<Turn> lateTurns;  // the fight over the last safe lines, and after
};

// From this many safe lines on (where the expert starts to weigh every order
// of them), the expert's turns are kept to find where a lost game turned;
// endgames of kSolvedLines lines or fewer are solved.
constexpr int kFightSafeLines = 21;
constexpr int kSolvedLines = 20;
constexpr std::uint64_t kSolveNodes = 2'000'000;
constexpr std::uint64_t kFightNodes = 20'000'000;

int SafeLines(const sq::expert::Position& p) {
  int n = 0;
  for (int l = 0; l < sq::expert::kLines; ++l) {
    const auto e = sq::expert::kLineEnds[l];
    n += !p.Drawn(l) && p.Degree(e.a) >= 3 && p.Degree(e.b) >= 3;
  }
  return n;
}

bool CanTake(const sq::expert::Position& p) {
  for (int box = 0; box < sq::kCells; ++box)
    if (p.Degree(box) == 1) return true;
  return false;
}

// The final margin for the expert at `turn` by best play of what is left:
// exact in a small endgame, else by best play of the safe lines, each end
// valued exactly as a loony endgame; nothing when the solver gives up or
// neither applies (a capture on offer in the middle game).
std::optional<int> BestMargin(const Turn& turn) {
  const auto p = sq::expert::Position::FromBoard(turn.board);
  const int held = turn.expertBoxes - turn.opponentBoxes;
  if (p->LinesLeft() <= kSolvedLines) {
    sq::expert::Search search(*p, sq::expert::Search::kNoDeadline, kSolveNodes);
    const auto r = search.Root(search.Moves(), p->LinesLeft() + 1);
    if (!r.finished || !r.exact) return std::nullopt;
    return held + r.value;
  }
  if (CanTake(*p)) return std::nullopt;
  static sq::expert::LoonyValuer valuer;
  valuer.SetDeadline(sq::expert::Search::kNoDeadline);
  const auto r = sq::expert::SolveSafeLines(*p, sq::expert::Search::kNoDeadline, kFightNodes, &valuer);
  if (!r.finished) return std::nullopt;
  return held + r.value;
}

// How a lost game went from the fight over the last safe lines on: the
// expected final margin at each of the expert's turns, as "lines/safe
// lines:margin" ("?" where it was not worked out).
// Ends with where it turned: the expert's last turn at which the margin was
// still worked out as a win or a draw, and the first after it.
std::string HowLost(const std::vector<Turn>& turns) {
  std::string out, turned = "lost at every turn worked out";
  bool wasWon = false;
  std::string last, lastBoard;
  for (const Turn& t : turns) {
    const auto p = sq::expert::Position::FromBoard(t.board);
    const std::optional<int> m = BestMargin(t);
    const std::string here = std::to_string(p->LinesLeft()) + "/" + std::to_string(SafeLines(*p));
    out += " " + here + ":" + (m ? (*m > 0 ? "+" : "") + std::to_string(*m) : std::string("?"));
    if (m && *m >= 0) {
      wasWon = true;
      last = here;
      lastBoard.clear();
      for (sq::Byte b : t.board) lastBoard += std::to_string(int(b)) + ",";
    } else if (m && wasWon) {
      turned = "turned between " + last + " and " + here + " (board at " + last + ": " +
               lastBoard + ")";
      wasWon = false;
    }
  }
  return out + "; " + turned;
}

Outcome Play(const sq::BoardBytes& opening, bool expertFirst, std::uint64_t seed,
             const Opponent& opponent, Times& times) {
  NullView view;
  sq::Game game(view);
  game.AppPath = "/app";
  game.ExpertOn = 1;
  game.SetExpertSeed(seed);
  std::mt19937 rng(static_cast<unsigned>(seed));
  std::mt19937_64 random(seed ^ 0x5a5a5a5aull);
  game.Board = opening;
  game.IspisiRezultat();
  std::vector<Turn> lateTurns;
  auto expertTurn = [&] {
    do {
      if (const auto p = sq::expert::Position::FromBoard(game.Board);
          p && (SafeLines(*p) <= kFightSafeLines || p->LinesLeft() <= kSolvedLines))
        lateTurns.push_back({game.Board, Taken(game.Board, sq::kOpponentMark),
                             Taken(game.Board, sq::kHumanMark)});
      const auto t0 = std::chrono::steady_clock::now();
      const double c0 = CpuMs();
      game.ExpertIgra();
      const double c1 = CpuMs();
      const auto t1 = std::chrono::steady_clock::now();
      times.wall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      times.cpu.push_back(c1 - c0);
    } while (game.ComputerAgain == 1);
  };
  if (expertFirst) expertTurn();
  while (Taken(game.Board, sq::kHumanMark) + Taken(game.Board, sq::kOpponentMark) < sq::kCells) {
    const double c0 = CpuMs();
    const auto w0 = std::chrono::steady_clock::now();
    const auto line = opponent.sparring ? SparringLine(game.Board, opponent.player, random)
                                        : UsualLine(game.Board, rng);
    times.opponentCpu.push_back(CpuMs() - c0);
    times.opponentWall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
    if (line.side == 0) break;
    game.SetSostojbaNaPole(line.x, line.y, line.side, 1);
    if (game.HumanAgain == 0) expertTurn();
  }
  return {Taken(game.Board, sq::kOpponentMark), std::move(lateTurns)};
}

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // lost games show as they happen
  Opponent opponent;
  opponent.sparring = argc > 3 && std::string(argv[3]) == "sparring";
  if (argc > 4) opponent.player.playouts = std::atoi(argv[4]);
  if (argc > 5) opponent.player.level = std::atoi(argv[5]);
  const double minutes = argc > 6 ? std::atof(argv[6]) : 0;
  const auto start = std::chrono::steady_clock::now();
  auto outOfTime = [&] {
    return minutes > 0 &&
           std::chrono::steady_clock::now() - start > std::chrono::duration<double>(minutes * 60);
  };
  std::printf("opponent: %s\n", opponent.sparring
                                      ? ("sparring partner, level " +
                                         std::to_string(opponent.player.level) + ", " +
                                         std::to_string(opponent.player.playouts) +
                                         " playouts a move").c_str()
                                      : "the usual computer");
  std::mt19937 rng(seed);
  Times times;
  int wins = 0, played = 0;
  long margin = 0;
  int worstMargin = sq::kCells;
  while (played < games && !outOfTime()) {
    const sq::BoardBytes opening = Opening(rng);
    for (bool expertFirst : {true, false}) {
      if (played == games) break;  // an opening's second game is played even out of time
      const std::uint64_t gameSeed = rng();
      const Outcome o = Play(opening, expertFirst, gameSeed, opponent, times);
      const int m = o.expertBoxes - (sq::kCells - o.expertBoxes);
      if (m < 0) {
        std::printf(
            "lost game %d by %d (expert %s, game seed %llu), expected margin at its turns "
            "(lines/safe lines:margin):%s\nopening:\n",
            played, -m, expertFirst ? "first" : "second", static_cast<unsigned long long>(gameSeed),
            HowLost(o.lateTurns).c_str());
        for (int i = 0; i < sq::kCells; ++i)
          std::printf("%d%c", int(opening[i]), i % sq::kSize == sq::kSize - 1 ? '\n' : ' ');
      }
      std::printf("game %d: expert %s, margin %+d\n", played, expertFirst ? "first" : "second", m);
      ++played;
      wins += m > 0;
      margin += m;
      worstMargin = std::min(worstMargin, m);
    }
  }
  // Wilson score interval, 95 %.
  const double n = played, p = wins / n, z = 1.96;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  std::printf(
      "games %d, expert won %d (%.1f %%, 95 %% interval %.1f-%.1f %%), average margin %+.1f "
      "boxes, worst %+d\n",
      played, wins, 100.0 * p, 100.0 * (centre - half), 100.0 * (centre + half),
      double(margin) / played, worstMargin);
  // Lines the wall-clock limit ended before the processor-time budget did.
  const sq::expert::Budget budget;
  const double wallLimitMs = std::chrono::duration<double, std::milli>(budget.time).count();
  const double cpuLimitMs = std::chrono::duration<double, std::milli>(budget.cpu).count();
  int wallEnded = 0;
  for (std::size_t i = 0; i < times.wall.size(); ++i)
    wallEnded += times.wall[i] >= wallLimitMs && times.cpu[i] < cpuLimitMs - 5;
  std::printf("expert lines ended by the %.0f ms wall-clock limit before %.0f ms of processor "
              "time: %d of %zu\n",
              wallLimitMs, cpuLimitMs, wallEnded, times.wall.size());
  for (auto [name, v] : {std::pair{"expert line, wall", &times.wall},
                         std::pair{"expert line, cpu", &times.cpu},
                         std::pair{"opponent line, cpu", &times.opponentCpu},
                         std::pair{"opponent line, wall", &times.opponentWall}}) {
    std::sort(v->begin(), v->end());
    std::printf(
        "%s time over %zu lines: median %.3f ms, 99th percentile %.3f ms, worst %.3f "
        "ms\n",
        name, v->size(), (*v)[v->size() / 2], (*v)[v->size() * 99 / 100], v->back());
  }
  return 0;
}
