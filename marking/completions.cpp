#include "marking/completions.h"

#include "checkdigit/number_kind.h"
#include "marking/consistency.h"

namespace trevo {

namespace {

constexpr std::size_t kCheckDigit = 11;

// The painted words as they read beside a freight number and beside a coach's.
struct SettledParts {
  explicit SettledParts(const PaintedParts& parts) : freight(parts), coach(parts) {
    SettleParts(freight, false);
    SettleParts(coach, true);
  }
  PaintedParts freight;
  PaintedParts coach;
};

bool Acceptable(const WagonDigits& digits, const SettledParts& parts, const ReferenceIndex& index) {
  if (!index.Known(digits)) return false;
  const bool coach = KindOf(digits) == NumberKind::kPassenger;
  return CheckAgainstDigits(coach ? parts.coach : parts.freight, digits, index).Agrees();
}

}  // namespace

char RightCheckDigit(const WagonDigits& digits) {
  WagonDigits probe = digits;
  probe[kCheckDigit] = '0';
  return static_cast<char>('0' + ComputeCheckDigit(probe).correct_digit);
}

std::vector<Completion> Complete(const WagonDigits& pattern, bool check_digit_given,
                                 const PaintedParts& parts, const ReferenceIndex& index) {
  // The check digit, unknown or not given, follows from the others: it is never tried.
  const bool check_digit_worked_out = !check_digit_given || pattern[kCheckDigit] == kUnknownDigit;
  std::vector<std::size_t> unknown;
  for (std::size_t at = 0; at < kCheckDigit; ++at)
    if (pattern[at] == kUnknownDigit) unknown.push_back(at);

  const SettledParts settled(parts);
  std::vector<Completion> found;
  WagonDigits digits = pattern;
  for (const std::size_t at : unknown) digits[at] = '0';
  for (;;) {
    if (check_digit_worked_out) digits[kCheckDigit] = RightCheckDigit(digits);
    if (ComputeCheckDigit(digits).valid && Acceptable(digits, settled, index)) {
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
