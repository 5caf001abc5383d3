#include "marking/consistency.h"

#include <algorithm>

#include "marking/letter_explanation.h"
#include "marking/number_kind.h"

namespace trevo {

namespace {

std::string Digits(const WagonDigits& digits, int first, int last) {
  return std::string(digits.begin() + first - 1, digits.begin() + last);
}

std::string WrittenLetters(const LetterMarking& letters) {
  return letters.national.empty() ? letters.international
                                  : letters.international + "-" + letters.national;
}

std::string_view CountryName(std::string_view digits34) {
  const int number = (digits34[0] - '0') * 10 + (digits34[1] - '0');
  for (const Country& country : kCountries)
    if (country.number == number) return country.name;
  return {};
}

DigitCheck KindCheck(const LetterMarking& letters, const WagonDigits& digits, bool coach_number) {
  const bool fits = letters.form == LetterMarking::Form::kEither ||
                    (letters.form == LetterMarking::Form::kCoach) == coach_number;
  DigitCheck check{DigitCheck::Subject::kKind, fits, "1-2", ""};
  const std::string written = WrittenLetters(letters);
  if (fits) {
    check.text =
        "litery " + written + (coach_number ? " wagonu pasażerskiego" : " wagonu towarowego");
  } else if (coach_number) {
    check.text = "litery " + written + " to oznaczenie wagonu towarowego, a cyfry 1-2 " +
                 Digits(digits, 1, 2) + " to wagon pasażerski";
  } else {
    check.text = "litery " + written + " to oznaczenie wagonu pasażerskiego, a cyfry 1-2 " +
                 Digits(digits, 1, 2) + " to wagon towarowy";
  }
  return check;
}

// Digits 1-2 of 90 to 99 are a tractive unit or a special vehicle: the letter tables are those
// of wagons and coaches, and a special vehicle's own letters (EN 14033-1) were never theirs.
DigitCheck VehicleKindCheck(const LetterMarking& letters, const WagonDigits& digits,
                            NumberKind kind) {
  const char* marking_of = letters.form == LetterMarking::Form::kCoach     ? "wagonu pasażerskiego"
                           : letters.form == LetterMarking::Form::kFreight ? "wagonu towarowego"
                                                                           : "wagonu";
  const char* vehicle = kind == NumberKind::kSpecial ? " z cyfrą 5 równą 9 to pojazd specjalny"
                                                     : " to pojazd trakcyjny";
  return {DigitCheck::Subject::kKind, false, "1-2",
          "litery " + WrittenLetters(letters) + " to oznaczenie " + marking_of + ", a cyfry 1-2 " +
              Digits(digits, 1, 2) + vehicle};
}

DigitCheck LettersCheck(const LetterMarking& letters, const WagonDigits& digits,
                        const ReferenceIndex& index) {
  const std::string& marking = letters.international;
  const SeriesLine* line = index.SeriesOf(digits);
  const std::string code = Digits(digits, 5, 8);
  if (line != nullptr && !line->whole_category) {
    const bool same = SameLetters(marking, line->marking);
    return {DigitCheck::Subject::kLetters, same, "5-8",
            same ? "litery " + marking
                 : "litery " + marking + ", a cyfry 5-8 " + code + " to " + line->marking};
  }
  // A code the table does not hold still names its category.
  const char category = CategoryOfDigits(digits[4], digits[5]);
  const bool same = category == marking[0];
  std::string text = same ? "kategoria " + std::string(1, category) + " (kodu " + code +
                                " nie ma w tabeli, liter nie sprawdzono)"
                          : "litery " + marking + " (kategoria " + marking[0] + "), a cyfry 5-6 " +
                                Digits(digits, 5, 6) + " to kategoria " + category;
  return {DigitCheck::Subject::kLetters, same, "5-6", std::move(text)};
}

DigitCheck AxlesCheck(const LetterMarking& letters, const WagonDigits& digits) {
  const bool bogies = MarkingMeansBogies(letters.international);
  const bool digit_bogies = digits[0] == '1' || digits[0] == '3' || digits[0] == '8';
  const char* letters_say = bogies ? "wagon na wózkach" : "wagon na osiach";
  if (bogies == digit_bogies)
    return {DigitCheck::Subject::kAxles, true, "1", std::string("osie: ") + letters_say};
  return {DigitCheck::Subject::kAxles, false, "1",
          "litery " + letters.international + " (" + letters_say + "), a cyfra 1 (" + digits[0] +
              ") to " + (digit_bogies ? "wagon na wózkach" : "wagon na osiach")};
}

DigitCheck KeeperCheck(const KeeperMarking& keeper, const WagonDigits& digits) {
  const std::string code = Digits(digits, 3, 4);
  const int number = (digits[2] - '0') * 10 + (digits[3] - '0');
  const Country& country = *keeper.country;
  bool agrees = country.number == number;
  std::string text = "dysponent " + keeper.written;
  // Until they changed over, these companies could go on using their old codes.
  for (const FormerCompanyCode& former : kFormerCompanyCodes)
    if (former.number == number && former.country == country.code) {
      agrees = true;
      text += " (dawny kod " + std::string(former.company) + ": " + code + ")";
    }
  if (agrees) return {DigitCheck::Subject::kKeeperCountry, true, "3-4", std::move(text)};
  text += " (" + std::string(country.name);
  text += country.number == 0 ? ", kraj bez kodu cyfrowego)"
                              : ", kod " + std::to_string(country.number) + ")";
  text += ", a cyfry 3-4 " + code;
  const std::string_view name = CountryName(code);
  if (!name.empty()) text += " to " + std::string(name);
  return {DigitCheck::Subject::kKeeperCountry, false, "3-4", std::move(text)};
}

DigitCheck MarkCheck(const InteroperabilityMark& mark, const WagonDigits& digits, NumberKind kind) {
  const std::string mark_name(mark.mark);
  bool agrees = false;
  std::string rule;
  if (mark.tie == MarkTie::kCoach) {
    agrees = kind == NumberKind::kPassenger;
    rule = " stoi na wagonach pasażerskich";
  } else {
    agrees = kind == NumberKind::kFreight && digits[0] >= '0' && digits[0] <= '3';
    rule = " stoi na wagonach towarowych o cyfrze 1 od 0 do 3";
  }
  if (agrees) return {DigitCheck::Subject::kMark, true, "1-2", "znak " + mark_name};
  return {DigitCheck::Subject::kMark, false, "1-2",
          "znak " + mark_name + rule + ", a cyfry 1-2 to " + Digits(digits, 1, 2)};
}

DigitCheck StatesCheck(const std::vector<const Country*>& states, const WagonDigits& digits,
                       NumberKind kind) {
  std::string letters;
  for (const Country* state : states) {
    if (!letters.empty()) letters += ", ";
    letters += state->code;
  }
  const bool agrees = kind == NumberKind::kFreight && (digits[0] == '4' || digits[0] == '8');
  if (agrees) return {DigitCheck::Subject::kMark, true, "1-2", "dopuszczenie tylko w: " + letters};
  return {DigitCheck::Subject::kMark, false, "1-2",
          "dopuszczenie tylko w: " + letters +
              " stoi na wagonach towarowych o cyfrze 1 równej 4 lub 8, a cyfry 1-2 to " +
              Digits(digits, 1, 2)};
}

}  // namespace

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

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty() || a[0] != b[0]) return false;
  std::vector<std::string> groups_a = IndexLetterGroups(a.substr(1));
  std::vector<std::string> groups_b = IndexLetterGroups(b.substr(1));
  std::sort(groups_a.begin(), groups_a.end());
  std::sort(groups_b.begin(), groups_b.end());
  return groups_a == groups_b;
}

std::string_view SubjectName(DigitCheck::Subject subject) {
  switch (subject) {
    case DigitCheck::Subject::kKind: return "kind";
    case DigitCheck::Subject::kLetters: return "letters";
    case DigitCheck::Subject::kAxles: return "axles";
    case DigitCheck::Subject::kKeeperCountry: return "keeper_country";
    case DigitCheck::Subject::kMark: return "mark";
  }
  return "";
}

Consistency CheckAgainstDigits(const PaintedParts& parts, const WagonDigits& digits,
                               const ReferenceIndex& index) {
  Consistency result;
  const NumberKind kind = KindOf(digits);
  if (parts.letters && IsVehicle(kind))
    result.checks.push_back(VehicleKindCheck(*parts.letters, digits, kind));
  if (parts.letters && !IsVehicle(kind)) {
    const bool coach_number = kind == NumberKind::kPassenger;
    result.checks.push_back(KindCheck(*parts.letters, digits, coach_number));
    const bool freight_letters = result.checks.back().agrees && !coach_number;
    if (freight_letters) {
      result.checks.push_back(LettersCheck(*parts.letters, digits, index));
      result.checks.push_back(AxlesCheck(*parts.letters, digits));
    }
  }
  if (parts.keeper) result.checks.push_back(KeeperCheck(*parts.keeper, digits));
  for (const InteroperabilityMark* mark : parts.marks)
    result.checks.push_back(MarkCheck(*mark, digits, kind));
  if (!parts.authorising_states.empty())
    result.checks.push_back(StatesCheck(parts.authorising_states, digits, kind));
  return result;
}

}  // namespace trevo
