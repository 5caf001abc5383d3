#pragma once
// Numbers found from what can be read: every completion of the digits that cannot be read ("?")
// that has a right check digit, whose groups the data knows, and that agrees with the letters,
// the keeper and the marks painted beside it.
#include <cstddef>
#include <vector>

#include "checkdigit/check_digit.h"
#include "marking/painted_word.h"
#include "marking/reference_index.h"

namespace trevo {

inline constexpr int kMostUnknownDigits = 4;
inline constexpr char kUnknownDigit = '?';

struct Completion {
  WagonDigits digits{};
  const SeriesLine* series = nullptr;  // a freight wagon's series line
};

// `pattern` holds '?' for each digit that cannot be read, at most kMostUnknownDigits; with
// `check_digit_given` false its twelfth digit is worked out for each completion. `parts` as
// painted, before they are settled for a kind. In order of the number.
std::vector<Completion> Complete(const WagonDigits& pattern, bool check_digit_given,
                                 const PaintedParts& parts, const ReferenceIndex& index);

// The check digit that makes the first eleven digits right.
char RightCheckDigit(const WagonDigits& digits);

}  // namespace trevo
