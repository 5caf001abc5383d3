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

namespace trevo {

enum class NumberKind : std::uint8_t { kFreight, kPassenger, kTractive, kSpecial };
inline constexpr std::size_t kNumberKindCount = 4;

struct NumberLayout {
  std::string_view json_name;
  // The mask text from column 2 and the digits' columns in it: what a grouped number shows.
  std::string_view mask;
  std::span<const std::uint8_t> digit_columns;  // twelve
  // The items of a complete number, in print order, and the digits each reads.
  std::span<const EntryItem> items;
  std::span<const DigitSpan> item_digits;
};

// 00 to 49 and 80 to 89 freight, 50 to 79 passenger, 90 to 99 tractive units, and special
// vehicles where digit 5 of a 90 to 99 number is 9.
NumberKind KindOf(const WagonDigits& digits);
const NumberLayout& LayoutOf(NumberKind kind);

// The number as its screen's mask shows it, "31 51 530 0 123 - 7", as UTF-8.
std::string GroupedNumber(const NumberLayout& layout, const WagonDigits& digits);
void AppendGroupedNumber(std::string& out, const NumberLayout& layout, const WagonDigits& digits);

}  // namespace trevo
