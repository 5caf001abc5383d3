#include "marking/completions.h"

#include <algorithm>
#include <string>

#include "checkdigit/number_kind.h"
#include "marking/coach_letters.h"
#include "marking/consistency.h"
#include "marking/slips.h"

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

std::vector<Completion> CompleteDigitSlip(std::string_view given, bool missing, std::size_t first,
                                          std::size_t end, const PaintedParts& parts,
                                          const ReferenceIndex& index) {
  struct Candidate {
    Completion completion;
    bool fits = false;
    int ways = 0;
  };
  // Each pattern once: a "?" inserted beside a "?", or either of two "?" removed, is one.
  std::vector<WagonDigits> patterns;
  const std::size_t last = missing ? end : end - 1;
  for (std::size_t at = first; at <= last && at <= given.size(); ++at) {
    std::string made(given);
    if (missing)
      made.insert(at, 1, kUnknownDigit);
    else
      made.erase(at, 1);
    if (made.size() != static_cast<std::size_t>(kWagonDigitCount)) continue;
    WagonDigits pattern{};
    std::copy(made.begin(), made.end(), pattern.begin());
    if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end())
      patterns.push_back(pattern);
  }
  std::vector<Candidate> found;
  for (const WagonDigits& pattern : patterns) {
    for (const Completion& completion : Complete(pattern, true, parts, index))
      found.push_back({completion, DigitsFit(completion.digits, index), 1});
  }
  const auto by_number = [](const Candidate& a, const Candidate& b) {
    return a.completion.digits < b.completion.digits;
  };
  std::sort(found.begin(), found.end(), by_number);
  // The same number made from two places: once, counted twice.
  std::vector<Candidate> merged;
  for (const Candidate& candidate : found) {
    if (!merged.empty() && merged.back().completion.digits == candidate.completion.digits)
      ++merged.back().ways;
    else
      merged.push_back(candidate);
  }
  std::stable_sort(merged.begin(), merged.end(), [](const Candidate& a, const Candidate& b) {
    if (a.fits != b.fits) return a.fits;
    return a.ways > b.ways;
  });
  std::vector<Completion> ranked;
  ranked.reserve(merged.size());
  for (const Candidate& candidate : merged) ranked.push_back(candidate.completion);
  return ranked;
}

}  // namespace trevo
