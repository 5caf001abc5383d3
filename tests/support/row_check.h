#pragma once
// Checking a printed row cell by cell: its text and the colour of every character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_page.h"

namespace trevo::testing {

// A run of characters (UTF-8) written in one foreground colour.
struct Piece {
  std::string text;
  int foreground;
};

// The pieces stand one after the other from `first_column` of `row`, the background of each of
// their cells is `background`, and the row is blank after them. Pieces longer than the row
// continue on the next row, as the console wraps them.
::testing::AssertionResult RowHas(const TextPage& page, int row, const std::vector<Piece>& pieces,
                                  int background, int first_column = 1);

// The number of cells a UTF-8 text takes, one per code point.
int CellCount(const std::string& utf8);

}  // namespace trevo::testing
