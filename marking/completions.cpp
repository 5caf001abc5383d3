#include "marking/completions.h"

#include "checkdigit/number_kind.h"
#include "marking/coach_letters.h"
#include "marking/consistency.h"

namespace trevo {

namespace {

constexpr std::size_t kCheckDigit = 11;

int Value(char digit) {
  return digit - '0';
}

// The sum of the eleven terms, without the one at `skipped` (from 0) when it is below eleven.
int SumWithout(const WagonDigits& digits, std::size_t skipped) {
  int sum = 0;
  for (std::size_t at = 0; at < kCheckDigit; ++at)
    if (at != skipped) sum += CheckDigitTerm(static_cast<int>(at) + 1, Value(digits[at]));
  return sum;
}

}  // namespace

char RightCheckDigit(const WagonDigits& digits) {
  return static_cast<char>('0' + (10 - SumWithout(digits, kCheckDigit) % 10) % 10);
}

std::vector<Completion> Complete(const WagonDigits& pattern, bool check_digit_given,
                                 const PaintedParts& parts, const ReferenceIndex& index) {
  // The check digit, unknown or not given, follows from the others: it is never tried.
  const bool check_digit_worked_out = !check_digit_given || pattern[kCheckDigit] == kUnknownDigit;
  std::vector<std::size_t> unknown;
  for (std::size_t at = 0; at < kCheckDigit; ++at)
    if (pattern[at] == kUnknownDigit) unknown.push_back(at);
  // With the check digit given, the last unknown digit follows from the sum: of its ten digits
  // exactly one makes the total end in 0, so it is worked out rather than tried.
  const bool last_worked_out = !check_digit_worked_out && !unknown.empty();
  const std::size_t solved = last_worked_out ? unknown.back() : kCheckDigit;
  if (last_worked_out) unknown.pop_back();

  const DigitAgreement agreement(parts);
  // A reserved coach code agrees with any letters for want of a class to check them against;
  // it confirms none, so letters painted leave it out of what they are searched by.
  const auto confirms_letters = [&](const WagonDigits& number) {
    return !parts.letters || KindOf(number) != NumberKind::kPassenger ||
           !IsReservedCoachCode(index.CoachType(number));
  };
  std::vector<Completion> found;
  WagonDigits digits = pattern;
  for (const std::size_t at : unknown) digits[at] = '0';
  for (;;) {
    if (check_digit_worked_out) {
      digits[kCheckDigit] = RightCheckDigit(digits);
    } else if (last_worked_out) {
      const int position = static_cast<int>(solved) + 1;
      const int term = (20 - (SumWithout(digits, solved) + Value(digits[kCheckDigit])) % 10) % 10;
      digits[solved] = static_cast<char>('0' + DigitOfTerm(position, term));
    }
    if ((check_digit_worked_out || last_worked_out || ComputeCheckDigit(digits).valid) &&
        index.Known(digits) && agreement.Agrees(digits, index) && confirms_letters(digits)) {
      const bool freight = KindOf(digits) == NumberKind::kFreight;
      found.push_back({digits, freight ? index.SeriesOf(digits) : nullptr});
    }
    // The next combination, the last unknown digit counting fastest.
    std::size_t k = unknown.size();
    while (k > 0 && digits[unknown[k - 1]] == '9') digits[unknown[--k]] = '0';
    if (k == 0) break;
    ++digits[unknown[k - 1]];
  }
  return found;
}

}  // namespace trevo
