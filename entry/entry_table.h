#pragma once
// The tables that make one wagon screen's entry: where each digit stands, which items of its
// kind's layout are shown at each count, and which help text belongs to the digit about to be
// typed.
#include <array>
#include <cstdint>
#include <string_view>

#include "decoding/layouts.h"
#include "entry/digit_entry.h"

namespace trevo {

struct EntryTable {
  // The number's kind as the screen decodes it: its items A to E and their digits.
  const KindLayout* layout;
  // Column on the mask row of digit k + 1.
  std::array<std::uint8_t, kWagonDigitCount> digit_columns;
  // Where Column stands while Backspace is handled in the completed state.
  std::uint8_t column_after_last;
  // Help text for the digit about to be typed, by the number of digits typed.
  std::array<std::string_view, kWagonDigitCount> help_files;
  // How many of the items are shown with 0 to 11 digits typed; the completed state shows
  // those of 11.
  std::array<std::uint8_t, kWagonDigitCount> items_for_count;
};

// The cell Backspace erases with `count` digits typed (12 in the completed state): the last
// digit typed, or the first digit's cell when there is none.
constexpr std::uint8_t BackspaceColumn(const EntryTable& table, int count) {
  return table.digit_columns[static_cast<std::size_t>(count > 0 ? count - 1 : 0)];
}

}  // namespace trevo
