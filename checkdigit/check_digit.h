#pragma once
// The twelfth digit of a wagon number: Luhn over all twelve digits, odd positions doubled.
#include <array>

#include "console/console.h"

namespace trevo {

// The twelve digit characters of a wagon number, digit 1 first.
using WagonDigits = std::array<char, 12>;

struct CheckDigitResult {
  std::array<int, 11> terms{};
  int sum = 0;
  int total = 0;
  int correct_digit = 0;
  bool valid = false;
};

CheckDigitResult ComputeCheckDigit(const WagonDigits& digits);

// Prints the whole computation and the verdict on one row from the cursor, with no line end.
void ShowCheckDigit(Console& console, const WagonDigits& digits);

}  // namespace trevo
