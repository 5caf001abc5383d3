/*
 * Cuts a number's digits into lookup codes and hands the sink the lines they give, through the
 * shared lookups or, for the serial number and the national block, straight from the digits. The
 * result tells whether the data knows the code. Each item must read just the digits its LayoutItem
 * states: a kept group is found again by the value of those digits, so an item that read another
 * digit could show one number's lines for another.
 */
#include "decoding/items.h"

#include <string_view>

#include "console/cp852.h"
#include "decoding/reference_items.h"
#include "decoding/series_sheet.h"

namespace trevo {

namespace {

constexpr auto kExchangeSystemLabel = " ■ System wymiany:"_cp852;
constexpr auto kAdministrationLabel = " ■ Zarząd:"_cp852;
// Ends in a blank, as the national block's label does, because their lines leave
// `blank_before_value` false; the labels of the reference lookups end at the colon.
constexpr auto kSerialNumberLabel = " ■ Numer kolejny w serii: "_cp852;
constexpr auto kWagonKindLabel = " ■ Rodzaj wagonu:"_cp852;
constexpr auto kKindOrClassLabel = " ■ Rodzaj lub klasa:"_cp852;
constexpr auto kCompartmentsLabel = " ■ Ilość przedziałów lub osi:"_cp852;
constexpr auto kSpeedLabel = " ■ Prędkość:"_cp852;
constexpr auto kHeatingLabel = " ■ Ogrzewanie:"_cp852;
constexpr auto kKilometresPerHour = " [km/h]"_cp852;
constexpr auto kNationalBlockLabel = " ■ Cyfry 5-11: "_cp852;
constexpr auto kUnderNationalRules = ", według przepisów krajowych"_cp852;
constexpr auto kRunningLabel = " ■ Prędkość i skład:"_cp852;
constexpr auto kVehicleKindLabel = " ■ Rodzaj pojazdu:"_cp852;

// These hold views of the labels above, which have static storage, so the views stay valid for the
// whole run.
constexpr LookupLine kExchangeSystemLine{Field::kExchange, kExchangeSystemLabel.view()};
constexpr LookupLine kAdministrationLine{Field::kCountry, kAdministrationLabel.view()};
constexpr LookupLine kWagonKindLine{Field::kCategory, kWagonKindLabel.view()};
constexpr LookupLine kKindOrClassLine{Field::kCategory, kKindOrClassLabel.view()};
constexpr LookupLine kCompartmentsLine{Field::kCompartments, kCompartmentsLabel.view()};
constexpr LookupLine kSpeedLine{Field::kSpeed, kSpeedLabel.view(), kKilometresPerHour.view()};
constexpr LookupLine kHeatingLine{Field::kHeating, kHeatingLabel.view()};
constexpr LookupLine kRunningLine{Field::kSpecialRunning, kRunningLabel.view(), {}, true};
constexpr LookupLine kVehicleKindLine{Field::kSpecialKind, kVehicleKindLabel.view(), {}, true};

// The lookup code of digits `first` to `last`, counted from 1.
std::string_view Code(const WagonDigits& digits, int first, int last) {
  // Digits 9 to 11 start at index 8 and are 3 long. The view points into `digits` and the range is
  // not checked, so both numbers must lie in 1 to 12.
  return {&digits[static_cast<std::size_t>(first - 1)], static_cast<std::size_t>(last - first + 1)};
}

}  // namespace

bool DecodeWagonExchangeSystem(ItemSink& sink, const WagonDigits& digits) {
  return LookupReference(sink, kExchangeSystemLine, Code(digits, 1, 2), "swm_t.txt");
}

bool DecodeCoachExchangeSystem(ItemSink& sink, const WagonDigits& digits) {
  return LookupReference(sink, kExchangeSystemLine, Code(digits, 1, 2), "swm_p.txt");
}

bool DecodeAdministration(ItemSink& sink, const WagonDigits& digits) {
  return LookupReference(sink, kAdministrationLine, Code(digits, 3, 4), "zarz.txt");
}

bool DecodeSerialNumber(ItemSink& sink, const WagonDigits& digits) {
  // The value is a view of the digits, so a sink that keeps the line must copy it, as DecodedLine
  // does.
  sink.Line(
      {.field = Field::kSerial, .label = kSerialNumberLabel.view(), .value = Code(digits, 9, 11)});
  return true;
}

bool DecodeWagonKind(ItemSink& sink, const WagonDigits& digits) {
  return LookupReference(sink, kWagonKindLine, Code(digits, 5, 6), "rodz_t.txt");
}

bool DecodeSeriesSheet(ItemSink& sink, const WagonDigits& digits) {
  // Indices count from 0: these are digits 5 to 8.
  return LookupSeriesSheet(sink, digits[4], digits[5], digits[6], digits[7]);
}

bool DecodeKindAndCompartments(ItemSink& sink, const WagonDigits& digits) {
  return LookupReferencePair(sink, kKindOrClassLine, kCompartmentsLine, Code(digits, 5, 6),
                             "typ.txt");
}

bool DecodeSpeedAndHeating(ItemSink& sink, const WagonDigits& digits) {
  return LookupReferencePair(sink, kSpeedLine, kHeatingLine, Code(digits, 7, 8), "pr_og_p.txt");
}

bool DecodeNationalBlock(ItemSink& sink, const WagonDigits& digits) {
  sink.Line({.field = Field::kNationalBlock,
             .label = kNationalBlockLabel.view(),
             .value = Code(digits, 5, 11),
             .unit = kUnderNationalRules.view(),
             .names_field = true});
  // No reference data is asked, so the group counts as unknown although its line is shown.
  return false;
}

bool DecodeSpecialRunning(ItemSink& sink, const WagonDigits& digits) {
  return LookupReference(sink, kRunningLine, Code(digits, 5, 6), "psp_6.txt");
}

bool DecodeSpecialKind(ItemSink& sink, const WagonDigits& digits) {
  return LookupReference(sink, kVehicleKindLine, Code(digits, 7, 8), "psp_78.txt");
}

}  // namespace trevo
