#include "checkdigit/check_digit.h"

#include "console/cp852.h"

namespace trevo {

namespace {

constexpr auto kCheckDigitLabel = " ■ Cyfra samokontroli: "_cp852;

int DigitValue(char digit) {
  return digit - '0';
}

// Doubling in the odd positions; a two-digit product counts as the sum of its digits.
int WeightedTerm(int position, int value) {
  if (position % 2 == 0) return value;
  const int doubled = 2 * value;
  return doubled >= 10 ? doubled - 9 : doubled;
}

void WriteIn(Console& console, int colour, std::string_view text) {
  console.SetForeground(colour);
  console.WriteText(text);
}

void WriteNumberIn(Console& console, int colour, int number) {
  console.SetForeground(colour);
  console.WriteNumber(number);
}

void WriteTerms(Console& console, const CheckDigitResult& result) {
  console.SetForeground(kWhite);
  for (std::size_t i = 0; i < result.terms.size(); ++i) {
    if (i > 0) console.WriteChar('+');
    console.WriteNumber(result.terms[i]);
  }
}

}  // namespace

CheckDigitResult ComputeCheckDigit(const WagonDigits& digits) {
  CheckDigitResult result;
  for (std::size_t i = 0; i < result.terms.size(); ++i) {
    result.terms[i] = WeightedTerm(static_cast<int>(i) + 1, DigitValue(digits[i]));
    result.sum += result.terms[i];
  }
  result.total = result.sum + DigitValue(digits[11]);
  result.correct_digit = (10 - result.sum % 10) % 10;
  result.valid = result.total % 10 == 0;
  return result;
}

void ShowCheckDigit(Console& console, const WagonDigits& digits) {
  const CheckDigitResult result = ComputeCheckDigit(digits);
  WriteIn(console, kLightGray, kCheckDigitLabel);
  WriteTerms(console, result);
  console.WriteText(" = ");
  console.WriteNumber(result.sum);
  console.WriteChar('+');

  const int verdict_colour = result.valid ? kLightGreen : kRed;
  console.SetForeground(verdict_colour);
  console.WriteChar(static_cast<std::uint8_t>(digits[11]));
  WriteIn(console, kWhite, " = ");
  console.WriteNumber(result.total);
  console.WriteText(" jest ");
  if (result.valid) {
    WriteIn(console, kLightGreen, "poprawna");
    return;
  }
  WriteIn(console, kRed, "niepoprawna(");
  WriteNumberIn(console, kLightGreen, result.correct_digit);
  WriteIn(console, kRed, ")");
}

}  // namespace trevo
