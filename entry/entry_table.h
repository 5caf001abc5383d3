#pragma once
// The tables that make one wagon screen's entry: where each digit stands, what is decoded at
// each count, and which help text belongs to the digit about to be typed.
#include <array>
#include <cstdint>
#include <string_view>

#include "console/item_line.h"
#include "entry/digit_entry.h"

namespace trevo {

// One decoding item: hands the lines of its group to the sink, in print order. True when the
// reference data knows the group it decodes.
using EntryItem = bool (*)(ItemSink& sink, const DigitSlots& slots);

inline constexpr std::size_t kEntryItemCount = 5;

// The digits an item reads, first to last: no other digit of the number changes what it prints.
struct DigitSpan {
  std::uint8_t first;
  std::uint8_t last;
};

struct EntryTable {
  // Column on the mask row of digit k + 1.
  std::array<std::uint8_t, kWagonDigitCount> digit_columns;
  // Where Column stands while Backspace is handled in the completed state.
  std::uint8_t column_after_last;
  // Help text for the digit about to be typed, by the number of digits typed.
  std::array<std::string_view, kWagonDigitCount> help_files;
  // The items A to E, in print order.
  std::array<EntryItem, kEntryItemCount> items;
  // How many of the items are printed with 0 to 11 digits typed; the completed state prints
  // those of 11.
  std::array<std::uint8_t, kWagonDigitCount> items_for_count;
  // The digits of each item, in the order of the items.
  std::array<DigitSpan, kEntryItemCount> item_digits;
};

// The items printed for a complete number, before its check digit: those of eleven digits.
constexpr std::size_t CompleteItemCount(const EntryTable& table) {
  return table.items_for_count[kWagonDigitCount - 1];
}

// The cell Backspace erases with `count` digits typed (12 in the completed state): the last
// digit typed, or the first digit's cell when there is none.
constexpr std::uint8_t BackspaceColumn(const EntryTable& table, int count) {
  return table.digit_columns[static_cast<std::size_t>(count > 0 ? count - 1 : 0)];
}

}  // namespace trevo
