#pragma once
// What digits 1 and 2 make of a number, and the table that decodes each kind: the two wagon
// screens' own, and one of the same shape for tractive units and special vehicles.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "checkdigit/check_digit.h"
#include "entry/entry_table.h"
#include "marking/number_kind.h"

namespace trevo {

struct NumberLayout {
  std::string_view json_name;
  // The mask text from column 2 and the digits' columns in it: what a grouped number shows.
  std::string_view mask;
  std::span<const std::uint8_t> digit_columns;  // twelve
  // The items of a complete number, in print order, and the digits each reads.
  std::span<const EntryItem> items;
  std::span<const DigitSpan> item_digits;
};

const NumberLayout& LayoutOf(NumberKind kind);

// The number as its screen's mask shows it, "31 51 530 0 123 - 7", as UTF-8.
std::string GroupedNumber(const NumberLayout& layout, const WagonDigits& digits);
void AppendGroupedNumber(std::string& out, const NumberLayout& layout, const WagonDigits& digits);

}  // namespace trevo
