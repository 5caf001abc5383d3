#pragma once
// What digits 1 and 2 make of a number: a freight wagon, a coach, or a tractive unit or
// special vehicle.
#include <cstddef>
#include <cstdint>

#include "checkdigit/check_digit.h"

namespace trevo {

enum class NumberKind : std::uint8_t { kFreight, kPassenger, kTractive };
inline constexpr std::size_t kNumberKindCount = 3;

// 00 to 49 and 80 to 89 freight, 50 to 79 passenger, 90 to 99 tractive and special vehicles.
constexpr NumberKind KindOf(const WagonDigits& digits) {
  const int code = (digits[0] - '0') * 10 + (digits[1] - '0');
  if (code >= 90) return NumberKind::kTractive;
  if (code >= 50 && code < 80) return NumberKind::kPassenger;
  return NumberKind::kFreight;
}

}  // namespace trevo
