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

// Draws the screen, runs the entry from an empty mask and returns on Esc.
void RunWagonScreen(Context& context, const WagonScreenLayout& layout);

}  // namespace trevo
