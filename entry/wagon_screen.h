#pragma once
// The frame of a wagon number screen, the same for both kinds of wagon but for its tables.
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

// A layout whose digit cells are in order and never on a character of the mask (the check
// digit's cell lies past its end), with the decoding growing as digits come and complete with
// eleven: a slip in a table fails the build.
constexpr bool IsConsistent(const WagonScreenLayout& layout) {
  const EntryTable& entry = layout.entry;
  const std::size_t mask_end = 1 + layout.mask.size();  // the mask starts in column 2
  int previous = 1;
  for (const std::uint8_t column : entry.digit_columns) {
    if (column <= previous || column > kColumns) return false;
    if (column <= mask_end && layout.mask[static_cast<std::size_t>(column - 2)] != ' ') return false;
    previous = column;
  }
  if (entry.column_after_last != previous + 1) return false;
  std::uint8_t items = 0;
  for (const std::uint8_t count : entry.items_for_count) {
    if (count < items || count > kEntryItemCount) return false;
    items = count;
  }
  return items == kEntryItemCount;
}

// Draws the screen, runs the entry from an empty mask and returns on Esc.
void RunWagonScreen(Context& context, const WagonScreenLayout& layout);

}  // namespace trevo
