/*
 * Builds two decoded items from the typed digits: one goes through a file lookup, the other
 * straight to the sink.
 */
#include "entry/common_items.h"

namespace trevo {

namespace {
constexpr auto kAdministrationLabel = " ■ Zarząd:"_cp852;
constexpr auto kSerialNumberLabel = " ■ Numer kolejny w serii: "_cp852;
constexpr LookupLine kAdministrationLine{Field::kCountry, kAdministrationLabel.view()};
}  // namespace

bool PrintAdministration(ItemSink& sink, const DigitSlots& slots) {
  return LookupReference(sink, kAdministrationLine, slots.Code(3, 4), "zarz.txt");
}

bool PrintSerialNumber(ItemSink& sink, const DigitSlots& slots) {
  // Index 8 is digit 9, so 335147208698 gives "869". The view points into slots, which must
  // outlive its use.
  const std::string_view digits(&slots.All()[8], 3);
  sink.Line({.field = Field::kSerial, .label = kSerialNumberLabel.view(), .value = digits});
  return true;
}

}  // namespace trevo
