/*
 * Sums the terms of digits 1 to 11 and judges the twelfth by them.
 */
#include "checkdigit/check_digit.h"

namespace trevo {

namespace {

int DigitValue(char digit) {
  return digit - '0';
}

}  // namespace

CheckDigitResult ComputeCheckDigit(const WagonDigits& digits) {
  CheckDigitResult result;
  for (std::size_t i = 0; i < result.terms.size(); ++i) {
    result.terms[i] = CheckDigitTerm(static_cast<int>(i) + 1, DigitValue(digits[i]));
    result.sum += result.terms[i];
  }
  result.total = result.sum + DigitValue(digits[11]);
  // The outer remainder turns 10 into 0: sum 40 gives 0, sum 37 gives 3.
  result.correct_digit = (10 - result.sum % 10) % 10;
  result.valid = result.total % 10 == 0;
  return result;
}

}  // namespace trevo
