#include "entry/vehicle_entry.h"

#include "checkdigit/number_kind.h"

namespace trevo {

const VehicleDecoding* VehicleDecodingOf(const DigitSlots& slots, int count) {
  constexpr int kKindDigitCount = 5;
  // Digits 1 and 2 tell a vehicle; digit 5 a special one, until then stale or untyped.
  WagonDigits digits = slots.All();
  if (count < kKindDigitCount) digits[4] = '0';
  switch (KindOf(digits)) {
    case NumberKind::kTractive: return &kTractiveDecoding;
    case NumberKind::kSpecial: return &kSpecialDecoding;
    default: return nullptr;
  }
}

}  // namespace trevo
