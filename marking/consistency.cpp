/*
 * Checks painted letters, keeper, marks and authorising states against a wagon number, along two
 * paths that have to reach the same verdict. CheckAgainstDigits takes parts already settled for
 * the number's kind and collects one DigitCheck per comparison, with Polish texts. DigitAgreement
 * settles its own copies of the parts once, one for freight and one for coaches, and then answers
 * yes or no for number after number. Both paths go through KindFits, LettersAgree, KeeperAgrees,
 * MarkAgrees and StatesAgree, so a rule changed there reaches both, while a rule added to one path
 * alone makes them differ.
 */
#include "marking/consistency.h"

#include <algorithm>
#include <utility>

#include "checkdigit/number_kind.h"
#include "marking/coach_letters.h"
#include "marking/letter_explanation.h"

namespace trevo {

namespace {

// Places count from 1 and both ends are included, as the texts name them: 5 and 8 take indexes 4
// to 7, four characters.
std::string Digits(const WagonDigits& digits, int first, int last) {
  return std::string(digits.begin() + first - 1, digits.begin() + last);
}

// "litery Zacns ≠ Eaos (cyfry 5-8 5300)": the digits by their places and their values.
std::string Brief(std::string_view painted, std::string_view digits_say, const WagonDigits& digits,
                  int first, int last) {
  std::string brief(painted);
  brief += " ≠ ";
  brief += digits_say;
  // The bracket opened here is closed after the digits below. One place takes the singular: a
  // first digit of 8 gives " (cyfra 1 8)", while places 3 and 4 give "cyfry 3-4".
  brief += first == last ? " (cyfra " + std::to_string(first)
                         : " (cyfry " + std::to_string(first) + "-" + std::to_string(last);
  brief += " " + Digits(digits, first, last) + ")";
  return brief;
}

std::string_view KindWords(NumberKind kind) {
  switch (kind) {
    case NumberKind::kFreight: return "wagon towarowy";
    case NumberKind::kPassenger: return "wagon pasażerski";
    case NumberKind::kTractive: return "pojazd trakcyjny";
    case NumberKind::kSpecial: return "pojazd specjalny";
  }
  // The switch has no default, so a compiler can warn when a kind is added to the enum without
  // words here.
  return "";
}

// A mark's rule is told by the kind and, for a wagon, its first digit.
std::string KindWithFirstDigit(NumberKind kind, const WagonDigits& digits) {
  std::string words(KindWords(kind));
  // Among freight wagons the mark rules turn on digit 1 (0 to 3, or 4 and 8), so the words need it
  // to show why a freight number can still disagree.
  if (kind == NumberKind::kFreight) words += std::string(" o cyfrze 1 równej ") + digits[0];
  return words;
}

// Expects two digit characters: "53" becomes 5 * 10 + 3. A code that no country has gives an empty
// view, which KeeperCheck tests before it words the disagreement.
std::string_view CountryName(std::string_view digits34) {
  const int number = (digits34[0] - '0') * 10 + (digits34[1] - '0');
  for (const Country& country : kCountries)
    if (country.number == number) return country.name;
  return {};
}

// Letters that read either way fit both kinds; letters of one form fit only a number of that same
// kind.
bool KindFits(const LetterMarking& letters, bool coach_number) {
  return letters.form == LetterMarking::Form::kEither ||
         (letters.form == LetterMarking::Form::kCoach) == coach_number;
}

DigitCheck KindCheck(const LetterMarking& letters, const WagonDigits& digits, bool coach_number) {
  const bool fits = KindFits(letters, coach_number);
  // Text and brief start empty. The agreeing branch fills only the text, which keeps the rule that
  // an agreeing check has no brief.
  DigitCheck check{DigitCheck::Subject::kKind, fits, "1-2", "", ""};
  const std::string written = WrittenLetters(letters);
  if (fits) {
    check.text =
        "litery " + written + (coach_number ? " wagonu pasażerskiego" : " wagonu towarowego");
  } else if (coach_number) {
    check.text = "litery " + written + " to oznaczenie wagonu towarowego, a cyfry 1-2 " +
                 Digits(digits, 1, 2) + " to wagon pasażerski";
    check.brief =
        Brief("litery " + written + " (wagon towarowy)", "wagon pasażerski", digits, 1, 2);
  } else {
    check.text = "litery " + written + " to oznaczenie wagonu pasażerskiego, a cyfry 1-2 " +
                 Digits(digits, 1, 2) + " to wagon towarowy";
    check.brief =
        Brief("litery " + written + " (wagon pasażerski)", "wagon towarowy", digits, 1, 2);
  }
  return check;
}

// Digits 1-2 of 90 to 99 are a tractive unit or a special vehicle: the letter tables are those
// of wagons and coaches, and a special vehicle's own letters (EN 14033-1) were never theirs.
DigitCheck VehicleKindCheck(const LetterMarking& letters, const WagonDigits& digits,
                            NumberKind kind) {
  // The form only picks the words: the check disagrees whatever it is, and letters of either form
  // are called plain "wagon".
  const bool coach = letters.form == LetterMarking::Form::kCoach;
  const bool freight = letters.form == LetterMarking::Form::kFreight;
  const char* marking_of = coach     ? "wagonu pasażerskiego"
                           : freight ? "wagonu towarowego"
                                     : "wagonu";
  const char* vehicle = kind == NumberKind::kSpecial ? " z cyfrą 5 równą 9 to pojazd specjalny"
                                                     : " to pojazd trakcyjny";
  const std::string written = "litery " + WrittenLetters(letters);
  return {
      DigitCheck::Subject::kKind, false, "1-2",
      written + " to oznaczenie " + marking_of + ", a cyfry 1-2 " + Digits(digits, 1, 2) + vehicle,
      Brief(written + (coach     ? " (wagon pasażerski)"
                       : freight ? " (wagon towarowy)"
                                 : " (wagon)"),
            KindWords(kind), digits, 1, 2)};
}

// The series line of digits 5-8 when the table holds one of its own, else null: the code then
// still names its category.
const SeriesLine* OwnSeriesLine(const WagonDigits& digits, const ReferenceIndex& index) {
  const SeriesLine* line = index.SeriesOf(digits);
  // A line standing for a whole category becomes null here, so one null test tells callers whether
  // the groups can be compared or just the category.
  return line != nullptr && !line->whole_category ? line : nullptr;
}

// Letters of a category that once had the code (rodz_t.txt's note) are checked by their
// category alone: the code's series lines are those of the category it has now.
bool OfFormerCategory(std::string_view marking, const WagonDigits& digits,
                      const ReferenceIndex& index) {
  // Both tests count: the painted category must differ from the present one and be recorded as a
  // former one. Without the first, letters of the present category could skip the comparison with
  // the series line. The marking must not be empty, as its first letter is read.
  return marking[0] != CategoryOfDigits(digits[4], digits[5]) &&
         index.FormerCategory(digits, marking[0]);
}

// `key` is the LetterGroupsKey of `marking`, passed in so that DigitAgreement can compute it once
// for many numbers. The former category has to be tried first: the series line belongs to the
// present category and would reject such letters.
bool LettersAgree(std::string_view marking, std::string_view key, const WagonDigits& digits,
                  const ReferenceIndex& index) {
  if (OfFormerCategory(marking, digits, index)) return true;
  // An own series line decides alone, so the right category with other groups still disagrees. An
  // empty key never agrees, even if the line's key were empty too.
  if (const SeriesLine* line = OwnSeriesLine(digits, index))
    return !key.empty() && line->letter_key == key;
  return CategoryOfDigits(digits[4], digits[5]) == marking[0];
}

DigitCheck LettersCheck(const LetterMarking& letters, const WagonDigits& digits,
                        const ReferenceIndex& index) {
  const std::string& marking = letters.international;
  // The verdict is taken from LettersAgree; the branches below only choose its wording. They
  // follow the same order as the tests there, so a change of order in one has to be made in the
  // other.
  const bool same = LettersAgree(marking, LetterGroupsKey(marking), digits, index);
  const std::string code = Digits(digits, 5, 8);
  // The places are 5-6 rather than 5-8 because only the category was compared, and the text says
  // that the letters were not checked.
  if (OfFormerCategory(marking, digits, index))
    return {DigitCheck::Subject::kLetters, true, "5-6",
            "kategoria " + std::string(1, marking[0]) + " (" +
                std::string(index.FormerCategories(digits)) + "; liter nie sprawdzono)",
            ""};
  if (const SeriesLine* line = OwnSeriesLine(digits, index)) {
    if (same) return {DigitCheck::Subject::kLetters, true, "5-8", "litery " + marking, ""};
    return {DigitCheck::Subject::kLetters, false, "5-8",
            "litery " + marking + ", a cyfry 5-8 " + code + " to " + line->marking,
            Brief("litery " + marking, line->marking, digits, 5, 8)};
  }
  // From here the code has no series line of its own, so the category letter is the whole
  // comparison, and even an agreement tells the reader that the other letters were not checked.
  const char category = CategoryOfDigits(digits[4], digits[5]);
  if (same)
    return {DigitCheck::Subject::kLetters, true, "5-6",
            "kategoria " + std::string(1, category) + " (kodu " + code +
                " nie ma w tabeli, liter nie sprawdzono)",
            ""};
  const std::string painted = "litery " + marking + " (kategoria " + marking[0] + ")";
  const std::string digits_say = "kategoria " + std::string(1, category);
  return {DigitCheck::Subject::kLetters, false, "5-6",
          painted + ", a cyfry 5-6 " + Digits(digits, 5, 6) + " to " + digits_say,
          Brief(painted, digits_say, digits, 5, 6)};
}

// A coach's class and kind are digits 5-6, as the coach screen names them from typ.txt.
DigitCheck CoachLettersCheck(const LetterMarking& letters, const WagonDigits& digits,
                             const ReferenceIndex& index) {
  const std::string& marking = letters.international;
  const std::string_view type = index.CoachType(digits);
  const std::string code = Digits(digits, 5, 6);
  // A reserved code has no class to compare with. It counts as agreeing, but with its own text, so
  // this test has to come before the letters are compared.
  if (IsReservedCoachCode(type))
    return {DigitCheck::Subject::kLetters, true, "5-6",
            "kod " + code + " zarezerwowany w tabeli, liter " + marking + " nie sprawdzono", ""};
  const CoachLetters read = ReadCoachLetters(marking);
  if (CoachLettersFit(read, type))
    return {DigitCheck::Subject::kLetters, true, "5-6", "litery " + marking, ""};
  // The places can come back empty; the brackets are then left out of both the text and the brief.
  const std::string places = CoachLettersPlaces(read);
  const std::string painted = "litery " + marking + (places.empty() ? "" : " (" + places + ")");
  return {DigitCheck::Subject::kLetters, false, "5-6",
          painted + ", a cyfry 5-6 " + code + " to " + std::string(type),
          Brief(painted, type, digits, 5, 6)};
}

// Letters and digit 1 are each reduced to bogies or axles and the two answers compared. A marking
// of category S means bogies, so it agrees with a first digit of 3 and disagrees with 4.
DigitCheck AxlesCheck(const LetterMarking& letters, const WagonDigits& digits) {
  const bool bogies = MarkingMeansBogies(letters.international);
  const bool digit_bogies = DigitMeansBogies(digits);
  const char* letters_say = bogies ? "wagon na wózkach" : "wagon na osiach";
  if (bogies == digit_bogies)
    return {DigitCheck::Subject::kAxles, true, "1", std::string("osie: ") + letters_say, ""};
  const std::string painted = "litery " + letters.international + " (" + letters_say + ")";
  const char* digit_says = digit_bogies ? "wagon na wózkach" : "wagon na osiach";
  return {DigitCheck::Subject::kAxles, false, "1",
          painted + ", a cyfra 1 (" + digits[0] + ") to " + digit_says,
          Brief(painted, digit_says, digits, 1, 1)};
}

// The two characters as one number, so that it compares with the country and company tables: '8'
// and '0' give 80.
int CodeOf34(const WagonDigits& digits) {
  return (digits[2] - '0') * 10 + (digits[3] - '0');
}

// Until they changed over, these companies could go on using their old codes.
const FormerCompanyCode* FormerCode(const KeeperMarking& keeper, const WagonDigits& digits) {
  // The number alone is not enough: the company must also belong to the keeper's country, or an
  // old code would be accepted for keepers from elsewhere. The keeper's country must not be null.
  for (const FormerCompanyCode& former : kFormerCompanyCodes)
    if (former.number == CodeOf34(digits) && former.country == keeper.country->code) return &former;
  return nullptr;
}

bool KeeperAgrees(const KeeperMarking& keeper, const WagonDigits& digits) {
  return keeper.country->number == CodeOf34(digits) || FormerCode(keeper, digits) != nullptr;
}

DigitCheck KeeperCheck(const KeeperMarking& keeper, const WagonDigits& digits) {
  const std::string code = Digits(digits, 3, 4);
  const Country& country = *keeper.country;
  // Only the country is told by the digits, not that the keeper exists.
  std::string text = "kraj dysponenta " + keeper.written;
  // A former code also makes KeeperAgrees true, so this note ends up only in the agreeing text
  // returned just below.
  if (const FormerCompanyCode* former = FormerCode(keeper, digits))
    text += " (dawny kod " + std::string(former->company) + ": " + code + ")";
  if (KeeperAgrees(keeper, digits))
    return {DigitCheck::Subject::kKeeperCountry, true, "3-4", std::move(text), ""};
  text += " (" + std::string(country.name);
  text += country.number == 0 ? ", kraj bez kodu cyfrowego)"
                              : ", kod " + std::to_string(country.number) + ")";
  const std::string_view name = CountryName(code);
  // The brief is made while the text still ends with the keeper's side; the digits' side is added
  // to the text afterwards. In the other order the brief would name the digits twice.
  std::string brief = Brief(text, name.empty() ? "inny kraj" : name, digits, 3, 4);
  text += ", a cyfry 3-4 " + code;
  if (!name.empty()) text += " to " + std::string(name);
  return {DigitCheck::Subject::kKeeperCountry, false, "3-4", std::move(text), std::move(brief)};
}

bool MarkAgrees(const InteroperabilityMark& mark, const WagonDigits& digits, NumberKind kind) {
  // A coach mark looks at the kind alone. Any other tie needs a freight number with digit 1 from 0
  // to 3, so a freight number starting with 4 disagrees.
  if (mark.tie == MarkTie::kCoach) return kind == NumberKind::kPassenger;
  return kind == NumberKind::kFreight && digits[0] >= '0' && digits[0] <= '3';
}

DigitCheck MarkCheck(const InteroperabilityMark& mark, const WagonDigits& digits, NumberKind kind) {
  const std::string mark_name(mark.mark);
  const bool agrees = MarkAgrees(mark, digits, kind);
  const bool coach = mark.tie == MarkTie::kCoach;
  const std::string rule = coach ? " stoi na wagonach pasażerskich"
                                 : " stoi na wagonach towarowych o cyfrze 1 od 0 do 3";
  if (agrees) return {DigitCheck::Subject::kMark, true, "1-2", "znak " + mark_name, ""};
  return {DigitCheck::Subject::kMark, false, "1-2",
          "znak " + mark_name + rule + ", a cyfry 1-2 to " + Digits(digits, 1, 2),
          Brief("znak " + mark_name +
                    (coach ? " (wagon pasażerski)" : " (wagon towarowy o cyfrze 1 od 0 do 3)"),
                KindWithFirstDigit(kind, digits), digits, 1, 2)};
}

// The counterpart of the mark rule: a list of states needs a freight number starting with 4 or 8,
// so it cannot agree beside a mark that needs 0 to 3.
bool StatesAgree(const WagonDigits& digits, NumberKind kind) {
  return kind == NumberKind::kFreight && (digits[0] == '4' || digits[0] == '8');
}

DigitCheck StatesCheck(const std::vector<const Country*>& states, const WagonDigits& digits,
                       NumberKind kind) {
  std::string letters;
  for (const Country* state : states) {
    if (!letters.empty()) letters += ", ";
    letters += state->code;
  }
  const bool agrees = StatesAgree(digits, kind);
  if (agrees)
    return {DigitCheck::Subject::kMark, true, "1-2", "dopuszczenie tylko w: " + letters, ""};
  // Reported under kMark like the marks themselves, so only the text tells the two apart.
  return {DigitCheck::Subject::kMark, false, "1-2",
          "dopuszczenie tylko w: " + letters +
              " stoi na wagonach towarowych o cyfrze 1 równej 4 lub 8, a cyfry 1-2 to " +
              Digits(digits, 1, 2),
          Brief("dopuszczenie tylko w: " + letters + " (wagon towarowy o cyfrze 1 równej 4 lub 8)",
                KindWithFirstDigit(kind, digits), digits, 1, 2)};
}

}  // namespace

// The marking must start with its category letter; an empty one may not be passed. R and S are
// settled as bogies and K, L and O as axles before any index letter is looked at.
bool MarkingMeansBogies(std::string_view marking) {
  const char category = marking[0];
  if (category == 'R' || category == 'S') return true;
  if (category == 'K' || category == 'L' || category == 'O') return false;
  // Elsewhere the reference wagon runs on axles (two, or in F, U and Z two or three); "a" gives
  // four, "aa" six or more, and an articulated or multiple wagon with "a" runs on bogies.
  const std::vector<std::string> groups = IndexLetterGroups(marking.substr(1));
  return std::any_of(groups.begin(), groups.end(),
                     [](const std::string& group) { return group == "a" || group == "aa"; });
}

// Any other first digit counts as axles. The answer has a meaning for freight numbers only, and
// both callers here ask after ruling out coaches and vehicles.
bool DigitMeansBogies(const WagonDigits& digits) {
  return digits[0] == '1' || digits[0] == '3' || digits[0] == '8';
}

// An empty marking is the same as nothing, not even another empty one; otherwise two wagons
// without letters would seem to match.
bool SameLetters(std::string_view a, std::string_view b) {
  return !a.empty() && !b.empty() && LetterGroupsKey(a) == LetterGroupsKey(b);
}

std::string_view SubjectName(DigitCheck::Subject subject) {
  switch (subject) {
    case DigitCheck::Subject::kKind: return "kind";
    case DigitCheck::Subject::kLetters: return "letters";
    case DigitCheck::Subject::kAxles: return "axles";
    case DigitCheck::Subject::kKeeperCountry: return "keeper_country";
    case DigitCheck::Subject::kKeeper: return "keeper";
    case DigitCheck::Subject::kMark: return "mark";
  }
  return "";
}

// The order of the list is kind, letters, axles, keeper, marks, states. With nothing painted the
// list is empty, and Agrees() on an empty list is true.
Consistency CheckAgainstDigits(const PaintedParts& parts, const WagonDigits& digits,
                               const ReferenceIndex& index) {
  Consistency result;
  const NumberKind kind = KindOf(digits);
  // On a vehicle number the letters yield this one disagreement and no further letter check, as
  // digits 5-8 are not read as a wagon series there.
  if (parts.letters && IsVehicle(kind))
    result.checks.push_back(VehicleKindCheck(*parts.letters, digits, kind));
  if (parts.letters && !IsVehicle(kind)) {
    const bool coach_number = kind == NumberKind::kPassenger;
    result.checks.push_back(KindCheck(*parts.letters, digits, coach_number));
    // Has to be read before anything else is pushed, while the last check is still the kind.
    // Letters of the wrong kind stop here, so one mistake is not reported again as wrong series or
    // axles.
    const bool kind_agrees = result.checks.back().agrees;
    if (kind_agrees && !coach_number) {
      result.checks.push_back(LettersCheck(*parts.letters, digits, index));
      result.checks.push_back(AxlesCheck(*parts.letters, digits));
    }
    // An empty type leaves nothing to compare with, so no letters check is added and the kind
    // check stands alone.
    if (kind_agrees && coach_number && !index.CoachType(digits).empty())
      result.checks.push_back(CoachLettersCheck(*parts.letters, digits, index));
  }
  // The keeper, marks and states are checked whatever came of the letters, so several
  // disagreements can be listed for one number.
  if (parts.keeper) result.checks.push_back(KeeperCheck(*parts.keeper, digits));
  for (const InteroperabilityMark* mark : parts.marks)
    result.checks.push_back(MarkCheck(*mark, digits, kind));
  if (!parts.authorising_states.empty())
    result.checks.push_back(StatesCheck(parts.authorising_states, digits, kind));
  return result;
}

DigitAgreement::Settled::Settled(PaintedParts painted, bool coach_number)
    : parts(std::move(painted)) {
  // Settling comes first because the key, the bogies and the coach letters must be taken from the
  // letters as settled for this kind, not as painted.
  SettleParts(parts, coach_number);
  if (!parts.letters) return;
  letter_key = LetterGroupsKey(parts.letters->international);
  bogies = MarkingMeansBogies(parts.letters->international);
  if (coach_number) coach_letters = ReadCoachLetters(parts.letters->international);
}

// Each Settled gets its own copy, so settling for one kind does not disturb the other or the
// caller's parts.
DigitAgreement::DigitAgreement(const PaintedParts& parts)
    : freight_(parts, false), coach_(parts, true) {}

// CheckAgainstDigits(...).Agrees(), check by check, without a word of their texts.
bool DigitAgreement::Agrees(const WagonDigits& digits, const ReferenceIndex& index) const {
  const NumberKind kind = KindOf(digits);
  const bool coach_number = kind == NumberKind::kPassenger;
  // Vehicles share the freight copy. With letters they are refused below; without letters the
  // keeper, marks and states of that copy are still checked.
  const Settled& settled = coach_number ? coach_ : freight_;
  const PaintedParts& parts = settled.parts;
  if (parts.letters) {
    const LetterMarking& letters = *parts.letters;
    if (IsVehicle(kind) || !KindFits(letters, coach_number)) return false;
    // The kept key and bogies stand in for the work LettersCheck and AxlesCheck do for each
    // number; both must hold, as both checks would be in the list.
    if (!coach_number && (!LettersAgree(letters.international, settled.letter_key, digits, index) ||
                          settled.bogies != DigitMeansBogies(digits)))
      return false;
    // Reserved and empty types have no branch here: what CoachLettersFit answers for them has to
    // match what CheckAgainstDigits makes of them.
    if (coach_number && !CoachLettersFit(settled.coach_letters, index.CoachType(digits)))
      return false;
  }
  if (parts.keeper && !KeeperAgrees(*parts.keeper, digits)) return false;
  for (const InteroperabilityMark* mark : parts.marks)
    if (!MarkAgrees(*mark, digits, kind)) return false;
  return parts.authorising_states.empty() || StatesAgree(digits, kind);
}

}  // namespace trevo
