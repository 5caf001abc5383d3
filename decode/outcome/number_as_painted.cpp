#include "decode/outcome/number_as_painted.h"

#include "decoding/layouts.h"

namespace trevo {

namespace {

// What stands before each digit: nothing, a blank between groups, a dash.
constexpr WagonDigits kWagonGaps = {0, 0, ' ', 0, ' ', 0, 0, 0, ' ', 0, 0, '-'};
constexpr WagonDigits kCoachGaps = {0, 0, ' ', 0, ' ', 0, '-', 0, ' ', 0, 0, '-'};

}  // namespace

std::string PaintedNumber(const WagonDigits& digits) {
  const auto& gaps = KindOf(digits) == NumberKind::kPassenger ? kCoachGaps : kWagonGaps;
  std::string painted;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (gaps[i] != 0) painted += gaps[i];
    painted += digits[i];
  }
  return painted;
}

}  // namespace trevo
