#pragma once
// The frame of a wagon number screen, the same for both kinds of wagon but for its tables.
#include <array>
#include <cstdint>
#include <string_view>

#include "entry/entry_table.h"
#include "shell/context.h"

namespace trevo {

struct WagonScreenLayout {
  // The mask text, written from column 2 of the mask row; its digit cells are blanked black.
  std::string_view mask;
  // The rule on row 4 under the mask.
  std::uint8_t rule_column;
  std::uint8_t rule_length;
  EntryTable entry;
};

// Digit cells in order, on the row, and never on a character of the mask, which starts in
// column 2 (the check digit's cell may lie past its end).
constexpr bool DigitCellsFitMask(std::string_view mask,
                                 const std::array<std::uint8_t, kWagonDigitCount>& columns) {
  const std::size_t mask_end = 1 + mask.size();
  int previous = 1;
  for (const std::uint8_t column : columns) {
    if (column <= previous || column > kColumns) return false;
    if (column <= mask_end && mask[static_cast<std::size_t>(column - 2)] != ' ') return false;
    previous = column;
  }
  return true;
}

// A layout whose digit cells fit its mask, with the decoding growing as digits come and
// complete with eleven, each item reading only digits typed by then: a slip in a table fails
// the build.
constexpr bool IsConsistent(const WagonScreenLayout& layout) {
  const EntryTable& entry = layout.entry;
  if (!DigitCellsFitMask(layout.mask, entry.digit_columns)) return false;
  if (entry.column_after_last != entry.digit_columns.back() + 1) return false;
  std::uint8_t items = 0;
  for (std::size_t typed = 0; typed < entry.items_for_count.size(); ++typed) {
    const std::uint8_t count = entry.items_for_count[typed];
    if (count < items || count > kEntryItemCount) return false;
    items = count;
    // An item may read only digits already typed when it is first printed.
    for (std::size_t i = 0; i < count; ++i) {
      const DigitSpan span = entry.item_digits[i];
      if (span.first < 1 || span.first > span.last || span.last > typed) return false;
    }
  }
  return items == kEntryItemCount;
}

// Draws the screen, runs the entry from an empty mask and returns on Esc.
void RunWagonScreen(Context& context, const WagonScreenLayout& layout);

// The tables of the two screens, for whatever decodes a number the way they do.
const WagonScreenLayout& FreightScreenLayout();
const WagonScreenLayout& PassengerScreenLayout();

}  // namespace trevo
