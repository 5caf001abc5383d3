#pragma once
// Numbers whose digits 1 and 2 are 90 to 99: tractive units and special vehicles, on either
// wagon screen and in the decode command alike. A tractive unit's digits 5 to 11 are one block
// whose meaning each country sets; a special vehicle has 9 as digit 5, digit 6 says how it may
// run and digits 7 and 8 what kind of machine it is (Decision 2011/314/EU, Appendix P, OJ
// L 144, pp. 59 and 73-74), and digits 9 to 11 are its serial number.
#include <array>
#include <cstdint>

#include "entry/common_items.h"
#include "entry/digit_entry.h"
#include "entry/entry_table.h"

namespace trevo {

// Digits 1 and 2 from 90 to 99; the first two slots must be typed.
bool IsVehicleNumber(const DigitSlots& slots);
// A vehicle number whose digit 5 is 9: the tractive units' block ends at 8999999, so this is a
// special vehicle whatever digit 2 says. The first five slots must be typed.
bool IsSpecialVehicle(const DigitSlots& slots);

// " ■ Cyfry 5-11: 0042037, według przepisów krajowych": never known to the reference data.
bool PrintNationalBlock(ItemSink& sink, const DigitSlots& slots);
// Digit 6 of a special vehicle, from "psp_6.txt" by digits 5 and 6.
bool PrintSpecialRunning(ItemSink& sink, const DigitSlots& slots);
// Digits 7 and 8 of a special vehicle, from "psp_78.txt".
bool PrintSpecialKind(ItemSink& sink, const DigitSlots& slots);

// What follows a vehicle number's exchange system and administration (the screen's own items A
// and B), the same on both screens.
struct VehicleDecoding {
  std::uint8_t item_count;  // of `items`
  std::array<EntryItem, 3> items;
  std::array<DigitSpan, 3> item_digits;
  // How many items, A and B included, are printed with 0 to 11 digits typed.
  std::array<std::uint8_t, kWagonDigitCount> items_for_count;
};

// A decoding that grows as digits come, prints A and B from four digits on and all of its items
// with eleven, each item reading only digits typed by then.
constexpr bool IsConsistent(const VehicleDecoding& decoding) {
  std::uint8_t items = 0;
  for (std::size_t typed = 0; typed < decoding.items_for_count.size(); ++typed) {
    const std::uint8_t count = decoding.items_for_count[typed];
    if (count < items || count > 2 + decoding.item_count) return false;
    items = count;
    for (std::size_t i = 2; i < count; ++i) {
      const DigitSpan span = decoding.item_digits[i - 2];
      if (span.first < 5 || span.first > span.last || span.last > typed) return false;
    }
  }
  return decoding.items_for_count[4] == 2 && items == 2 + decoding.item_count;
}

inline constexpr VehicleDecoding kTractiveDecoding{
    .item_count = 1,
    .items = {PrintNationalBlock, nullptr, nullptr},
    .item_digits = {{{5, 11}, {}, {}}},
    .items_for_count = {0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3},
};

inline constexpr VehicleDecoding kSpecialDecoding{
    .item_count = 3,
    .items = {PrintSpecialRunning, PrintSpecialKind, PrintSerialNumber},
    .item_digits = {{{5, 6}, {7, 8}, {9, 11}}},
    .items_for_count = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5},
};

static_assert(IsConsistent(kTractiveDecoding) && IsConsistent(kSpecialDecoding));

// The decoding of the number with `count` digits typed (2 or more), or nullptr when it is a
// wagon or coach number. Until digit 5 is typed a vehicle is taken for a tractive unit, which
// prints nothing after A and B before digit 11 either.
const VehicleDecoding* VehicleDecodingOf(const DigitSlots& slots, int count);

}  // namespace trevo
