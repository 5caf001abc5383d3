#pragma once
// Numbers found from what can be read: every completion of the digits that cannot be read ("?")
// that has a right check digit, whose groups the data knows, and that agrees with the letters,
// the keeper and the marks painted beside it.
#include <cstddef>
#include <string_view>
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

// A digit dropped or doubled in `given` (eleven or thirteen digits, '?' among them for a digit
// that cannot be read): the numbers one digit inserted before one of the digits `first` to
// `end` (a missing digit) or one of the digits `first` to `end - 1` removed (an extra one)
// would make, filtered as Complete filters. Likeliest first: those whose digits 1-2 may stand
// before their digits 5-8, then those that more of the insertions or removals make (a digit
// dropped from a pair, or a key pressed twice, makes the same number from either digit of the
// pair: the slip of a pair is a common one), then in order of the number.
std::vector<Completion> CompleteDigitSlip(std::string_view given, bool missing, std::size_t first,
                                          std::size_t end, const PaintedParts& parts,
                                          const ReferenceIndex& index);

// The check digit that makes the first eleven digits right.
char RightCheckDigit(const WagonDigits& digits);

}  // namespace trevo
