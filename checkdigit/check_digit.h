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
