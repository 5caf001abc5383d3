/*
 * Recognises numbers that begin with 9 and picks the decoding that says which items follow the
 * screen's first two; the print functions supply items for those decodings.
 */
#include "entry/vehicle_items.h"

#include <string_view>

#include "console/cp852.h"
#include "lookup/reference_lookup.h"

namespace trevo {

namespace {

constexpr auto kNationalBlockLabel = " ■ Cyfry 5-11: "_cp852;
constexpr auto kUnderNationalRules = ", według przepisów krajowych"_cp852;
constexpr auto kRunningLabel = " ■ Prędkość i skład:"_cp852;
constexpr auto kKindLabel = " ■ Rodzaj pojazdu:"_cp852;
constexpr LookupLine kRunningLine{Field::kSpecialRunning, kRunningLabel.view(), {}, true};
constexpr LookupLine kKindLine{Field::kSpecialKind, kKindLabel.view(), {}, true};

}  // namespace

// One digit is enough, since 90 to 99 all begin with 9; the second is not looked at.
bool IsVehicleNumber(const DigitSlots& slots) {
  return slots.Slot(1) == '9';
}

bool IsSpecialVehicle(const DigitSlots& slots) {
  return IsVehicleNumber(slots) && slots.Slot(5) == '9';
}

bool PrintNationalBlock(ItemSink& sink, const DigitSlots& slots) {
  // Index 4 is digit 5, so seven characters run to digit 11: 925100420379 gives 0042037.
  sink.Line({.field = Field::kNationalBlock,
             .label = kNationalBlockLabel.view(),
             .value = std::string_view(&slots.All()[4], 7),
             .unit = kUnderNationalRules.view(),
             .names_field = true});
  return false;
}

bool PrintSpecialRunning(ItemSink& sink, const DigitSlots& slots) {
  return LookupReference(sink, kRunningLine, slots.Code(5, 6), "psp_6.txt");
}

bool PrintSpecialKind(ItemSink& sink, const DigitSlots& slots) {
  return LookupReference(sink, kKindLine, slots.Code(7, 8), "psp_78.txt");
}

const VehicleDecoding* VehicleDecodingOf(const DigitSlots& slots, int count) {
  if (!IsVehicleNumber(slots)) return nullptr;
  // The count is tested as well because Backspace lowers the count but leaves the slots alone, so
  // slot 5 may still hold an erased 9.
  return count >= 5 && IsSpecialVehicle(slots) ? &kSpecialDecoding : &kTractiveDecoding;
}

}  // namespace trevo
