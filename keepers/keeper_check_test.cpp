// A painted keeper against the made-up register: each of its rows gives one verdict.
#include "keepers/keeper_check.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "keepers/register_file.h"
#include "tests/support/case_name.h"

namespace trevo {
namespace {

using Verdict = KeeperFinding::Verdict;

// Reads the file once, on the first call, and shares the register among the tests, so the entries
// that findings point to stay alive. If reading fails, std::get throws and the test that asked for
// the register fails.
const KeeperRegister& Fixture() {
  static const KeeperRegister fixture = [] {
    std::variant<KeeperRegister, RegisterFailure> read = ReadRegisterFile(
        std::string(TREVO_KEEPERS_TESTDATA) + "/vkm-register.csv", "2027-01-04T12:00:00Z");
    return std::get<KeeperRegister>(std::move(read));
  }();
  return fixture;
}

// One painted marking and all that its finding must say; `name` becomes part of the test's name.
struct CheckCase {
  const char* name;
  const char* country;  // as painted
  const char* letters;
  Verdict verdict;
  const char* keeper;  // the entry's name; "" for none
  const char* text;    // the disagreement; "" for none
};

class CheckKeeperTest : public ::testing::TestWithParam<CheckCase> {};

// Checks the verdict, the entry chosen and the sentence together. An empty `text` also means that
// Disagrees() must be false, so a row cannot expect a disagreement without its wording.
TEST_P(CheckKeeperTest, GivesTheRowsVerdict) {
  const CheckCase& c = GetParam();
  const KeeperFinding finding = CheckKeeper(&Fixture(), c.country, c.letters);
  EXPECT_EQ(finding.verdict, c.verdict);
  EXPECT_EQ(finding.entry ? finding.entry->name : "", c.keeper);
  // The same for every row, also where no entry is found, because CheckKeeper sets the date before
  // it searches.
  EXPECT_EQ(finding.register_date, "2026-11-15");
  EXPECT_EQ(finding.Disagrees(), c.text[0] != '\0');
  EXPECT_EQ(DisagreementText(finding, std::string(c.country) + "-" + c.letters), c.text);
}

// The rows walk through CheckKeeper's choices. TWIN stands under two countries: painted PL or D it
// finds that country's own entry, painted A it falls back to the first one standing, the Polish.
// BLKD is blocked when painted D, but painted PL the country decides first and the verdict is
// kOtherCountry. PKPCA shows that the whole form must match, not just its beginning.
INSTANTIATE_TEST_SUITE_P(
    Register, CheckKeeperTest,
    ::testing::Values(
        CheckCase{"InUse", "PL", "PKPC", Verdict::kFound, "Przykładowy Przewoźnik Towarowy S.A.",
                  ""},
        CheckCase{"NoKeeperHasIt", "PL", "XYZQ", Verdict::kNotInRegister, "",
                  "oznaczenia PL-XYZQ nie ma w wykazie z 2026-11-15"},
        CheckCase{"AnotherFirmsLonger", "PL", "PKPCA", Verdict::kNotInRegister, "",
                  "oznaczenia PL-PKPCA nie ma w wykazie z 2026-11-15"},
        CheckCase{"Revoked", "PL", "OLDK", Verdict::kRevoked, "Dawny Dysponent Sp. z o.o.",
                  "oznaczenie PL-OLDK jest w wykazie z 2026-11-15 wycofane (Dawny Dysponent Sp. "
                  "z o.o.)"},
        CheckCase{"Blocked", "D", "BLKD", Verdict::kBlocked, "Gesperrte Wagen GmbH",
                  "oznaczenie D-BLKD jest w wykazie z 2026-11-15 zablokowane (Gesperrte Wagen "
                  "GmbH)"},
        CheckCase{"OfAnotherCountry", "PL", "BLKD", Verdict::kOtherCountry, "Gesperrte Wagen GmbH",
                  "oznaczenie PL-BLKD jest w wykazie z 2026-11-15 zarejestrowane dla kraju DE "
                  "(Gesperrte Wagen GmbH), nie dla kraju z oznaczenia"},
        CheckCase{"DotlessStatusIsInUse", "PL", "KOLX", Verdict::kFound, "Kolej Przykładowa S.A.",
                  ""},
        CheckCase{"CorrectionStands", "CZ", "KORA", Verdict::kFound, "Opravená Doprava a.s.", ""},
        CheckCase{"NoStatusStands", "SK", "NOST", Verdict::kFound, "Bez Statusu s.r.o.", ""},
        CheckCase{"SameMarkInPoland", "PL", "TWIN", Verdict::kFound, "Twin Rail Polska Sp. z o.o.",
                  ""},
        CheckCase{"SameMarkInGermany", "D", "TWIN", Verdict::kFound, "Twin Rail Deutschland GmbH",
                  ""},
        CheckCase{"SameMarkInNeither", "A", "TWIN", Verdict::kOtherCountry,
                  "Twin Rail Polska Sp. z o.o.",
                  "oznaczenie A-TWIN jest w wykazie z 2026-11-15 zarejestrowane dla kraju PL "
                  "(Twin Rail Polska Sp. z o.o.), nie dla kraju z oznaczenia"},
        CheckCase{"PaintedWithMarks", "CZ", "ČDX", Verdict::kFound, "Česká Ukázková Doprava a.s.",
                  ""},
        CheckCase{"PaintedWithoutMarks", "CZ", "CDX", Verdict::kFound,
                  "Česká Ukázková Doprava a.s.", ""},
        CheckCase{"PaintedInCyrillic", "RUS", "МТК", Verdict::kFound,
                  "Московская Транспортная Компания", ""},
        CheckCase{"GreatBritainIsUk", "GB", "ABCDE", Verdict::kFound,
                  "Alfa Bravo Charlie Delta Echo Ltd", ""},
        CheckCase{"TwoLetters", "NL", "AB", Verdict::kFound, "Alfa Beta Rail B.V.", ""},
        CheckCase{"AustriaIsAt", "A", "ÖBX", Verdict::kFound, "Österreichische Beispielbahn GmbH",
                  ""}),
    testing::CaseName());

// The null register returns before the letters are looked at, which leaves the finding at its
// defaults.
TEST(CheckKeeper, WithoutARegisterNeitherAgreesNorDisagrees) {
  const KeeperFinding finding = CheckKeeper(nullptr, "PL", "XYZQ");
  EXPECT_EQ(finding.verdict, Verdict::kNoRegister);
  EXPECT_FALSE(finding.Disagrees());
  EXPECT_EQ(finding.entry, nullptr);
}

TEST(RegisterIsOld, FromThreeMonthsOn) {
  struct Case {
    const char* date;
    const char* today;  // UTC noon
    bool old;
  };
  // The pairs sit on both sides of the limit: a list of 2026-11-15 has the limit 2027-02-15, not
  // old on that day and old on the next. "2026-11" counts from November 1, so its limit is
  // 2027-02-01. A list dated after today is not old, and neither is one whose date cannot be read,
  // like month 13.
  const Case cases[] = {
      {"2026-11-15", "2027-02-15", false}, {"2026-11-15", "2027-02-16", true},
      {"2026-10-04", "2027-01-04", false}, {"2026-09-30", "2026-12-31", true},
      {"2026-11", "2027-02-01", false},    {"2026-11", "2027-02-02", true},
      {"2026-11-15", "2026-11-01", false}, {"", "2040-01-01", false},
      {"wersja 12", "2040-01-01", false},  {"2026-13-01", "2040-01-01", false},
  };
  for (const Case& c : cases) {
    // Zeroed first, because strptime fills in only the fields its format names.
    std::tm day{};
    // A mistyped date in a row stops the test here instead of comparing against a wrong day.
    ASSERT_TRUE(strptime(c.today, "%Y-%m-%d", &day));
    day.tm_hour = 12;
    // timegm reads the fields as UTC, as RegisterIsOld does with gmtime_r, so the machine's time
    // zone cannot shift the day.
    EXPECT_EQ(RegisterIsOld(c.date, timegm(&day)), c.old) << c.date << " on " << c.today;
  }
}

}  // namespace
}  // namespace trevo
