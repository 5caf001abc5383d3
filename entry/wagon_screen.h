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
  // The layout's own, so that decode groups a number as its screen shows it.
  std::string_view mask;
  // The rule on row 4 under the mask.
  std::uint8_t rule_column;
  std::uint8_t rule_length;
  EntryTable entry;
};

// A layout whose digit cells fit its mask, with the decoding growing as digits come and
// complete with eleven, each item reading only digits typed by then: a slip in a table fails
// the build.
constexpr bool IsConsistent(const WagonScreenLayout& layout) {
  const EntryTable& entry = layout.entry;
  if (!DigitCellsFitMask(layout.mask, entry.digit_columns)) return false;
  if (entry.layout->item_count != kMostItems) return false;
  if (entry.column_after_last != entry.digit_columns.back() + 1) return false;
  std::uint8_t items = 0;
  for (std::size_t typed = 0; typed < entry.items_for_count.size(); ++typed) {
    const std::uint8_t count = entry.items_for_count[typed];
    if (count < items || count > kMostItems) return false;
    items = count;
    // An item may read only digits already typed when it is first printed.
    for (std::size_t i = 0; i < count; ++i) {
      const DigitSpan span = entry.layout->items[i].digits;
      if (span.first < 1 || span.first > span.last || span.last > typed) return false;
    }
  }
  return items == kMostItems;
}

// Draws the screen, runs the entry from an empty mask and returns on Esc.
void RunWagonScreen(Context& context, const WagonScreenLayout& layout);

}  // namespace trevo
