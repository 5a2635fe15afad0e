// Each row of the computer's scan plan on a board of its own, on which that
// row is the first to find a box: the side it draws, where its range starts
// or ends, its loop order and its neighbour test, as far as each board shows
// them. Every other row and search must find nothing there.
//
// Most boards are positions of a played game. Some rows never draw in a
// played game: rows 15 and 16, because the line they would draw is drawn
// earlier from the box across it; rows 30 to 34, because a played board whose
// boxes all have fewer than three sides has a box with its left and top sides
// drawn, which row 29 takes first. Rows 25 to 28 need a larger position than
// these small boards. A game file may hold any codes, so those rows, and a
// few range starts, are shown on boards a file can hold.
#include <gtest/gtest.h>

#include <string>

#include "computer_positions.h"

namespace sq::test {
namespace {

// `what`: the state sought, its sides, the side drawn, and what else the
// board shows: where the range starts (x from, y from) or ends (x to, y to),
// the neighbour test, the loop order.
struct PlanRow {
  int row;  // 1 to 34, in the order the rows are tried
  From from;
  int x, y;  // the box whose side the row draws
  std::string what;
  Boxes boxes;
};

// The side each row draws.
constexpr int kRowSide[35] = {0,
    SideBottom, SideTop, SideLeft, SideRight,                   // take a box
    SideTop, SideRight, SideBottom, SideLeft, SideRight, SideBottom,
    SideLeft, SideTop, SideBottom, SideLeft, SideTop, SideRight,  // a second side
    SideRight, SideBottom, SideTop, SideBottom, SideRight, SideTop,
    SideLeft, SideBottom, SideRight, SideLeft, SideLeft, SideTop,  // a third side, safely
    SideRight, SideTop, SideRight, SideLeft, SideRight, SideLeft};  // a third side

const PlanRow kRows[] = {
    {1, From::Play, 0, 0,
     "11 (L+T+R) gets bottom, x from 0, y from 0, no neighbour test",
     {{{0, 0}, 11}, {{0, 1}, 7}, {{1, 1}, 13}}},
    {2, From::Play, 0, 8,
     "12 (L+R+B) gets top, x from 0, y to 8, no neighbour test, columns outer",
     {{{0, 5}, 14}, {{0, 7}, 5}, {{0, 8}, 12}, {{1, 5}, 8}, {{1, 6}, 12}, {{1, 7}, 13}}},
    {2, From::File, 0, 0,
     "12 (L+R+B) gets top, x from 0, y from 0",
     {{{0, 0}, 12}}},
    {3, From::Play, 8, 8,
     "13 (T+R+B) gets left, x to 8, y to 8, no neighbour test",
     {{{6, 8}, 14}, {{7, 8}, 9}, {{8, 8}, 13}}},
    {3, From::File, 0, 8,
     "13 (T+R+B) gets left, x from 0, y to 8, columns outer",
     {{{0, 8}, 13}, {{1, 7}, 13}}},
    {3, From::File, 8, 0,
     "13 (T+R+B) gets left, y from 0, x to 8, no neighbour test",
     {{{7, 0}, 7}, {{8, 0}, 13}}},
    {4, From::Play, 0, 0,
     "14 (L+T+B) gets right, x from 0, y from 0, no neighbour test",
     {{{0, 0}, 14}, {{0, 1}, 14}, {{0, 2}, 14}, {{1, 0}, 8}, {{1, 1}, 3}, {{1, 2}, 10}}},
    {4, From::File, 0, 8,
     "14 (L+T+B) gets right, x from 0, y to 8, no neighbour test, columns outer",
     {{{0, 8}, 14}, {{1, 7}, 14}, {{1, 8}, 8}}},
    {5, From::Play, 7, 7,
     "1 (L) gets top, x to 7, y to 7, skips an unsafe box",
     {{{6, 5}, 5}, {{6, 6}, 1}, {{6, 7}, 6}, {{6, 8}, 7}, {{7, 5}, 8}, {{7, 6}, 3},
      {{7, 7}, 1}, {{7, 8}, 4}, {{8, 7}, 8}, {{8, 8}, 10}}},
    {5, From::File, 0, 1,
     "1 (L) gets top, x from 0, y from 1",
     {{{0, 1}, 1}, {{1, 0}, 1}}},
    {6, From::Play, 0, 7,
     "1 (L) gets right, x from 0, y to 7, skips an unsafe box",
     {{{0, 5}, 5}, {{0, 6}, 6}, {{0, 7}, 1}, {{0, 8}, 7}, {{1, 5}, 8}, {{1, 6}, 1},
      {{1, 7}, 4}, {{1, 8}, 9}, {{2, 6}, 8}, {{2, 7}, 3}, {{2, 8}, 10}}},
    {6, From::File, 0, 1,
     "1 (L) gets right, x from 0, y from 1",
     {{{0, 0}, 5}, {{0, 1}, 1}, {{1, 0}, 1}}},
    {7, From::Play, 7, 7,
     "1 (L) gets bottom, x to 7, y to 7, skips an unsafe box",
     {{{5, 6}, 5}, {{5, 7}, 1}, {{5, 8}, 7}, {{6, 6}, 9}, {{6, 7}, 8}, {{6, 8}, 4},
      {{7, 6}, 8}, {{7, 7}, 1}, {{7, 8}, 4}, {{8, 7}, 8}, {{8, 8}, 10}}},
    {7, From::File, 0, 1,
     "1 (L) gets bottom, x from 0, y from 1",
     {{{0, 0}, 5}, {{0, 1}, 1}, {{1, 0}, 1}, {{1, 1}, 8}}},
    {8, From::Play, 7, 7,
     "2 (T) gets left, x to 7, y to 7, skips an unsafe box",
     {{{5, 6}, 5}, {{5, 7}, 7}, {{6, 6}, 2}, {{6, 7}, 4}, {{7, 6}, 9}, {{7, 7}, 2},
      {{7, 8}, 7}, {{8, 6}, 8}, {{8, 7}, 3}, {{8, 8}, 10}}},
    {8, From::File, 1, 0,
     "2 (T) gets left, x from 1, y from 0",
     {{{0, 0}, 2}, {{1, 0}, 2}}},
    {9, From::Play, 1, 7,
     "2 (T) gets right, x from 1, y to 7, skips an unsafe box",
     {{{0, 6}, 5}, {{0, 7}, 7}, {{1, 6}, 9}, {{1, 7}, 2}, {{1, 8}, 7}, {{2, 6}, 2},
      {{2, 7}, 4}, {{2, 8}, 9}, {{3, 6}, 8}, {{3, 7}, 3}, {{3, 8}, 10}}},
    {9, From::File, 1, 0,
     "2 (T) gets right, x from 1, y from 0",
     {{{0, 0}, 5}, {{1, 0}, 2}}},
    {10, From::Play, 1, 0,
     "2 (T) gets bottom, x from 1, y from 0",
     {{{0, 0}, 5}, {{0, 1}, 7}, {{1, 0}, 2}, {{1, 1}, 4}, {{1, 2}, 5}, {{1, 3}, 7},
      {{2, 0}, 8}, {{2, 1}, 3}, {{2, 2}, 3}, {{2, 3}, 10}}},
    {11, From::Play, 8, 7,
     "3 (R) gets left, x to 8, y to 7, skips an unsafe box",
     {{{5, 7}, 5}, {{5, 8}, 7}, {{6, 6}, 5}, {{6, 7}, 4}, {{6, 8}, 9}, {{7, 5}, 5},
      {{7, 6}, 3}, {{7, 7}, 4}, {{7, 8}, 9}, {{8, 5}, 8}, {{8, 6}, 6}, {{8, 7}, 3},
      {{8, 8}, 10}}},
    {11, From::File, 1, 1,
     "3 (R) gets left, x from 1, y from 1",
     {{{0, 1}, 3}, {{1, 0}, 3}, {{1, 1}, 3}}},
    {12, From::Play, 8, 7,
     "3 (R) gets top, x to 8, y to 7, skips an unsafe box",
     {{{5, 5}, 5}, {{5, 6}, 7}, {{5, 7}, 5}, {{5, 8}, 7}, {{6, 5}, 8}, {{6, 6}, 3},
      {{6, 7}, 4}, {{6, 8}, 9}, {{7, 5}, 5}, {{7, 6}, 7}, {{7, 7}, 9}, {{7, 8}, 9},
      {{8, 5}, 8}, {{8, 6}, 3}, {{8, 7}, 3}, {{8, 8}, 10}}},
    {12, From::File, 1, 1,
     "3 (R) gets top, x from 1, y from 1",
     {{{0, 1}, 5}, {{1, 0}, 3}, {{1, 1}, 3}}},
    {13, From::Play, 1, 1,
     "3 (R) gets bottom, x from 1, y from 1",
     {{{0, 1}, 5}, {{0, 2}, 7}, {{1, 0}, 5}, {{1, 1}, 3}, {{1, 2}, 4}, {{2, 0}, 2},
      {{2, 1}, 6}, {{2, 2}, 4}, {{3, 0}, 8}, {{3, 1}, 6}, {{3, 2}, 10}}},
    {13, From::File, 1, 7,
     "3 (R) gets bottom, x from 1, y to 7",
     {{{0, 6}, 3}, {{0, 7}, 5}, {{1, 6}, 5}, {{1, 7}, 3}}},
    {13, From::File, 8, 1,
     "3 (R) gets bottom, y from 1, x to 8",
     {{{7, 0}, 3}, {{7, 1}, 5}, {{8, 0}, 5}, {{8, 1}, 3}}},
    {14, From::Play, 2, 1,
     "4 (B) gets left, y from 1, skips an unsafe box",
     {{{0, 1}, 5}, {{0, 2}, 6}, {{0, 3}, 7}, {{1, 0}, 5}, {{1, 1}, 4}, {{1, 2}, 5},
      {{1, 3}, 4}, {{2, 0}, 8}, {{2, 1}, 4}, {{2, 2}, 8}, {{2, 3}, 4}, {{3, 1}, 8},
      {{3, 2}, 6}, {{3, 3}, 10}}},
    {14, From::File, 1, 8,
     "4 (B) gets left, x from 1, y to 8, skips an unsafe box",
     {{{0, 7}, 5}, {{0, 8}, 4}, {{1, 7}, 4}, {{1, 8}, 4}}},
    {15, From::File, 1, 1,
     "4 (B) gets top, x from 1, y from 1",
     {{{0, 1}, 5}, {{1, 0}, 4}, {{1, 1}, 4}}},
    {16, From::File, 7, 1,
     "4 (B) gets right, y from 1, x to 7",
     {{{6, 0}, 4}, {{6, 1}, 5}, {{7, 0}, 5}, {{7, 1}, 4}}},
    {16, From::File, 1, 8,
     "4 (B) gets right, x from 1, y to 8",
     {{{0, 7}, 4}, {{0, 8}, 5}, {{1, 7}, 5}, {{1, 8}, 4}}},
    {17, From::Play, 0, 7,
     "5 (L+T) gets right, x from 0, y to 7, skips an unsafe box",
     {{{0, 7}, 5}, {{0, 8}, 7}, {{1, 6}, 5}, {{1, 7}, 0}, {{1, 8}, 10}, {{2, 6}, 8},
      {{2, 7}, 10}}},
    {17, From::File, 7, 0,
     "5 (L+T) gets right, y from 0, x to 7, rows outer",
     {{{6, 1}, 5}, {{7, 0}, 5}}},
    {18, From::Play, 0, 0,
     "5 (L+T) gets bottom, x from 0, y from 0",
     {{{0, 0}, 5}, {{0, 1}, 1}, {{0, 2}, 7}, {{1, 0}, 9}, {{1, 1}, 9}, {{1, 2}, 9},
      {{2, 0}, 8}, {{2, 1}, 3}, {{2, 2}, 10}}},
    {19, From::Play, 2, 1,
     "6 (L+R) gets top, y from 1, skips an unsafe box",
     {{{0, 0}, 5}, {{0, 1}, 6}, {{0, 2}, 7}, {{1, 0}, 9}, {{1, 2}, 9}, {{2, 0}, 2},
      {{2, 1}, 6}, {{2, 2}, 4}, {{3, 0}, 8}, {{3, 1}, 6}, {{3, 2}, 10}}},
    {19, From::File, 8, 1,
     "6 (L+R) gets top, y from 1, x to 8, skips an unsafe box",
     {{{7, 0}, 6}, {{7, 1}, 6}, {{8, 1}, 6}}},
    {19, From::File, 0, 1,
     "6 (L+R) gets top, x from 0, y from 1",
     {{{0, 1}, 6}, {{1, 0}, 6}}},
    {20, From::Play, 3, 1,
     "6 (L+R) gets bottom, y from 1, skips an unsafe box, rows outer",
     {{{0, 1}, 5}, {{0, 2}, 6}, {{0, 3}, 7}, {{1, 1}, 8}, {{1, 2}, 6}, {{1, 3}, 4},
      {{2, 0}, 5}, {{2, 1}, 6}, {{2, 2}, 7}, {{2, 3}, 9}, {{3, 0}, 8}, {{3, 1}, 6},
      {{3, 2}, 3}, {{3, 3}, 10}}},
    {20, From::File, 0, 1,
     "6 (L+R) gets bottom, x from 0, y from 1",
     {{{0, 0}, 6}, {{0, 1}, 6}, {{1, 0}, 6}}},
    {21, From::Play, 7, 1,
     "7 (L+B) gets right, y from 1, x to 7, skips an unsafe box",
     {{{5, 0}, 5}, {{5, 1}, 7}, {{6, 0}, 9}, {{6, 1}, 8}, {{6, 2}, 7}, {{7, 0}, 2},
      {{7, 1}, 7}, {{7, 2}, 9}, {{8, 0}, 8}, {{8, 1}, 3}, {{8, 2}, 10}}},
    {21, From::File, 0, 8,
     "7 (L+B) gets right, x from 0, y to 8, skips an unsafe box",
     {{{0, 7}, 7}, {{0, 8}, 7}, {{1, 7}, 8}}},
    {22, From::Play, 7, 8,
     "7 (L+B) gets top, x to 7, y to 8, skips an unsafe box",
     {{{5, 6}, 5}, {{5, 7}, 7}, {{6, 6}, 9}, {{6, 7}, 9}, {{7, 6}, 8}, {{7, 7}, 0},
      {{7, 8}, 7}, {{8, 7}, 8}, {{8, 8}, 10}}},
    {22, From::File, 0, 1,
     "7 (L+B) gets top, x from 0, y from 1",
     {{{0, 1}, 7}, {{1, 0}, 7}, {{1, 1}, 8}}},
    {23, From::Play, 8, 6,
     "8 (T+R) gets left, x to 8, skips an unsafe box",
     {{{5, 5}, 5}, {{5, 6}, 7}, {{6, 5}, 9}, {{6, 6}, 9}, {{6, 7}, 5}, {{6, 8}, 7},
      {{7, 5}, 8}, {{7, 6}, 0}, {{7, 7}, 10}, {{7, 8}, 9}, {{8, 6}, 8}, {{8, 7}, 6},
      {{8, 8}, 10}}},
    {23, From::File, 1, 7,
     "8 (T+R) gets left, x from 1, y to 7, skips an unsafe box",
     {{{0, 6}, 9}, {{0, 7}, 8}, {{1, 6}, 8}, {{1, 7}, 8}}},
    {23, From::File, 1, 0,
     "8 (T+R) gets left, x from 1, y from 0",
     {{{0, 0}, 8}, {{1, 0}, 8}}},
    {24, From::Play, 3, 0,
     "8 (T+R) gets bottom, y from 0",
     {{{0, 2}, 5}, {{0, 3}, 7}, {{1, 0}, 5}, {{1, 1}, 7}, {{1, 2}, 9}, {{1, 3}, 9},
      {{2, 0}, 9}, {{2, 1}, 9}, {{2, 2}, 2}, {{2, 3}, 10}, {{3, 0}, 8}, {{3, 1}, 3},
      {{3, 2}, 10}}},
    {24, From::File, 1, 7,
     "8 (T+R) gets bottom, x from 1, y to 7",
     {{{0, 6}, 8}, {{0, 7}, 9}, {{1, 7}, 8}}},
    {25, From::File, 7, 0,
     "9 (T+B) gets right, y from 0, x to 7, skips an unsafe box, rows outer",
     {{{6, 0}, 9}, {{6, 1}, 9}, {{7, 0}, 9}}},
    {25, From::File, 1, 8,
     "9 (T+B) gets right, x from 1, y to 8",
     {{{0, 7}, 9}, {{1, 8}, 9}}},
    {26, From::File, 7, 0,
     "9 (T+B) gets left, y from 0, x to 7",
     {{{7, 0}, 9}, {{8, 0}, 9}}},
    {26, From::File, 1, 2,
     "9 (T+B) gets left, x from 1",
     {{{1, 2}, 9}, {{2, 2}, 10}}},
    {26, From::File, 7, 8,
     "9 (T+B) gets left, x to 7, y to 8",
     {{{7, 8}, 9}, {{8, 7}, 9}, {{8, 8}, 8}}},
    {27, From::File, 1, 8,
     "10 (R+B) gets left, x from 1, y to 8, skips an unsafe box",
     {{{0, 7}, 5}, {{0, 8}, 10}, {{1, 7}, 10}, {{1, 8}, 10}}},
    {27, From::File, 1, 1,
     "10 (R+B) gets left, x from 1, y from 1",
     {{{0, 1}, 10}, {{1, 0}, 10}, {{1, 1}, 10}}},
    {28, From::File, 1, 1,
     "10 (R+B) gets top, x from 1, y from 1",
     {{{0, 1}, 9}, {{1, 0}, 10}, {{1, 1}, 10}}},
    {29, From::Play, 0, 0,
     "5 (L+T) gets right, x from 0, y from 0, no neighbour test",
     {{{0, 0}, 5}, {{0, 1}, 7}, {{1, 0}, 8}, {{1, 1}, 10}}},
    {30, From::File, 0, 1,
     "6 (L+R) gets top, x from 0, y from 1, no neighbour test",
     {{{0, 0}, 6}, {{0, 1}, 6}, {{0, 2}, 6}, {{0, 3}, 6}, {{0, 4}, 6}, {{0, 5}, 6},
      {{0, 6}, 6}, {{0, 7}, 6}, {{0, 8}, 6}}},
    {31, From::File, 0, 8,
     "7 (L+B) gets right, x from 0, y to 8, no neighbour test",
     {{{0, 7}, 8}, {{0, 8}, 7}, {{1, 8}, 8}}},
    {31, From::File, 7, 1,
     "7 (L+B) gets right, y from 1, x to 7, no neighbour test",
     {{{7, 0}, 6}, {{7, 1}, 7}, {{8, 1}, 9}}},
    {32, From::File, 1, 7,
     "8 (T+R) gets left, x from 1, y to 7, no neighbour test",
     {{{0, 7}, 9}, {{1, 7}, 8}, {{1, 8}, 6}}},
    {32, From::File, 8, 0,
     "8 (T+R) gets left, y from 0, x to 8, no neighbour test",
     {{{7, 0}, 7}, {{8, 0}, 8}, {{8, 1}, 7}}},
    {33, From::File, 1, 0,
     "9 (T+B) gets right, x from 1, y from 0, no neighbour test",
     {{{0, 0}, 9}, {{1, 0}, 9}, {{2, 0}, 9}, {{3, 0}, 9}, {{4, 0}, 9}, {{5, 0}, 9},
      {{6, 0}, 9}, {{7, 0}, 9}, {{8, 0}, 9}}},
    {34, From::File, 1, 1,
     "10 (R+B) gets left, x from 1, y from 1, no neighbour test",
     {{{0, 1}, 9}, {{1, 0}, 6}, {{1, 1}, 10}}},

};

TEST(ScanPlan, EachRowDrawsItsLineOnItsOwnBoard) {
  for (const PlanRow& c : kRows) {
    SCOPED_TRACE("row " + std::to_string(c.row) + ", " + c.what);
    // Every order of the four searches: none of them may find a line here.
    for (int r = 1; r <= 4; ++r) {
      ComputerFixture f(c.boxes, r, c.from);
      const BoardBytes before = f.game.Board;
      f.game.KompjuterIgra();
      EXPECT_EQ(Changes(before, f.game.Board), ChangesOfLine(c.boxes, c.x, c.y, kRowSide[c.row]))
          << "r = " << r;
      EXPECT_EQ(f.game.ComputerAgain, c.row <= 4 ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace sq::test
