#include "marking/slips.h"

#include <algorithm>
#include <utility>

#include "checkdigit/number_kind.h"
#include "marking/consistency.h"

namespace trevo {

namespace {

constexpr int kDigits = 12;

bool Valid(const WagonDigits& digits) {
  return ComputeCheckDigit(digits).valid;
}

// One position holds one slip in a digit at most; a swap counts from its first position, after
// a change of that digit.
std::vector<Slip> AllSlips(const WagonDigits& digits) {
  std::vector<Slip> found;
  for (int position = 1; position <= kDigits; ++position) {
    const auto at = static_cast<std::size_t>(position - 1);
    for (char d = '0'; d <= '9'; ++d) {
      if (d == digits[at]) continue;
      WagonDigits changed = digits;
      changed[at] = d;
      if (Valid(changed)) found.push_back({changed, Slip::Change::kDigit, position, digits[at], d});
    }
    if (position == kDigits || digits[at] == digits[at + 1]) continue;
    WagonDigits swapped = digits;
    std::swap(swapped[at], swapped[at + 1]);
    if (Valid(swapped))
      found.push_back({swapped, Slip::Change::kSwap, position, digits[at], digits[at + 1]});
  }
  return found;
}

void Judge(Slip& slip, NumberKind typed_kind, const PaintedParts& parts,
           const ReferenceIndex& index) {
  const NumberKind kind = KindOf(slip.digits);
  slip.same_kind = kind == typed_kind;
  slip.known = index.Known(slip.digits);
  if (parts.Empty()) return;
  PaintedParts settled = parts;
  SettleParts(settled, kind == NumberKind::kPassenger);
  slip.consistent = CheckAgainstDigits(settled, slip.digits, index).Agrees();
}

}  // namespace

RankedSlips RankSlips(const WagonDigits& typed, const PaintedParts& parts,
                      const ReferenceIndex& index) {
  const NumberKind typed_kind = KindOf(typed);
  RankedSlips result;
  for (Slip& slip : AllSlips(typed)) {
    Judge(slip, typed_kind, parts, index);
    if (slip.change == Slip::Change::kDigit && slip.position == kDigits)
      result.check_digit_fix = slip;
    else
      result.ranked.push_back(slip);
  }
  std::vector<Slip>& ranked = result.ranked;
  const bool any_consistent =
      std::any_of(ranked.begin(), ranked.end(), [](const Slip& s) { return s.consistent; });
  if (any_consistent) {
    const auto inconsistent = std::stable_partition(ranked.begin(), ranked.end(),
                                                    [](const Slip& s) { return s.consistent; });
    result.left_out.assign(inconsistent, ranked.end());
    ranked.erase(inconsistent, ranked.end());
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const Slip& a, const Slip& b) {
    if (a.consistent != b.consistent) return a.consistent;
    if (a.same_kind != b.same_kind) return a.same_kind;
    return a.known && !b.known;
  });
  return result;
}

std::string ChangeText(const Slip& slip) {
  const std::string position = std::to_string(slip.position);
  if (slip.change == Slip::Change::kSwap)
    return "zamiana cyfr " + position + " i " + std::to_string(slip.position + 1);
  return "cyfra " + position + ": " + slip.typed + " → " + slip.suggested;
}

}  // namespace trevo
