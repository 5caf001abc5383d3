/*
 * Builds one table of layouts, with a mask, digit columns and items for each kind of number, and
 * writes numbers grouped by it. Freight and passenger layouts are taken from their entry screens;
 * tractive and special ones share a mask defined here and join two freight items to the vehicle's
 * own. LayoutOf indexes the table by kind, and AppendGroupedNumber walks a layout's columns,
 * taking digits from the number and what lies between them from the mask.
 */
#include "decode/outcome/number_kinds.h"

#include "console/cp852.h"
#include "console/cp852_utf8.h"
#include "entry/vehicle_items.h"
#include "entry/wagon_screen.h"

namespace trevo {

namespace {

// Groups of 2, 2, 4 and 3 digits, a dash, and the check digit, as such vehicles are marked.
constexpr std::string_view kTractiveMask = "Numer pojazdu:                     - ";
// Column c is mask[c - 2]. The gaps at 24, 27 and 32 are blanks and 36 to 38 hold " - ", so
// 905112345678 is grouped as "90 51 1234 567 - 8".
constexpr std::array<std::uint8_t, kWagonDigitCount> kTractiveColumns = {22, 23, 25, 26, 28, 29,
                                                                         30, 31, 33, 34, 35, 39};
static_assert(DigitCellsFitMask(kTractiveMask, kTractiveColumns) && kTractiveMask[37 - 2] == '-');

// A vehicle's items: the freight screen's exchange system (its file says what such a code is)
// and administration, then the vehicle's own, as both screens print them.
struct VehicleItems {
  std::array<EntryItem, 5> items;
  std::array<DigitSpan, 5> digits;
  std::size_t count;
};

VehicleItems ItemsOf(const VehicleDecoding& vehicle, const EntryTable& freight) {
  VehicleItems built{{freight.items[0], freight.items[1]},
                     {freight.item_digits[0], freight.item_digits[1]},
                     2 + std::size_t{vehicle.item_count}};
  // Entries 0 and 1 are the freight ones, so the vehicle's item 0 lands at 2; an item_count of 3
  // fills the array.
  for (std::size_t i = 0; i < vehicle.item_count; ++i) {
    built.items[2 + i] = vehicle.items[i];
    built.digits[2 + i] = vehicle.item_digits[i];
  }
  return built;
}

struct Layouts {
  VehicleItems tractive;
  VehicleItems special;
  std::array<NumberLayout, kNumberKindCount> by_kind;
};

NumberLayout FromVehicle(std::string_view json_name, const VehicleItems& vehicle) {
  return {json_name, kTractiveMask, kTractiveColumns,
          std::span<const EntryItem>(vehicle.items.data(), vehicle.count),
          std::span<const DigitSpan>(vehicle.digits.data(), vehicle.count)};
}

NumberLayout FromScreen(std::string_view json_name, const WagonScreenLayout& screen) {
  const EntryTable& entry = screen.entry;
  // The spans stop at the count for a complete number and view the screen's own arrays, so the
  // screen layout must outlive them.
  const std::size_t items = CompleteItemCount(entry);
  return {json_name, screen.mask, entry.digit_columns,
          std::span<const EntryItem>(entry.items.data(), items),
          std::span<const DigitSpan>(entry.item_digits.data(), items)};
}

// Built on first use: the screens' tables live in their own translation units.
const Layouts& AllLayouts() {
  static const Layouts layouts = [] {
    Layouts built{};
    const WagonScreenLayout& freight = FreightScreenLayout();
    built.tractive = ItemsOf(kTractiveDecoding, freight.entry);
    built.special = ItemsOf(kSpecialDecoding, freight.entry);
    built.by_kind[static_cast<std::size_t>(NumberKind::kFreight)] = FromScreen("freight", freight);
    built.by_kind[static_cast<std::size_t>(NumberKind::kPassenger)] =
        FromScreen("passenger", PassengerScreenLayout());
    built.by_kind[static_cast<std::size_t>(NumberKind::kTractive)] =
        FromVehicle("tractive", built.tractive);
    built.by_kind[static_cast<std::size_t>(NumberKind::kSpecial)] =
        FromVehicle("special", built.special);
    return built;
  }();
  return layouts;
}

}  // namespace

const NumberLayout& LayoutOf(NumberKind kind) {
  return AllLayouts().by_kind[static_cast<std::size_t>(kind)];
}

std::string GroupedNumber(const NumberLayout& layout, const WagonDigits& digits) {
  std::string grouped;
  AppendGroupedNumber(grouped, layout, digits);
  return grouped;
}

void AppendGroupedNumber(std::string& grouped, const NumberLayout& layout,
                         const WagonDigits& digits) {
  // Moves on with each digit written, which needs the columns in ascending order. The loop ends on
  // the last column, so next is not used for a lookup once it reaches 12.
  std::size_t next = 0;
  const int first = layout.digit_columns.front();
  const int last = layout.digit_columns.back();
  for (int column = first; column <= last; ++column) {
    if (column == layout.digit_columns[next]) {
      grouped += digits[next++];
      continue;
    }
    const auto at = static_cast<std::size_t>(column - 2);
    const char c = at < layout.mask.size() ? layout.mask[at] : ' ';
    // Goes through unsigned char because a byte above 127 may be negative as a plain char and
    // would index before the table.
    AppendUtf8(grouped, kCp852ToUnicode[static_cast<unsigned char>(c)]);
  }
}

}  // namespace trevo
