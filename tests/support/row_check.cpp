/*
 * Walks a list of coloured pieces over the page cell by cell, wrapping at the row's end, and
 * checks colours, then text, then that the rest of the last row is blank. A failure carries a dump
 * of the rows concerned.
 */
#include "tests/support/row_check.h"

#include <sstream>

#include "console/utf8.h"

namespace trevo::testing {

int CellCount(const std::string& utf8) {
  return static_cast<int>(CodePointCount(utf8));
}

namespace {

// The cell `offset` places after (column, row), following the console's wrap.
void Advance(int& column, int& row, int offset) {
  // Cells are numbered from 0 across the whole page. With 80 columns, column 79 of row 1 plus 3 is
  // index 81, which is column 2 of row 2.
  const int index = (row - 1) * kColumns + (column - 1) + offset;
  row = index / kColumns + 1;
  column = index % kColumns + 1;
}

std::string Describe(const TextPage& page, int row, int last_row) {
  std::ostringstream out;
  // Bounded by kRows too, since pieces that fill the last row end on a row below the page.
  for (int r = row; r <= last_row && r <= kRows; ++r) {
    out << "\n  row " << r << ": [" << page.RowText(r) << "]\n  fg:     ";
    // In hex a colour up to 15 takes one digit, which keeps the colour lines aligned with the text
    // above.
    for (int c = 1; c <= kColumns; ++c) out << std::hex << ForegroundOf(page.At(c, r).attr);
    out << "\n  bg:     ";
    for (int c = 1; c <= kColumns; ++c) out << std::hex << BackgroundOf(page.At(c, r).attr);
  }
  return out.str();
}

}  // namespace

::testing::AssertionResult RowHas(const TextPage& page, int row, const std::vector<Piece>& pieces,
                                  int background, int first_column) {
  int column = first_column;
  int current_row = row;
  for (const Piece& piece : pieces) {
    const int cells = CellCount(piece.text);
    int end_column = column;
    int end_row = current_row;
    // The end is worked out before any cell is checked, so that a failure can show every row the
    // piece covers.
    Advance(end_column, end_row, cells);
    std::string shown;
    for (int i = 0; i < cells; ++i) {
      int c = column;
      int r = current_row;
      Advance(c, r, i);
      shown += page.RowText(r, c, c);
      const std::uint8_t attr = page.At(c, r).attr;
      // Colours are compared inside the loop and the text after it, so a wrong colour is reported
      // before a wrong character.
      if (ForegroundOf(attr) != piece.foreground || BackgroundOf(attr) != background)
        return ::testing::AssertionFailure()
               << "piece [" << piece.text << "] cell " << i << " at column " << c << " row " << r
               << " has colours " << ForegroundOf(attr) << " on " << BackgroundOf(attr)
               << Describe(page, row, end_row);
    }
    if (shown != piece.text)
      return ::testing::AssertionFailure() << "expected piece [" << piece.text << "], found ["
                                           << shown << "]" << Describe(page, row, end_row);
    column = end_column;
    current_row = end_row;
  }
  // Column 1 means the last piece ended exactly at a row's end, so there is no rest to check, and
  // the row may lie below the page. From column 11 of 80, 70 blanks are expected.
  if (column > 1 && page.RowText(current_row, column, kColumns) !=
                        std::string(static_cast<std::size_t>(kColumns - column + 1), ' '))
    return ::testing::AssertionFailure() << "row " << current_row << " goes on after the pieces"
                                         << Describe(page, row, current_row);
  return ::testing::AssertionSuccess();
}

}  // namespace trevo::testing
