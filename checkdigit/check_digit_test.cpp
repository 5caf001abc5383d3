/*
 * Compares the check digit computation with the Luhn test helpers on random numbers, then probes
 * single digits in otherwise zero numbers, where the other terms are 0.
 */
#include "checkdigit/check_digit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/luhn.h"

namespace trevo {
namespace {

// A string shorter than twelve characters makes at() throw; characters past the twelfth are
// ignored.
WagonDigits DigitsOf(const std::string& number) {
  WagonDigits digits{};
  for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = number.at(i);
  return digits;
}

using testing::LuhnCheckDigit;
using testing::LuhnValid;

TEST(CheckDigit, AgreesWithLuhnOnRandomNumbers) {
  // A fixed seed gives the same numbers on each run, so a failure can be repeated.
  std::mt19937 random(20150303);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int n = 0; n < 5000; ++n) {
    std::string number;
    for (int i = 0; i < 12; ++i) number += static_cast<char>('0' + digit(random));
    const CheckDigitResult result = ComputeCheckDigit(DigitsOf(number));
    ASSERT_EQ(result.valid, LuhnValid(number)) << number;
    // The helper gets only the first eleven digits, and its answer is compared as a character
    // code.
    ASSERT_EQ('0' + result.correct_digit, LuhnCheckDigit(number.substr(0, 11))) << number;
    ASSERT_EQ(result.total, result.sum + (number[11] - '0')) << number;
  }
}

TEST(CheckDigit, EvenPositionsAreNeverDoubled) {
  for (std::size_t position = 1; position < 11; position += 2) {
    std::string number(12, '0');
    const int before = ComputeCheckDigit(DigitsOf(number)).sum;
    number[position] = '9';
    EXPECT_EQ(ComputeCheckDigit(DigitsOf(number)).sum - before, 9) << "digit " << position + 1;
  }
}

TEST(CheckDigit, OddPositionsDoubleWithDigitSum) {
  // Indexed by digit: 7 doubles to 14, whose digits add up to 5.
  const int expected_terms[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
  for (int value = 0; value <= 9; ++value) {
    for (std::size_t position = 0; position < 11; position += 2) {
      std::string number(12, '0');
      number[position] = static_cast<char>('0' + value);
      EXPECT_EQ(ComputeCheckDigit(DigitsOf(number)).terms[position], expected_terms[value])
          << "digit " << position + 1 << " = " << value;
    }
  }
}

}  // namespace
}  // namespace trevo
