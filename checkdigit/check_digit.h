#pragma once
// The twelfth digit of a wagon number: Luhn over all twelve digits, odd positions doubled.
#include <array>
#include <cstddef>

namespace trevo {

inline constexpr int kWagonDigitCount = 12;
// The twelve digit characters of a wagon number, digit 1 first.
using WagonDigits = std::array<char, kWagonDigitCount>;

struct CheckDigitResult {
  std::array<int, 11> terms{};
  int sum = 0;
  int total = 0;
  int correct_digit = 0;
  bool valid = false;
};

CheckDigitResult ComputeCheckDigit(const WagonDigits& digits);

// What the digit `value` at `position` (1 to 11) adds to the sum: doubled in the odd positions,
// a two-digit product counting as the sum of its digits.
constexpr int CheckDigitTerm(int position, int value) {
  if (position % 2 == 0) return value;
  const int doubled = 2 * value;
  return doubled >= 10 ? doubled - 9 : doubled;
}

// The one digit at `position` (1 to 11) whose term is `term` (0 to 9): the doubling maps the ten
// digits onto the ten terms, so each term has exactly one.
constexpr int DigitOfTerm(int position, int term) {
  if (position % 2 == 0) return term;
  return term % 2 == 0 ? term / 2 : (term + 9) / 2;
}

}  // namespace trevo
