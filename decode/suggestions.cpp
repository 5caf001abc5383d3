/*
 * Searches the numbers one typing slip away, ranks them by what the decoder knows and puts a slip
 * into words. AllCandidates goes through the positions in order and keeps the variants with a
 * right check digit. SuggestFor then marks, partitions and cuts that list, in this order, so that
 * a fully known number found late is not lost to the limit.
 */
#include "decode/suggestions.h"

#include <algorithm>
#include <utility>

namespace trevo {

namespace {

constexpr int kDigits = 12;

bool Valid(const WagonDigits& digits) {
  return ComputeCheckDigit(digits).valid;
}

// One position holds one slip in a digit at most; a swap counts from its first position, after
// a change of that digit.
std::vector<Suggestion> AllCandidates(const WagonDigits& digits) {
  // At most 12 * 9 changed digits and 11 swaps are tried, 119 variants in all.
  std::vector<Suggestion> found;
  for (int position = 1; position <= kDigits; ++position) {
    const auto at = static_cast<std::size_t>(position - 1);
    for (char d = '0'; d <= '9'; ++d) {
      if (d == digits[at]) continue;
      WagonDigits changed = digits;
      changed[at] = d;
      if (Valid(changed))
        found.push_back({changed, Suggestion::Change::kDigit, position, digits[at], d});
    }
    // The last digit has no right neighbour, and this test keeps digits[at + 1] in range; swapping
    // equal digits would give the number itself.
    if (position == kDigits || digits[at] == digits[at + 1]) continue;
    WagonDigits swapped = digits;
    std::swap(swapped[at], swapped[at + 1]);
    if (Valid(swapped))
      found.push_back({swapped, Suggestion::Change::kSwap, position, digits[at], digits[at + 1]});
  }
  return found;
}

}  // namespace

Suggestions SuggestFor(const WagonDigits& digits, NumberDecoder& decoder) {
  std::vector<Suggestion> candidates = AllCandidates(digits);
  for (Suggestion& s : candidates) s.known = decoder.FullyKnown(s.digits);
  // Stable, so that position order survives within the known and within the rest.
  std::stable_partition(candidates.begin(), candidates.end(),
                        [](const Suggestion& s) { return s.known; });
  Suggestions result;
  const std::size_t shown = std::min(candidates.size(), kMostSuggestions);
  result.shown.assign(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(shown));
  // With 13 candidates and a limit of 10, more is 3; with 10 or fewer it is 0.
  result.more = candidates.size() - shown;
  return result;
}

std::string ChangeText(const Suggestion& suggestion) {
  const std::string position = std::to_string(suggestion.position);
  if (suggestion.change == Suggestion::Change::kSwap)
    return "zamiana cyfr " + position + " i " + std::to_string(suggestion.position + 1);
  return "cyfra " + position + ": " + suggestion.typed + " → " + suggestion.suggested;
}

}  // namespace trevo
