#include "decoding/check_line.h"

#include <cstring>

#include "console/cp852.h"

namespace trevo {

namespace {
constexpr auto kCheckDigitLabel = " ■ Cyfra samokontroli: "_cp852;
}  // namespace

// The sum in white, the digit as given in the verdict's colour, then the verdict: a wrong
// digit shows the right one in green. Every term is one digit, so the sum is written a
// character at a time.
CheckDigitLine::CheckDigitLine(const WagonDigits& digits, const CheckDigitResult& result)
    : result_(result) {
  static_assert(sizeof texts_ >= 2 * 11 + sizeof " = 99+9 = 108 jest 0",
                "the longest line's texts fit");
  char* const sum_start = texts_.data();
  char* out = sum_start;
  for (std::size_t i = 0; i < result_.terms.size(); ++i) {
    if (i > 0) *out++ = '+';
    *out++ = static_cast<char>('0' + result_.terms[i]);
  }
  used_ = static_cast<std::size_t>(out - sum_start);
  Keep(" = ");
  KeepNumber(result_.sum);
  Keep("+");
  const std::string_view sum(sum_start, used_);
  const std::string_view given = Keep({&digits[11], 1});
  const std::size_t total_start = used_;
  Keep(" = ");
  KeepNumber(result_.total);
  Keep(" jest ");
  const std::string_view total(texts_.data() + total_start, used_ - total_start);

  const int verdict_colour = result_.valid ? kLightGreen : kRed;
  Add(kLightGray, kCheckDigitLabel.view());
  Add(kWhite, sum);
  Add(verdict_colour, given);
  Add(kWhite, total);
  if (result_.valid) {
    Add(kLightGreen, "poprawna");
    return;
  }
  Add(kRed, "niepoprawna(");
  Add(kLightGreen, KeepNumber(result_.correct_digit));
  Add(kRed, ")");
}

std::string_view CheckDigitLine::Keep(std::string_view text) {
  char* const start = texts_.data() + used_;
  std::memcpy(start, text.data(), text.size());
  used_ += text.size();
  return {start, text.size()};
}

// A sum or a digit: 0 to 108.
std::string_view CheckDigitLine::KeepNumber(int number) {
  std::array<char, 3> text{};
  std::size_t length = 0;
  if (number >= 100) text[length++] = static_cast<char>('0' + number / 100);
  if (number >= 10) text[length++] = static_cast<char>('0' + number / 10 % 10);
  text[length++] = static_cast<char>('0' + number % 10);
  return Keep({text.data(), length});
}

}  // namespace trevo
