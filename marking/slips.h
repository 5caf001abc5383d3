#pragma once
// What a number with a wrong check digit most likely was: every number one typing slip away
// (one digit changed, or two different neighbouring digits swapped) whose check digit is right,
// ranked by what is known of the wagon.
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "marking/painted_word.h"
#include "marking/reference_index.h"

namespace trevo {

struct Slip {
  WagonDigits digits{};
  // One digit (position from 1, the digit typed and the one suggested) or a swap of the digits
  // at `position` and `position + 1`.
  enum class Change { kDigit, kSwap } change = Change::kDigit;
  int position = 0;
  char typed = 0;
  char suggested = 0;
  bool consistent = true;  // agrees with the letters, keeper and marks painted
  bool same_kind = true;   // the kind of the number typed: a slip does not make a coach
  bool known = false;      // every group known to the reference data
  // A freight number's digits 1-2 may stand before its digits 5-8 (swm_t.txt's notes, and the
  // axles or bogies that digit 1 and the code's letters give alike); any other number fits.
  bool fits = true;
  // When no slip agrees with all that was painted: how much of it this one agrees with, each
  // check by its weight (digits 5-8 above the axle reading); 0 otherwise.
  int agreement = 0;
};

struct RankedSlips {
  // The check digit alone set right: the typed number, if the rest was read right.
  Slip check_digit_fix;
  // The other slips, likeliest first: consistent with what was painted (the inconsistent ones
  // left out while any consistent one remains; with none, by how much of it they agree with),
  // then of the kind typed (when the typed number's digits 1-2 fit its digits 5-8, else its
  // kind is as doubtful as the rest), then known to the data, then a swap of neighbours before a
  // changed digit (about a tenth of keying errors are such swaps, of some eleven possible, and
  // most of the rest one of some hundred changed digits), and by the place of the slip.
  std::vector<Slip> ranked;
  // Whether the kind of the number typed ranked the slips: its digits 1-2 fit its digits 5-8.
  bool typed_kind_counts = true;
  // The slips that disagree with what was painted, left out of `ranked` because some agree.
  std::vector<Slip> left_out;
};

// Whether a freight number's digits 1-2 may stand before its digits 5-8; the kind of the number
// typed speaks for the slips of that kind only when they may: "05" before an R wagon's code
// says as little as any digit. Any other number fits.
bool DigitsFit(const WagonDigits& digits, const ReferenceIndex& index);

// `parts` as painted, not yet settled for a kind.
RankedSlips RankSlips(const WagonDigits& typed, const PaintedParts& parts,
                      const ReferenceIndex& index);

// "cyfra 7: 3 → 8", "zamiana cyfr 7 i 8".
std::string ChangeText(const Slip& slip);
void AppendChangeText(std::string& out, const Slip& slip);

}  // namespace trevo
