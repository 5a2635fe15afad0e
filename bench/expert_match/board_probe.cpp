// One position of the fight over the last safe lines, looked into: what the
// expert's searches find within a move's budget (rough, whether a line wins,
// exact), and the exact value of every safe line beside it. The board is
// given as the 81 box codes separated by commas (as expert_match prints the
// board where a lost game turned).
//
//   board_probe <codes> [lead=0]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/board.h"
#include "core/expert/expert_fight.h"
#include "core/expert/expert_loony_exact.h"
#include "core/expert/expert_player.h"
#include "core/expert/expert_safe_lines.h"
#include "core/expert/expert_search.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: board_probe <81 codes, comma-separated> [lead]\n");
    return 2;
  }
  sq::BoardBytes board{};
  std::stringstream codes(argv[1]);
  std::string code;
  for (int i = 0; i < sq::kCells && std::getline(codes, code, ','); ++i)
    board[i] = static_cast<sq::Byte>(std::atoi(code.c_str()));
  const int lead = argc > 2 ? std::atoi(argv[2]) : 0;
  const auto position = sq::expert::Position::FromBoard(board);
  if (!position) {
    std::fprintf(stderr, "not a position\n");
    return 2;
  }
  const sq::expert::Search probe(*position, sq::expert::Search::kNoDeadline);
  std::printf("%d lines, %d safe, lead %d\n", position->LinesLeft(), probe.SafeLineCount(), lead);
  const sq::expert::Budget budget;
  const auto t0 = std::chrono::steady_clock::now();
  const auto w = sq::expert::WeighFight(*position, budget.time, budget.cpu, 2'000'000, false, -lead);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  auto said = [](const char* name, const sq::expert::SafeLinesResult& r) {
    std::printf("  %-6s %s, line %d, value %d, proven line %d worth %d, %llu positions\n", name,
                r.finished ? "finished" : "unfinished", r.line, r.value, r.provenLine,
                r.provenValue, static_cast<unsigned long long>(r.nodes));
  };
  std::printf("the move's searches (%.0f ms), line drawn %d:\n", ms, sq::expert::FightLine(w));
  said("rough", w.rough);
  said("proof", w.proof);
  said("exact", w.exact);
  sq::expert::LoonyValuer valuer;
  for (int line = 0; line < sq::expert::kLines; ++line) {
    const auto e = sq::expert::kLineEnds[line];
    if (position->Drawn(line) || position->Degree(e.a) < 3 || position->Degree(e.b) < 3) continue;
    sq::expert::Position after = *position;
    after.Draw(line);
    const auto t = std::chrono::steady_clock::now();
    const auto r = sq::expert::SolveSafeLines(after, sq::expert::Search::kNoDeadline, UINT64_MAX, &valuer);
    std::printf("  line %3d: exact %+d (%llu positions, %.0f ms)\n", line, -r.value,
                static_cast<unsigned long long>(r.nodes),
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
  }
  return 0;
}
