#pragma once
// Numbers whose digits 1 and 2 are 90 to 99 on either wagon screen: a tractive unit's or
// special vehicle's decoding grows as digits come, after the screen's own exchange system and
// administration.
#include <array>
#include <cstdint>

#include "decoding/layouts.h"
#include "entry/digit_entry.h"

namespace trevo {

struct VehicleDecoding {
  const KindLayout* layout;  // its items from kScreenItemsOfVehicle on are shown
  // How many items, the screen's two included, are shown with 0 to 11 digits typed.
  std::array<std::uint8_t, kWagonDigitCount> items_for_count;
};

// A decoding that grows as digits come, shows the screen's two items from four digits on and
// all of its items with eleven, each item reading only digits typed by then.
constexpr bool IsConsistent(const VehicleDecoding& decoding) {
  const KindLayout& layout = *decoding.layout;
  std::uint8_t items = 0;
  for (std::size_t typed = 0; typed < decoding.items_for_count.size(); ++typed) {
    const std::uint8_t count = decoding.items_for_count[typed];
    if (count < items || count > layout.item_count) return false;
    items = count;
    for (std::size_t i = kScreenItemsOfVehicle; i < count; ++i) {
      const DigitSpan span = layout.items[i].digits;
      if (span.first < 5 || span.first > span.last || span.last > typed) return false;
    }
  }
  return decoding.items_for_count[4] == kScreenItemsOfVehicle && items == layout.item_count;
}

inline constexpr VehicleDecoding kTractiveDecoding{
    .layout = &kTractiveLayout,
    .items_for_count = {0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3},
};

inline constexpr VehicleDecoding kSpecialDecoding{
    .layout = &kSpecialLayout,
    .items_for_count = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5},
};

static_assert(IsConsistent(kTractiveDecoding) && IsConsistent(kSpecialDecoding));

// The decoding of the number with `count` digits typed (2 or more), or nullptr when it is a
// wagon or coach number. Until digit 5 is typed a vehicle is taken for a tractive unit, which
// shows nothing after the screen's two items before digit 11 either.
const VehicleDecoding* VehicleDecodingOf(const DigitSlots& slots, int count);

}  // namespace trevo
