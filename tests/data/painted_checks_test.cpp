// Painted words beside real numbers, checked against the digits with the bundled data: the
// right letters, letters of another code or category, a national suffix, a keeper of another
// country, a coach marking on a freight number, a coach's class and kind against digits 5-6,
// letters on a vehicle, axles and marks that the first digit denies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkdigit/number_kind.h"
#include "marking/completions.h"
#include "marking/consistency.h"
#include "marking/reference_index.h"
#include "tests/data/bundled_data.h"
#include "tests/support/case_name.h"

namespace trevo {
namespace {

// Eleven digits and their right check digit.
WagonDigits Number(std::string_view eleven) {
  // Value-initialised, so the twelfth place holds a zero byte, not the character '0', until the
  // check digit is written there.
  WagonDigits digits{};
  // The copy has no length check of its own: the argument must be exactly eleven characters, which
  // leaves the last place for the check digit.
  std::copy(eleven.begin(), eleven.end(), digits.begin());
  // Runs after the copy because it works from the digits already in place: 31515300123 gives 7, so
  // the number checked is 315153001237.
  digits[11] = RightCheckDigit(digits);
  return digits;
}

// One row of the table: a number, the words painted beside it, and the exact text the checks must
// give for the two together.
struct PaintedCase {
  const char* name;
  // The check digit is left out because Number works it out, so a row can change any digit without
  // its author recalculating the last one.
  const char* eleven_digits;
  // Added one after another to the same PaintedParts, so a row can mix letters, keeper and marks,
  // or name several states, as D and F do.
  std::vector<std::string> words;
  // Every disagreement, or "" for a line whose words all agree.
  std::string disagreements;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PaintedCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PaintedCase& c, std::ostream* os) {
  *os << c.name;
}

// GoogleTest builds a new fixture object for each row, so the fixture holds only a pointer to the
// shared index and no row can change it.
class PaintedChecks : public ::testing::TestWithParam<PaintedCase> {
 protected:
  // The data is read once for the whole table, as a run of the program reads it.
  const ReferenceIndex* index_ = &testing::BundledReferenceIndex();
};

// Words become parts, the parts are settled for the kind of number, and only then are they
// compared with the digits. The texts of the failed checks, joined, must equal the row's text.
TEST_P(PaintedChecks, NameBothSidesOfEachDisagreement) {
  const PaintedCase& c = GetParam();
  PaintedParts parts;
  // A word that is refused stops the row here; otherwise its part might be missing and a row that
  // expects agreement could pass without testing it.
  for (const std::string& word : c.words)
    ASSERT_EQ(AddPaintedWord(parts, word).fault, WordFault::kNone) << word;
  const WagonDigits digits = Number(c.eleven_digits);
  // Needs the kind of the number, so the digits are made first, and it changes the parts in place,
  // so it must come before the check.
  SettleParts(parts, KindOf(digits) == NumberKind::kPassenger);
  const Consistency consistency = CheckAgainstDigits(parts, digits, *index_);
  // An empty list of checks would also give no disagreements, and every row that expects "" would
  // then pass with nothing compared.
  ASSERT_FALSE(consistency.checks.empty());
  std::string disagreements;
  // Checks that agree are passed over. For 33807829123 with TEN, D-DB and Eaos only the line about
  // Eaos remains. The order of the checks counts when several fail.
  for (const DigitCheck& check : consistency.checks)
    if (!check.agrees) disagreements += check.text + "\n";
  EXPECT_EQ(disagreements, c.disagreements);
  // Ties the overall answer to the list: Agrees must be true exactly when no check wrote a
  // disagreement.
  EXPECT_EQ(consistency.Agrees(), c.disagreements.empty());
}

// Texts are compared whole, so each expected line ends in a newline and any change of wording must
// be made here too. Many rows come in pairs that differ in one thing: Bmnu agrees with
// 61512990001, where digits 5-6 are 29, and disagrees with 61511990001, where they are 19.
const PaintedCase kPaintedCases[] = {
    {"RightLettersKeeperAndMark", "31515300123", {"RIV", "PL-PKPC", "Eaos"}, ""},
    {"NationalSuffixAside", "31515300123", {"Eaos-x"}, ""},
    {"LettersInAnotherOrder", "31515300123", {"Eoas"}, ""},
    {"LettersOfAnotherCode",
     "33807829123",
     {"TEN", "D-DB", "Eaos"},
     "litery Eaos, a cyfry 5-8 7829 to Zacns\n"},
    {"LettersOfAnotherCodeOfTheCategory",
     "31515300123",
     {"Eanos"},
     "litery Eanos, a cyfry 5-8 5300 to Eaos\n"},
    {"AnotherCategoryOnACodeTheTableLacks",
     "31515390123",
     {"Zacns"},
     "litery Zacns (kategoria Z), a cyfry 5-6 53 to kategoria E\n"},
    {"KeeperOfAnotherCountry",
     "31515300123",
     {"D-DB"},
     "kraj dysponenta D-DB (Niemcy, kod 80), a cyfry 3-4 51 to Polska\n"},
    {"FormerCompanyCode", "31635300123", {"CH-BLS"}, ""},
    {"CoachMarkingOnAFreightNumber",
     "31515300123",
     {"WLABmee"},
     "litery WLABmee to oznaczenie wagonu pasażerskiego, a cyfry 1-2 31 to wagon towarowy\n"},
    {"FreightMarkingOnACoach",
     "61807141874",
     {"Eaos"},
     "litery Eaos to oznaczenie wagonu towarowego, a cyfry 1-2 61 to wagon pasażerski\n"},
    {"FreightMarkingOnASpecialVehicle",
     "99519121001",
     {"Eaos"},
     "litery Eaos to oznaczenie wagonu towarowego, a cyfry 1-2 99 z cyfrą 5 równą 9 to pojazd "
     "specjalny\n"},
    {"CoachMarkingOnATractiveUnit",
     "91801234567",
     {"WLABmee"},
     "litery WLABmee to oznaczenie wagonu pasażerskiego, a cyfry 1-2 91 to pojazd trakcyjny\n"},
    {"CoachMarkingOnACoach", "61807141874", {"WLABmee", "D-DB"}, ""},
    // A coach's class and kind are digits 5-6, as typ.txt names them.
    {"CoachClassOfTheCode", "61512990001", {"Bmnu"}, ""},
    {"CoachClassOfAnotherCode",
     "61511990001",
     {"Bmnu"},
     "litery Bmnu (miejsca 2 klasy), a cyfry 5-6 19 to miejsca 1 klasy\n"},
    {"FirstOrMixedClassCode", "61513090001", {"ABm"}, ""},
    {"SecondClassOnAFirstOrMixedCode",
     "61513090001",
     {"Bm"},
     "litery Bm (miejsca 2 klasy), a cyfry 5-6 30 to miejsca 1 lub 1/2 klasy\n"},
    {"CouchettesOfTheCode", "61515290001", {"Bcm"}, ""},
    {"SeatsOnACouchetteCode",
     "61515290001",
     {"Bm"},
     "litery Bm (miejsca 2 klasy), a cyfry 5-6 52 to kuszetki 2 klasy\n"},
    {"CouchettesOfAnotherClass",
     "61514090001",
     {"Bc"},
     "litery Bc (kuszetki 2 klasy), a cyfry 5-6 40 to kuszetki 1/2 klasy\n"},
    {"SleeperLettersOnASeatsCode",
     "61512090001",
     {"WLAB"},
     "litery WLAB (wagon sypialny), a cyfry 5-6 20 to miejsca 2 klasy\n"},
    {"SeatsOnASleeperCode",
     "61517190001",
     {"Bm"},
     "litery Bm (miejsca 2 klasy), a cyfry 5-6 71 to wagon sypialny\n"},
    {"BaggageLettersOnASeatsCode",
     "61512090001",
     {"Dm"},
     "litery Dm, a cyfry 5-6 20 to miejsca 2 klasy\n"},
    {"BaggageLettersOnABaggageCode", "61519290001", {"Dm"}, ""},
    {"ClassLettersOnABaggageCode",
     "61519290001",
     {"Bm"},
     "litery Bm (miejsca 2 klasy), a cyfry 5-6 92 to wagon bagażowy\n"},
    {"AnyClassOnADrivingTrailer", "61518090001", {"ABf"}, ""},
    // A reserved code has no class to check the letters against.
    {"LettersOnAReservedCode", "61510390001", {"Bmnu"}, ""},
    // rodz_t.txt: before 1988 digits 5-6 56 and 57 were T wagons' too.
    {"FormerCategoryOfTheCode", "21515649028", {"Tikkm-x"}, ""},
    {"FormerCategoryNotOfThisCode",
     "21515300123",
     {"Tikkm"},
     "litery Tikkm, a cyfry 5-8 5300 to Eaos\n"},
    {"BogieLettersOnAnAxleNumber",
     "21515300123",
     {"Eaos"},
     "litery Eaos (wagon na wózkach), a cyfra 1 (2) to wagon na osiach\n"},
    {"TenOnAWagonOfRestrictedUse",
     "81515300123",
     {"TEN"},
     "znak TEN stoi na wagonach towarowych o cyfrze 1 od 0 do 3, a cyfry 1-2 to 81\n"},
    {"StatesOnAWagonForAllStates",
     "31515300123",
     {"D", "F"},
     "dopuszczenie tylko w: D, F stoi na wagonach towarowych o cyfrze 1 równej 4 lub 8, a cyfry "
     "1-2 to 31\n"},
    {"StatesOnAWagonOfRestrictedUse", "81515300123", {"D", "F"}, ""},
    {"RicOnAFreightWagon",
     "31515300123",
     {"RIC"},
     "znak RIC stoi na wagonach pasażerskich, a cyfry 1-2 to 31\n"},
};

// Makes one test of each row, so a new case needs only a new row. GoogleTest requires the names
// given by the last argument to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Bazy, PaintedChecks, ::testing::ValuesIn(kPaintedCases),
                         testing::CaseName());

// Each kind of disagreement in short, as a line a number says it: both sides and the digits by
// their places and values.
TEST(PaintedChecksInShort, NameBothSidesAndTheDigits) {
  // Each row has one disagreement, written without a newline. In 81515300123 with TEN, digit 1 is
  // 8, outside 0 to 3, so the text gives both the range and the 8.
  const struct {
    const char* eleven_digits;
    std::vector<std::string> words;
    std::string brief;
  } cases[] = {
      {"31515300123", {"Zacns"}, "litery Zacns ≠ Eaos (cyfry 5-8 5300)"},
      {"31515390123", {"Zacns"}, "litery Zacns (kategoria Z) ≠ kategoria E (cyfry 5-6 53)"},
      {"31515300123", {"D-DB"}, "kraj dysponenta D-DB (Niemcy, kod 80) ≠ Polska (cyfry 3-4 51)"},
      {"31515300123",
       {"WLABmee"},
       "litery WLABmee (wagon pasażerski) ≠ wagon towarowy (cyfry 1-2 31)"},
      {"91801234567",
       {"WLABmee"},
       "litery WLABmee (wagon pasażerski) ≠ pojazd trakcyjny (cyfry 1-2 91)"},
      {"61511990001", {"Bmnu"}, "litery Bmnu (miejsca 2 klasy) ≠ miejsca 1 klasy (cyfry 5-6 19)"},
      {"21515300123", {"Eaos"}, "litery Eaos (wagon na wózkach) ≠ wagon na osiach (cyfra 1 2)"},
      {"81515300123",
       {"TEN"},
       "znak TEN (wagon towarowy o cyfrze 1 od 0 do 3) ≠ wagon towarowy o cyfrze 1 równej 8 (cyfry "
       "1-2 81)"},
      {"31515300123",
       {"RIC"},
       "znak RIC (wagon pasażerski) ≠ wagon towarowy o cyfrze 1 równej 3 (cyfry 1-2 31)"},
      {"31515300123",
       {"D", "F"},
       "dopuszczenie tylko w: D, F (wagon towarowy o cyfrze 1 równej 4 lub 8) ≠ wagon towarowy o "
       "cyfrze 1 równej 3 (cyfry 1-2 31)"},
  };
  // A plain TEST has no fixture, so the shared index is fetched here once for all the rows.
  const ReferenceIndex& index = testing::BundledReferenceIndex();
  for (const auto& c : cases) {
    PaintedParts parts;
    // The parts start empty for each row, so words do not carry over. A refused word ends the
    // whole test, rows after it included.
    for (const std::string& word : c.words)
      ASSERT_EQ(AddPaintedWord(parts, word).fault, WordFault::kNone);
    const WagonDigits digits = Number(c.eleven_digits);
    SettleParts(parts, KindOf(digits) == NumberKind::kPassenger);
    std::string briefs;
    for (const DigitCheck& check : CheckAgainstDigits(parts, digits, index).checks) {
      // Holds both ways: a check that agrees must leave its short text empty, and one that
      // disagrees must fill it.
      EXPECT_EQ(check.brief.empty(), check.agrees) << check.text;
      // Nothing is put between the texts, so a second, unexpected disagreement would run on after
      // the first and fail the comparison below.
      briefs += check.brief;
    }
    // The rows have no names, so the digits tell which one failed; several rows share 31515300123,
    // and there the expected text tells them apart.
    EXPECT_EQ(briefs, c.brief) << c.eleven_digits;
  }
}

}  // namespace
}  // namespace trevo
