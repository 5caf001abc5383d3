#pragma once
// The twelfth digit of a wagon number: Luhn over all twelve digits, odd positions doubled.
#include <array>
#include <cstddef>
#include <span>

#include "console/console.h"
#include "console/line_part.h"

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

// The check-digit line: the whole computation and the verdict, each part in its colour. It
// holds the texts its parts show, so it is neither copied nor moved.
class CheckDigitLine {
 public:
  explicit CheckDigitLine(const WagonDigits& digits);
  CheckDigitLine(const CheckDigitLine&) = delete;
  CheckDigitLine& operator=(const CheckDigitLine&) = delete;

  const CheckDigitResult& Result() const { return result_; }
  std::span<const LinePart> Parts() const { return {parts_.data(), count_}; }

 private:
  std::string_view Keep(std::string_view text);
  std::string_view KeepNumber(int number);
  void Add(int colour, std::string_view text) { parts_[count_++] = {colour, text}; }

  CheckDigitResult result_;
  std::array<char, 64> texts_{};
  std::size_t used_ = 0;
  std::array<LinePart, 8> parts_{};
  std::size_t count_ = 0;
};

// Prints the line on one row from the cursor, with no line end.
void ShowCheckDigit(Console& console, const WagonDigits& digits);

}  // namespace trevo
