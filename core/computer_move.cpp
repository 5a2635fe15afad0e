// The computer's line: take a box, else a safe line, else give as little away
// as the scan plan allows.
#include "core/game.h"
#include "core/rule_tables.h"

namespace sq {

// Draws for the first matching box and returns true; on false nothing has changed, so the caller
// can go on to the next scan.
bool Game::RunScan(int scan) {
  const Scan& s = kScans[scan];
  // Both ends are inclusive. The outer loop decides which match wins: with columnsOuter a whole
  // column is searched before the next one, otherwise a whole row.
  const int outerFirst = s.columnsOuter ? s.x0 : s.y0;
  const int outerLast = s.columnsOuter ? s.x1 : s.y1;
  const int innerFirst = s.columnsOuter ? s.y0 : s.x0;
  const int innerLast = s.columnsOuter ? s.y1 : s.x1;
  for (int outer = outerFirst; outer <= outerLast; ++outer) {
    for (int inner = innerFirst; inner <= innerLast; ++inner) {
      const int x = s.columnsOuter ? outer : inner;
      const int y = s.columnsOuter ? inner : outer;
      if (Board[BoardIndex(x, y)] != s.state) continue;
      if (s.testNeighbour && UnsafeNeighbour(Board[NeighbourIndex(x, y, s.side)], s.side))
        continue;
      SetSostojbaNaPole(x, y, s.side, 2);
      ComputerAgain = s.again;
      return true;
    }
  }
  return false;
}

void Game::SearchInner(int side) {
  // Staying within 1 to 7 gives every box tested a neighbour on all four sides.
  for (int y = 1; y <= 7; ++y) {
    for (int x = 1; x <= 7; ++x) {
      if (Board[BoardIndex(x, y)] != 0) continue;
      if (UnsafeNeighbour(Board[NeighbourIndex(x, y, side)], side)) continue;
      SetSostojbaNaPole(x, y, side, 2);
      ComputerAgain = 0;
      MoveFound = 1;
      return;
    }
  }
}

void Game::IgrajEden() { SearchInner(SideLeft); }
void Game::IgrajDva() { SearchInner(SideTop); }
void Game::IgrajTri() { SearchInner(SideRight); }
void Game::IgrajCeteri() { SearchInner(SideBottom); }

void Game::KompjuterIgra() {
  constexpr int kTakeScans = 4;
  for (int scan = 0; scan < kTakeScans; ++scan)
    if (RunScan(scan)) return;

  // The searches only ever set this to 1, so a 1 left from an earlier move would end the loop
  // below before a line is drawn.
  MoveFound = 0;
  const int r = Random(1, 4);
  using Search = void (Game::*)();
  static constexpr Search kSearches[4] = {&Game::IgrajEden, &Game::IgrajDva, &Game::IgrajTri,
                                          &Game::IgrajCeteri};
  // Starts at search r and wraps round, so each side is tried once: r = 3 gives right, bottom,
  // left, top.
  for (int i = 0; i < 4; ++i) {
    (this->*kSearches[(r - 1 + i) % 4])();
    if (MoveFound == 1) return;
  }

  for (int scan = kTakeScans; scan < kScanCount; ++scan)
    if (RunScan(scan)) return;

  // No scan matched and no line was drawn, so a value left from an earlier move is cleared.
  ComputerAgain = 0;
}

}  // namespace sq
