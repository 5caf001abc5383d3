#include "marking/slips.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "checkdigit/number_kind.h"
#include "marking/consistency.h"

namespace trevo {

namespace {

constexpr int kDigits = 12;

int Value(char digit) {
  return digit - '0';
}

// What the check digit's test sees of the number: the sum of the eleven terms and the check
// digit; the number is right when their total ends in 0.
int TotalOf(const WagonDigits& digits) {
  return ComputeCheckDigit(digits).total;
}

// What `digit` at `position` (1 to 12) adds to the total.
int TermOf(int position, char digit) {
  return position == kDigits ? Value(digit) : CheckDigitTerm(position, Value(digit));
}

// The digit at `position` that makes the total end in 0 in place of the typed one, whose term
// `total` holds: one for each position, since each term has exactly one digit.
char RightDigitAt(int position, char typed, int total) {
  const int term = (10 - (total - TermOf(position, typed)) % 10) % 10;
  return static_cast<char>('0' + (position == kDigits ? term : DigitOfTerm(position, term)));
}

// One position holds one slip in a digit at most; a swap counts from its first position, after
// a change of that digit.
std::vector<Slip> AllSlips(const WagonDigits& digits) {
  std::vector<Slip> found;
  const int total = TotalOf(digits);
  for (int position = 1; position <= kDigits; ++position) {
    const auto at = static_cast<std::size_t>(position - 1);
    const char typed = digits[at];
    if (const char right = RightDigitAt(position, typed, total); right != typed) {
      WagonDigits changed = digits;
      changed[at] = right;
      found.push_back({changed, Slip::Change::kDigit, position, typed, right});
    }
    if (position == kDigits || typed == digits[at + 1]) continue;
    const char next = digits[at + 1];
    const int swapped_total = total - TermOf(position, typed) - TermOf(position + 1, next) +
                              TermOf(position, next) + TermOf(position + 1, typed);
    if (swapped_total % 10 != 0) continue;
    WagonDigits swapped = digits;
    std::swap(swapped[at], swapped[at + 1]);
    found.push_back({swapped, Slip::Change::kSwap, position, typed, next});
  }
  return found;
}

void Judge(Slip& slip, NumberKind typed_kind, const DigitAgreement* agreement,
           const ReferenceIndex& index) {
  slip.same_kind = KindOf(slip.digits) == typed_kind;
  slip.known = index.Known(slip.digits);
  if (agreement != nullptr) slip.consistent = agreement->Agrees(slip.digits, index);
}

// How much an agreeing check counts: the letters of digits 5-8 most, the axle reading least.
int CheckWeight(DigitCheck::Subject subject) {
  using Subject = DigitCheck::Subject;
  constexpr std::pair<Subject, int> kWeights[] = {
      {Subject::kLetters, 4}, {Subject::kKind, 2}, {Subject::kKeeperCountry, 2},
      {Subject::kAxles, 1},   {Subject::kMark, 1}, {Subject::kKeeper, 1},
  };
  for (const auto& [checked, weight] : kWeights)
    if (checked == subject) return weight;
  return 0;
}

// How much of what was painted `digits` agree with, by the weights of the checks that agree.
int AgreementOf(const WagonDigits& digits, const PaintedParts& painted,
                const ReferenceIndex& index) {
  PaintedParts parts = painted;
  SettleParts(parts, KindOf(digits) == NumberKind::kPassenger);
  int weight = 0;
  for (const DigitCheck& check : CheckAgainstDigits(parts, digits, index).checks)
    if (check.agrees) weight += CheckWeight(check.subject);
  return weight;
}

}  // namespace

bool DigitsFit(const WagonDigits& digits, const ReferenceIndex& index) {
  if (KindOf(digits) != NumberKind::kFreight) return true;
  if (!index.ExchangeFitsCategory(digits)) return false;
  const SeriesLine* line = index.SeriesOf(digits);
  return line == nullptr || line->whole_category ||
         MarkingMeansBogies(line->marking) == DigitMeansBogies(digits);
}

RankedSlips RankSlips(const WagonDigits& typed, const PaintedParts& parts,
                      const ReferenceIndex& index) {
  const NumberKind typed_kind = KindOf(typed);
  const std::optional<DigitAgreement> agreement =
      parts.Empty() ? std::nullopt : std::optional<DigitAgreement>(parts);
  RankedSlips result;
  for (Slip& slip : AllSlips(typed)) {
    Judge(slip, typed_kind, agreement ? &*agreement : nullptr, index);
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
  } else if (agreement) {
    for (Slip& slip : ranked) slip.agreement = AgreementOf(slip.digits, parts, index);
  }
  for (Slip& slip : ranked) slip.fits = DigitsFit(slip.digits, index);
  result.typed_kind_counts = DigitsFit(typed, index);
  const bool kind_counts = result.typed_kind_counts;
  std::stable_sort(ranked.begin(), ranked.end(), [kind_counts](const Slip& a, const Slip& b) {
    if (a.consistent != b.consistent) return a.consistent;
    if (a.agreement != b.agreement) return a.agreement > b.agreement;
    if (kind_counts && a.same_kind != b.same_kind) return a.same_kind;
    if (a.known != b.known) return a.known;
    if (a.fits != b.fits) return a.fits;
    return a.change == Slip::Change::kSwap && b.change == Slip::Change::kDigit;
  });
  return result;
}

std::string ChangeText(const Slip& slip) {
  std::string text;
  AppendChangeText(text, slip);
  return text;
}

void AppendChangeText(std::string& out, const Slip& slip) {
  if (slip.change == Slip::Change::kSwap) {
    out += "zamiana cyfr ";
    out += std::to_string(slip.position);
    out += " i ";
    out += std::to_string(slip.position + 1);
    return;
  }
  out += "cyfra ";
  out += std::to_string(slip.position);
  out += ": ";
  out += slip.typed;
  out += " → ";
  out += slip.suggested;
}

}  // namespace trevo
