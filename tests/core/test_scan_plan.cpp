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

struct PlanRow {
  int row;  // 1 to 34, in the order the rows are tried
  std::string what;
  From from;
  Boxes boxes;
  int x, y;  // the box whose side the row draws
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
    {1, "state 11 (left, top and right): bottom side, from column 0, from row 0, whatever the neighbour becomes", From::Play,
     {{{0, 0}, 11}, {{0, 1}, 7}, {{1, 1}, 13}},
     0, 0},
    {2, "state 12 (left, right and bottom): top side, from column 0, up to row 8, whatever the neighbour becomes, column by column", From::Play,
     {{{0, 5}, 14}, {{0, 7}, 5}, {{0, 8}, 12}, {{1, 5}, 8}, {{1, 6}, 12}, {{1, 7}, 13}},
     0, 8},
    {2, "state 12 (left, right and bottom): top side, from column 0, from row 0", From::File,
     {{{0, 0}, 12}},
     0, 0},
    {3, "state 13 (top, right and bottom): left side, up to column 8, up to row 8, whatever the neighbour becomes", From::Play,
     {{{6, 8}, 14}, {{7, 8}, 9}, {{8, 8}, 13}},
     8, 8},
    {3, "state 13 (top, right and bottom): left side, from column 0, up to row 8, column by column", From::File,
     {{{0, 8}, 13}, {{1, 7}, 13}},
     0, 8},
    {3, "state 13 (top, right and bottom): left side, from row 0, up to column 8, whatever the neighbour becomes", From::File,
     {{{7, 0}, 7}, {{8, 0}, 13}},
     8, 0},
    {4, "state 14 (left, top and bottom): right side, from column 0, up to row 8, whatever the neighbour becomes, column by column", From::Play,
     {{{0, 8}, 14}, {{1, 7}, 14}, {{1, 8}, 9}, {{2, 7}, 8}, {{2, 8}, 10}},
     0, 8},
    {4, "state 14 (left, top and bottom): right side, from column 0, from row 0, whatever the neighbour becomes", From::File,
     {{{0, 0}, 14}, {{1, 0}, 9}},
     0, 0},
    {5, "state 1 (left): top side, up to column 7, up to row 7, past a box whose neighbour would get a third side", From::Play,
     {{{6, 5}, 5}, {{6, 6}, 1}, {{6, 7}, 6}, {{6, 8}, 7}, {{7, 5}, 8}, {{7, 6}, 3}, {{7, 7}, 1}, {{7, 8}, 4}, {{8, 7}, 8}, {{8, 8}, 10}},
     7, 7},
    {5, "state 1 (left): top side, from column 0, from row 1", From::File,
     {{{0, 1}, 1}, {{1, 0}, 1}},
     0, 1},
    {6, "state 1 (left): right side, from column 0, up to row 7, past a box whose neighbour would get a third side", From::Play,
     {{{0, 5}, 5}, {{0, 6}, 6}, {{0, 7}, 1}, {{0, 8}, 7}, {{1, 5}, 8}, {{1, 6}, 1}, {{1, 7}, 4}, {{1, 8}, 9}, {{2, 6}, 8}, {{2, 7}, 3}, {{2, 8}, 10}},
     0, 7},
    {6, "state 1 (left): right side, from column 0, from row 1", From::File,
     {{{0, 0}, 5}, {{0, 1}, 1}, {{1, 0}, 1}},
     0, 1},
    {7, "state 1 (left): bottom side, up to column 7, up to row 7, past a box whose neighbour would get a third side", From::Play,
     {{{5, 6}, 5}, {{5, 7}, 1}, {{5, 8}, 7}, {{6, 6}, 9}, {{6, 7}, 8}, {{6, 8}, 4}, {{7, 6}, 8}, {{7, 7}, 1}, {{7, 8}, 4}, {{8, 7}, 8}, {{8, 8}, 10}},
     7, 7},
    {7, "state 1 (left): bottom side, from column 0, from row 1", From::File,
     {{{0, 0}, 5}, {{0, 1}, 1}, {{1, 0}, 1}, {{1, 1}, 8}},
     0, 1},
    {8, "state 2 (top): left side, up to column 7, up to row 7, past a box whose neighbour would get a third side", From::Play,
     {{{5, 6}, 5}, {{5, 7}, 7}, {{6, 6}, 2}, {{6, 7}, 4}, {{7, 6}, 9}, {{7, 7}, 2}, {{7, 8}, 7}, {{8, 6}, 8}, {{8, 7}, 3}, {{8, 8}, 10}},
     7, 7},
    {8, "state 2 (top): left side, from column 1, from row 0", From::File,
     {{{0, 0}, 2}, {{1, 0}, 2}},
     1, 0},
    {9, "state 2 (top): right side, from column 1, up to row 7, past a box whose neighbour would get a third side", From::Play,
     {{{0, 6}, 5}, {{0, 7}, 7}, {{1, 6}, 9}, {{1, 7}, 2}, {{1, 8}, 7}, {{2, 6}, 2}, {{2, 7}, 4}, {{2, 8}, 9}, {{3, 6}, 8}, {{3, 7}, 3}, {{3, 8}, 10}},
     1, 7},
    {9, "state 2 (top): right side, from column 1, from row 0", From::File,
     {{{0, 0}, 5}, {{1, 0}, 2}},
     1, 0},
    {10, "state 2 (top): bottom side, from column 1, from row 0", From::Play,
     {{{0, 0}, 5}, {{0, 1}, 7}, {{1, 0}, 2}, {{1, 1}, 4}, {{1, 2}, 5}, {{1, 3}, 7}, {{2, 0}, 8}, {{2, 1}, 3}, {{2, 2}, 3}, {{2, 3}, 10}},
     1, 0},
    {11, "state 3 (right): left side, from row 1", From::Play,
     {{{0, 1}, 5}, {{0, 2}, 1}, {{0, 3}, 7}, {{1, 0}, 5}, {{1, 1}, 4}, {{1, 2}, 9}, {{1, 3}, 9}, {{2, 0}, 8}, {{2, 1}, 3}, {{2, 2}, 3}, {{2, 3}, 10}},
     2, 1},
    {11, "state 3 (right): left side, from column 1, up to row 7, past a box whose neighbour would get a third side", From::File,
     {{{0, 6}, 5}, {{0, 7}, 3}, {{1, 6}, 3}, {{1, 7}, 3}},
     1, 7},
    {12, "state 3 (right): top side, past a box whose neighbour would get a third side", From::Play,
     {{{0, 0}, 5}, {{0, 1}, 7}, {{0, 2}, 5}, {{0, 3}, 7}, {{1, 0}, 8}, {{1, 1}, 3}, {{1, 2}, 3}, {{1, 3}, 10}},
     1, 2},
    {12, "state 3 (right): top side, from column 1, from row 1", From::File,
     {{{0, 1}, 5}, {{1, 0}, 3}, {{1, 1}, 3}},
     1, 1},
    {13, "state 3 (right): bottom side, from column 1, from row 1", From::Play,
     {{{0, 1}, 5}, {{0, 2}, 7}, {{1, 0}, 5}, {{1, 1}, 3}, {{1, 2}, 4}, {{2, 0}, 2}, {{2, 1}, 6}, {{2, 2}, 4}, {{3, 0}, 8}, {{3, 1}, 6}, {{3, 2}, 10}},
     1, 1},
    {13, "state 3 (right): bottom side, from column 1, up to row 7", From::File,
     {{{0, 6}, 3}, {{0, 7}, 5}, {{1, 6}, 5}, {{1, 7}, 3}},
     1, 7},
    {13, "state 3 (right): bottom side, from row 1, up to column 8", From::File,
     {{{7, 0}, 3}, {{7, 1}, 5}, {{8, 0}, 5}, {{8, 1}, 3}},
     8, 1},
    {14, "state 4 (bottom): left side, past a box whose neighbour would get a third side", From::Play,
     {{{0, 0}, 5}, {{0, 1}, 7}, {{1, 0}, 8}, {{1, 1}, 4}, {{2, 0}, 5}, {{2, 1}, 4}, {{3, 0}, 8}, {{3, 1}, 10}},
     2, 1},
    {14, "state 4 (bottom): left side, from column 1, up to row 8, past a box whose neighbour would get a third side", From::File,
     {{{0, 7}, 5}, {{0, 8}, 4}, {{1, 7}, 4}, {{1, 8}, 4}},
     1, 8},
    {14, "state 4 (bottom): left side, from column 1, from row 1", From::File,
     {{{0, 1}, 4}, {{1, 0}, 4}, {{1, 1}, 4}},
     1, 1},
    {15, "state 4 (bottom): top side, from column 1, from row 1", From::File,
     {{{0, 1}, 5}, {{1, 0}, 4}, {{1, 1}, 4}},
     1, 1},
    {16, "state 4 (bottom): right side, from row 1, up to column 7", From::File,
     {{{6, 0}, 4}, {{6, 1}, 5}, {{7, 0}, 5}, {{7, 1}, 4}},
     7, 1},
    {16, "state 4 (bottom): right side, from column 1, up to row 8", From::File,
     {{{0, 7}, 4}, {{0, 8}, 5}, {{1, 7}, 5}, {{1, 8}, 4}},
     1, 8},
    {17, "state 5 (left and top): right side, from column 0, up to row 7, past a box whose neighbour would get a third side", From::Play,
     {{{0, 7}, 5}, {{0, 8}, 7}, {{1, 6}, 5}, {{1, 7}, 0}, {{1, 8}, 10}, {{2, 6}, 8}, {{2, 7}, 10}},
     0, 7},
    {17, "state 5 (left and top): right side, from row 0, up to column 7, row by row", From::File,
     {{{6, 1}, 5}, {{7, 0}, 5}},
     7, 0},
    {18, "state 5 (left and top): bottom side, up to column 7, up to row 7, past a box whose neighbour would get a third side", From::Play,
     {{{5, 6}, 5}, {{5, 7}, 7}, {{6, 6}, 8}, {{6, 7}, 3}, {{6, 8}, 7}, {{7, 7}, 5}, {{7, 8}, 4}, {{8, 7}, 8}, {{8, 8}, 10}},
     7, 7},
    {18, "state 5 (left and top): bottom side, from column 0, from row 0", From::File,
     {{{0, 0}, 5}, {{1, 0}, 8}},
     0, 0},
    {19, "state 6 (left and right): top side, up to column 8, up to row 7", From::Play,
     {{{6, 7}, 5}, {{6, 8}, 7}, {{7, 5}, 5}, {{7, 6}, 7}, {{7, 7}, 8}, {{7, 8}, 4}, {{8, 5}, 8}, {{8, 6}, 3}, {{8, 7}, 6}, {{8, 8}, 10}},
     8, 7},
    {19, "state 6 (left and right): top side, from row 1, up to column 8, past a box whose neighbour would get a third side", From::File,
     {{{7, 0}, 6}, {{7, 1}, 6}, {{8, 1}, 6}},
     8, 1},
    {19, "state 6 (left and right): top side, from column 0, from row 1", From::File,
     {{{0, 1}, 6}, {{1, 0}, 6}},
     0, 1},
    {20, "state 6 (left and right): bottom side, from row 1, past a box whose neighbour would get a third side", From::Play,
     {{{0, 0}, 5}, {{0, 1}, 6}, {{0, 2}, 7}, {{1, 0}, 8}, {{1, 1}, 6}, {{1, 2}, 0}, {{1, 3}, 7}, {{2, 2}, 8}, {{2, 3}, 10}},
     1, 1},
    {20, "state 6 (left and right): bottom side, from column 0, from row 1", From::File,
     {{{0, 0}, 6}, {{0, 1}, 6}, {{1, 0}, 6}},
     0, 1},
    {21, "state 7 (left and bottom): right side, from row 1, up to column 7, past a box whose neighbour would get a third side", From::Play,
     {{{5, 0}, 5}, {{5, 1}, 7}, {{6, 0}, 9}, {{6, 1}, 8}, {{6, 2}, 7}, {{7, 0}, 2}, {{7, 1}, 7}, {{7, 2}, 9}, {{8, 0}, 8}, {{8, 1}, 3}, {{8, 2}, 10}},
     7, 1},
    {21, "state 7 (left and bottom): right side, from column 0, up to row 8, past a box whose neighbour would get a third side", From::File,
     {{{0, 7}, 7}, {{0, 8}, 7}, {{1, 7}, 8}},
     0, 8},
    {22, "state 7 (left and bottom): top side, up to column 7, up to row 8, past a box whose neighbour would get a third side", From::Play,
     {{{5, 6}, 5}, {{5, 7}, 7}, {{6, 6}, 9}, {{6, 7}, 9}, {{7, 6}, 8}, {{7, 7}, 0}, {{7, 8}, 7}, {{8, 7}, 8}, {{8, 8}, 10}},
     7, 8},
    {22, "state 7 (left and bottom): top side, from column 0, from row 1", From::File,
     {{{0, 1}, 7}, {{1, 0}, 7}, {{1, 1}, 8}},
     0, 1},
    {23, "state 8 (top and right): left side, from column 1, up to row 7, past a box whose neighbour would get a third side", From::File,
     {{{0, 6}, 9}, {{0, 7}, 8}, {{1, 6}, 8}, {{1, 7}, 8}},
     1, 7},
    {23, "state 8 (top and right): left side, from column 1, from row 0", From::File,
     {{{0, 0}, 8}, {{1, 0}, 8}},
     1, 0},
    {24, "state 8 (top and right): bottom side, from column 1, up to row 7", From::File,
     {{{0, 6}, 8}, {{0, 7}, 9}, {{1, 7}, 8}},
     1, 7},
    {24, "state 8 (top and right): bottom side, from column 1, from row 0", From::File,
     {{{0, 0}, 7}, {{1, 0}, 8}},
     1, 0},
    {25, "state 9 (top and bottom): right side, from row 0, up to column 7, past a box whose neighbour would get a third side, row by row", From::File,
     {{{6, 0}, 9}, {{6, 1}, 9}, {{7, 0}, 9}},
     7, 0},
    {25, "state 9 (top and bottom): right side, from column 1, up to row 8", From::File,
     {{{0, 7}, 9}, {{1, 8}, 9}},
     1, 8},
    {26, "state 9 (top and bottom): left side, up to column 7, up to row 8", From::File,
     {{{7, 8}, 9}, {{8, 7}, 9}, {{8, 8}, 8}},
     7, 8},
    {26, "state 9 (top and bottom): left side, from row 0, up to column 7", From::File,
     {{{7, 0}, 9}, {{8, 0}, 9}},
     7, 0},
    {26, "state 9 (top and bottom): left side, from column 1", From::File,
     {{{1, 2}, 9}, {{2, 2}, 10}},
     1, 2},
    {27, "state 10 (right and bottom): left side, from column 1, up to row 8, past a box whose neighbour would get a third side", From::File,
     {{{0, 7}, 5}, {{0, 8}, 10}, {{1, 7}, 10}, {{1, 8}, 10}},
     1, 8},
    {27, "state 10 (right and bottom): left side, from column 1, from row 1", From::File,
     {{{0, 1}, 10}, {{1, 0}, 10}, {{1, 1}, 10}},
     1, 1},
    {28, "state 10 (right and bottom): top side, from column 1, from row 1", From::File,
     {{{0, 1}, 9}, {{1, 0}, 10}, {{1, 1}, 10}},
     1, 1},
    {29, "state 5 (left and top): right side, from row 0, up to column 7, whatever the neighbour becomes, row by row", From::Play,
     {{{5, 1}, 5}, {{5, 2}, 7}, {{6, 1}, 8}, {{6, 2}, 10}, {{7, 0}, 5}, {{7, 1}, 7}, {{8, 0}, 8}, {{8, 1}, 10}},
     7, 0},
    {29, "state 5 (left and top): right side, from column 0, from row 0, whatever the neighbour becomes", From::File,
     {{{0, 0}, 5}, {{0, 1}, 10}, {{1, 0}, 10}},
     0, 0},
    {30, "state 6 (left and right): top side, from column 0, from row 1, whatever the neighbour becomes", From::File,
     {{{0, 0}, 6}, {{0, 1}, 6}, {{0, 2}, 6}, {{0, 3}, 6}, {{0, 4}, 6}, {{0, 5}, 6}, {{0, 6}, 6}, {{0, 7}, 6}, {{0, 8}, 6}},
     0, 1},
    {31, "state 7 (left and bottom): right side, from column 0, up to row 8, whatever the neighbour becomes", From::File,
     {{{0, 7}, 8}, {{0, 8}, 7}, {{1, 8}, 8}},
     0, 8},
    {31, "state 7 (left and bottom): right side, from row 1, up to column 7, whatever the neighbour becomes", From::File,
     {{{7, 0}, 6}, {{7, 1}, 7}, {{8, 1}, 9}},
     7, 1},
    {32, "state 8 (top and right): left side, from column 1, up to row 7, whatever the neighbour becomes", From::File,
     {{{0, 7}, 9}, {{1, 7}, 8}, {{1, 8}, 6}},
     1, 7},
    {32, "state 8 (top and right): left side, from row 0, up to column 8, whatever the neighbour becomes", From::File,
     {{{7, 0}, 7}, {{8, 0}, 8}, {{8, 1}, 7}},
     8, 0},
    {33, "state 9 (top and bottom): right side, from column 1, from row 0, whatever the neighbour becomes", From::File,
     {{{0, 0}, 9}, {{1, 0}, 9}, {{2, 0}, 9}, {{3, 0}, 9}, {{4, 0}, 9}, {{5, 0}, 9}, {{6, 0}, 9}, {{7, 0}, 9}, {{8, 0}, 9}},
     1, 0},
    {34, "state 10 (right and bottom): left side, from column 1, from row 1, whatever the neighbour becomes", From::File,
     {{{0, 1}, 9}, {{1, 0}, 6}, {{1, 1}, 10}},
     1, 1},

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
