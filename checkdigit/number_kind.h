#pragma once
// What digits 1 and 2 make of a number: a freight wagon, a coach, or a tractive unit or
// special vehicle, told apart by digit 5.
#include <cstddef>
#include <cstdint>

#include "checkdigit/check_digit.h"

namespace trevo {

enum class NumberKind : std::uint8_t { kFreight, kPassenger, kTractive, kSpecial };
inline constexpr std::size_t kNumberKindCount = 4;

// 00 to 49 and 80 to 89 freight, 50 to 79 passenger, 90 to 99 tractive units, and special
// vehicles where digit 5 of a 90 to 99 number is 9: tractive units' digits 5 to 11 end at
// 8999999 (Decision 2011/314/EU, Appendix P, OJ L 144, p. 59).
constexpr NumberKind KindOf(const WagonDigits& digits) {
  const int code = (digits[0] - '0') * 10 + (digits[1] - '0');
  if (code >= 90) return digits[4] == '9' ? NumberKind::kSpecial : NumberKind::kTractive;
  if (code >= 50 && code < 80) return NumberKind::kPassenger;
  return NumberKind::kFreight;
}

// A tractive unit or special vehicle: no wagon or coach meaning of digits 5 to 11 applies.
constexpr bool IsVehicle(NumberKind kind) {
  return kind == NumberKind::kTractive || kind == NumberKind::kSpecial;
}

}  // namespace trevo
