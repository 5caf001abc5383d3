#pragma once
// The check-digit line as the screens and the decode command show it: the worked sum and the
// verdict, each part in its colour.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "checkdigit/check_digit.h"
#include "console/line_part.h"

namespace trevo {

// The check-digit line: the whole computation and the verdict, each part in its colour. It
// holds the texts its parts show, so it is neither copied nor moved.
class CheckDigitLine {
 public:
  // `result`: the check digit of `digits`, worked out once for all that shows it.
  CheckDigitLine(const WagonDigits& digits, const CheckDigitResult& result);
  explicit CheckDigitLine(const WagonDigits& digits)
      : CheckDigitLine(digits, ComputeCheckDigit(digits)) {}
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

}  // namespace trevo
