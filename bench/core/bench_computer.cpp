// The computer's cost: one call on an early and a late board, and a whole game
// of the computer against itself, with a window that draws nothing.
#include <benchmark/benchmark.h>

#include "bench/core/null_game_view.h"
#include "core/game.h"

namespace {

using sq::bench::NullView;

struct Setup {
  NullView view;
  sq::Game game{view};
  Setup() {
    game.AppPath = "/app";
    int r = 0;
    game.SetRandomDraw([r](int lo, int hi) mutable { return lo + (r++ % (hi - lo + 1)); });
    game.PopolniPocetnaSostojbaNaMatrica();
  }
};

// A board deep into the game: the computer plays against itself until only
// lines that give boxes away are left.
sq::BoardBytes LateBoard() {
  Setup s;
  for (int lines = 0; lines < 100; ++lines) s.game.KompjuterIgra();
  return s.game.Board;
}

void BM_ComputerMoveStartingBoard(benchmark::State& state) {
  Setup s;
  const sq::BoardBytes start = s.game.Board;
  for (auto _ : state) {
    s.game.Board = start;
    s.game.KompjuterIgra();
    benchmark::DoNotOptimize(s.game.Board);
  }
}
BENCHMARK(BM_ComputerMoveStartingBoard);

void BM_ComputerMoveLateBoard(benchmark::State& state) {
  Setup s;
  const sq::BoardBytes late = LateBoard();
  for (auto _ : state) {
    s.game.Board = late;
    s.game.KompjuterIgra();
    benchmark::DoNotOptimize(s.game.Board);
  }
}
BENCHMARK(BM_ComputerMoveLateBoard);

void BM_WholeGameSelfPlay(benchmark::State& state) {
  Setup s;
  for (auto _ : state) {
    s.game.PopolniPocetnaSostojbaNaMatrica();
    s.game.IspisiRezultat();
    do {
      s.game.ComputerLoop();
    } while (s.game.MyScore + s.game.HisScore < sq::kFullScore);
    benchmark::DoNotOptimize(s.game.Board);
  }
}
BENCHMARK(BM_WholeGameSelfPlay);

}  // namespace

BENCHMARK_MAIN();
