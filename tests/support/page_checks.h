#pragma once
// Checks on parts of a page for the shell's tests, with failure messages that name the cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "console/text_page.h"

namespace trevo::testing {

// Every cell of `row` from `first` to `last` has attribute `attr`.
inline ::testing::AssertionResult RowHasAttribute(const TextPage& page, int row, int first,
                                                  int last, std::uint8_t attr) {
  for (int column = first; column <= last; ++column) {
    const std::uint8_t found = page.At(column, row).attr;
    // One Message for the whole text: AssertionResult formats every piece on its own, which
    // would drop std::hex after the first.
    if (found != attr)
      return ::testing::AssertionFailure()
             << (::testing::Message() << "column " << column << ", row " << row << ": attribute "
                                      << std::hex << std::uppercase << static_cast<int>(found)
                                      << "h instead of " << static_cast<int>(attr) << "h");
  }
  return ::testing::AssertionSuccess();
}

inline std::string Blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}

inline std::string Repeated(std::string_view piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// A page whose every row is distinct: row r is filled with the letter 'A' + r - 1 in an
// attribute no screen uses, so that whatever a screen leaves untouched can be told.
inline constexpr std::uint8_t kPatternAttribute = 0x4E;

inline TextPage PatternPage() {
  PageCells cells{};
  for (std::size_t i = 0; i < cells.size(); ++i)
    cells[i] = Cell{static_cast<std::uint8_t>('A' + i / kColumns), kPatternAttribute};
  TextPage page;
  page.SetCells(cells);
  return page;
}

inline std::string PatternRow(int row) {
  return std::string(kColumns, static_cast<char>('A' + row - 1));
}

}  // namespace trevo::testing
