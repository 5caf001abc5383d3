#pragma once
// What a number with a wrong check digit most likely was: every number one typing slip away
// (one digit changed, or two neighbouring digits swapped) whose check digit is right.
#include <cstddef>
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "decode/number_decoder.h"

namespace trevo {

inline constexpr std::size_t kMostSuggestions = 10;

struct Suggestion {
  WagonDigits digits{};
  // The slip: one digit (position from 1, the digit typed and the one suggested) or a swap of
  // the digits at `position` and `position + 1`.
  enum class Change { kDigit, kSwap } change = Change::kDigit;
  int position = 0;
  char typed = 0;
  char suggested = 0;
  bool known = false;  // every group known to the reference data
};

struct Suggestions {
  std::vector<Suggestion> shown;  // the fully known first, at most kMostSuggestions
  std::size_t more = 0;           // how many were left out
};

// In order of the place of the slip within each rank.
Suggestions SuggestFor(const WagonDigits& digits, NumberDecoder& decoder);

// "cyfra 7: 3 → 8", "zamiana cyfr 7 i 8".
std::string ChangeText(const Suggestion& suggestion);

}  // namespace trevo
