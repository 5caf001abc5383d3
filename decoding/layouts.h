#pragma once
// What each kind of number decodes to, as constexpr tables: how the number is grouped, which
// items it has in print order, the digits each reads, the key of the group it makes and how
// its group is kept. The screens and the decode command take their items from here.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "checkdigit/check_digit.h"
#include "checkdigit/number_kind.h"
#include "console/field.h"
#include "console/page_geometry.h"
#include "decoding/items.h"

namespace trevo {

// The digits an item reads, first to last, counted from 1: no other digit of the number
// changes what it shows.
struct DigitSpan {
  std::uint8_t first;
  std::uint8_t last;
  constexpr std::size_t Width() const { return static_cast<std::size_t>(last - first + 1); }
};

// How the decoder keeps an item's group for the next number that has the same digits.
enum class KeptBy : std::uint8_t {
  kDigits,
  // A series sheet: by the series line that answers the type number while the series files are
  // read once (a list of random type numbers meets a few thousand sheets, not ten thousand), by
  // its digits otherwise.
  kSeriesLine,
  // Made anew for every number: seven digits would make the memory grow with the list.
  kNone,
};

struct LayoutItem {
  DecodingItem decode;
  DigitSpan digits;
  Field group;  // the key of the group the item makes
  KeptBy kept_by = KeptBy::kDigits;
};

inline constexpr std::size_t kMostItems = 5;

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

struct KindLayout {
  NumberKind kind;
  std::string_view json_name;
  // The mask text from column 2 and the digits' columns in it: what a grouped number shows.
  std::string_view mask;
  std::array<std::uint8_t, kWagonDigitCount> digit_columns;
  std::array<LayoutItem, kMostItems> items;
  std::uint8_t item_count;

  constexpr std::span<const LayoutItem> Items() const { return {items.data(), item_count}; }
};

inline constexpr LayoutItem kWagonExchangeItem{DecodeWagonExchangeSystem, {1, 2}, Field::kExchange};
inline constexpr LayoutItem kAdministrationItem{DecodeAdministration, {3, 4}, Field::kCountry};
inline constexpr LayoutItem kSerialNumberItem{DecodeSerialNumber, {9, 11}, Field::kSerial};

// Groups of 2, 2, 3, 1 and 3 digits, a dash, and the check digit.
inline constexpr KindLayout kFreightLayout{
    .kind = NumberKind::kFreight,
    .json_name = "freight",
    .mask = "Podaj numer wagonu:                 - ",
    .digit_columns = {22, 23, 25, 26, 28, 29, 30, 32, 34, 35, 36, 40},
    .items = {{kWagonExchangeItem,
               kAdministrationItem,
               {DecodeWagonKind, {5, 6}, Field::kCategory},
               {DecodeSeriesSheet, {5, 8}, Field::kSeries, KeptBy::kSeriesLine},
               kSerialNumberItem}},
    .item_count = 5,
};

// Groups of 2, 2 and 2 digits, a dash, groups of 2 and 3 digits, a dash, and the check digit.
inline constexpr KindLayout kPassengerLayout{
    .kind = NumberKind::kPassenger,
    .json_name = "passenger",
    .mask = "Podaj numer wagonu:          -        - ",
    .digit_columns = {22, 23, 25, 26, 28, 29, 33, 34, 36, 37, 38, 42},
    .items = {{{DecodeCoachExchangeSystem, {1, 2}, Field::kExchange},
               kAdministrationItem,
               {DecodeKindAndCompartments, {5, 6}, Field::kCategory},
               {DecodeSpeedAndHeating, {7, 8}, Field::kSpeed},
               kSerialNumberItem}},
    .item_count = 5,
};

// A tractive unit's or special vehicle's first two items are a screen's own (the freight
// screen's for decode, whose exchange file says what such a code is); the rest are the
// vehicle's.
inline constexpr std::size_t kScreenItemsOfVehicle = 2;

// Groups of 2, 2, 4 and 3 digits, a dash, and the check digit, as such vehicles are marked.
inline constexpr std::string_view kVehicleMask = "Numer pojazdu:                     - ";
inline constexpr std::array<std::uint8_t, kWagonDigitCount> kVehicleColumns = {
    22, 23, 25, 26, 28, 29, 30, 31, 33, 34, 35, 39};
static_assert(DigitCellsFitMask(kVehicleMask, kVehicleColumns) && kVehicleMask[37 - 2] == '-');

inline constexpr KindLayout kTractiveLayout{
    .kind = NumberKind::kTractive,
    .json_name = "tractive",
    .mask = kVehicleMask,
    .digit_columns = kVehicleColumns,
    .items = {{kWagonExchangeItem,
               kAdministrationItem,
               {DecodeNationalBlock, {5, 11}, Field::kNationalBlock, KeptBy::kNone}}},
    .item_count = 3,
};

inline constexpr KindLayout kSpecialLayout{
    .kind = NumberKind::kSpecial,
    .json_name = "special",
    .mask = kVehicleMask,
    .digit_columns = kVehicleColumns,
    .items = {{kWagonExchangeItem,
               kAdministrationItem,
               {DecodeSpecialRunning, {5, 6}, Field::kSpecialRunning},
               {DecodeSpecialKind, {7, 8}, Field::kSpecialKind},
               kSerialNumberItem}},
    .item_count = 5,
};

// In the order of NumberKind.
inline constexpr std::array<const KindLayout*, kNumberKindCount> kLayouts = {
    &kFreightLayout, &kPassengerLayout, &kTractiveLayout, &kSpecialLayout};

constexpr const KindLayout& LayoutOf(NumberKind kind) {
  return *kLayouts[static_cast<std::size_t>(kind)];
}

// The number as its layout's mask shows it, "31 51 530 0 123 - 7", as UTF-8.
std::string GroupedNumber(const KindLayout& layout, const WagonDigits& digits);
void AppendGroupedNumber(std::string& out, const KindLayout& layout, const WagonDigits& digits);

}  // namespace trevo
