// Real published wagon numbers decoded through the program's lookups and series search over the
// bundled data, group by group as the wagon screens print them, with their check digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "checkdigit/check_digit.h"
#include "entry/wagon_screens.h"
#include "lookup/reference_lookup.h"
#include "series/series_sheet.h"
#include "console/console.h"
#include "shell/context.h"
#include "console/cp852.h"
#include "tests/data/bundled_data.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fake_terminal.h"

namespace trevo {
namespace {

constexpr int kFirstRow = kFirstWorkRow;
constexpr int kLastRow = kLastWorkRow;

WagonDigits DigitsOf(std::string_view number) {
  WagonDigits digits{};
  std::copy(number.begin(), number.end(), digits.begin());
  return digits;
}

std::string Code(std::string_view number, std::size_t first_digit) {
  return std::string(number.substr(first_digit - 1, 2));
}

class Decoding : public ::testing::Test {
 protected:
  // The text after `label` on the first row that starts with it, trailing blanks cut;
  // "(no row ...)" when no row does.
  std::string ValueAfter(const std::string& label) const {
    for (int row = kFirstRow; row <= kLastRow; ++row) {
      std::string text = console_.Page().RowText(row);
      if (!text.starts_with(label)) continue;
      text.erase(text.find_last_not_of(' ') + 1);
      return text.substr(std::min(label.size(), text.size()));
    }
    return "(no row " + label + ")";
  }
  std::string Screen() const { return console_.Page().Dump(); }

  // Types the whole number into `screen` and checks the completed state: the decoding stays
  // inside the work area (the status row is still there) and ends in the serial number and a
  // correct check digit.
  void ExpectCompleteDecodingFits(void (*screen)(Context&), std::string_view number) {
    terminal_.Type(number);
    terminal_.Push(testing::kEsc);
    Context context{console_, calendar_, runner_};
    screen(context);
    ASSERT_EQ(terminal_.Overruns(), 0);
    const TextPage& page = terminal_.Waits().back();
    int check_row = 0;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
      if (page.RowText(row).starts_with(" ■ Cyfra samokontroli: ")) check_row = row;
    }
    ASSERT_NE(check_row, 0) << page.Dump();
    EXPECT_NE(page.RowText(check_row).find(" jest poprawna"), std::string::npos) << page.Dump();
    EXPECT_TRUE(page.RowText(check_row - 1)
                    .starts_with(" ■ Numer kolejny w serii: " + std::string(number.substr(8, 3))))
        << page.Dump();
    EXPECT_TRUE(page.RowText(kFirstRow).starts_with(" ■ System wymiany: ")) << page.Dump();
    EXPECT_TRUE(page.RowText(25).starts_with(" F1 - pomoc")) << page.Dump();
  }

  testing::BundledDataDir dir_;
  testing::FakeTerminal terminal_;
  Console console_{terminal_};
  testing::FixedCalendar calendar_{CalendarDate{2026, 12, 22, 2}};
  testing::RecordingRunner runner_;
};

struct FreightNumber {
  const char* number;
  const char* exchange;  // part of the exchange system line
  const char* country;
  const char* kind;      // part of the kind-of-wagon line
  const char* letters;   // the letter marking on the series sheet
  const char* axles;     // "" where the marking gives no axle count
  const char* load;
  const char* speed;     // "" where the marking gives no speed letter
};

void PrintTo(const FreightNumber& n, std::ostream* os) { *os << n.number; }

const FreightNumber kFreightNumbers[] = {
    {"218124712173", "na osiach; TEN i/lub COTIF; rozstaw stały", "Austria (ÖBB)",
     "H - wagon kryty specjalny; 2 osie, s", "Hbbills", "2", "25-28", "100"},
    {"318166502860", "na wózkach; TEN i/lub COTIF; rozstaw stały", "Austria (ÖBB)",
     "F - węglarka specjalnej budowy; 4 osie, s", "Fals", "4", "50-60", "100"},
    {"218099039149", "na osiach; TEN i/lub COTIF", "Niemcy (DB)",
     "U - wagon specjalny; do ładunków poza skrajnią", "Uikk", "2", "20-25", ""},
    {"318053776148", "na wózkach; TEN", "Niemcy (DB)", "E - węglarka zwykłej budowy; 4 osie",
     "Eanos", "4", "ponad 60", "100"},
    {"318239361518", "na wózkach; TEN", "Luksemburg (CFL)", "R - platforma zwykła wózkowa; s",
     "Res", "4", "50-60", "100"},
    {"318054000456", "na wózkach; TEN", "Niemcy (DB)", "E - węglarka zwykłej budowy; 4 osie, s",
     "Eaos", "4", "50-60", "100"},
    {"318046714834", "na wózkach; TEN", "Niemcy (DB)", "S - platforma specjalna wózkowa",
     "Shimmns", "4", "ponad 60", "100"},
    {"318046765190", "na wózkach; TEN", "Niemcy (DB)", "S - platforma specjalna wózkowa",
     "Shimmns", "4", "ponad 60", "100"},
    {"818066458402", "na wózkach; inny wagon", "Niemcy (DB)", "F - węglarka specjalnej budowy",
     "Falns", "4", "ponad 60", "100"},
    {"418024761763", "na osiach; inny wagon", "Niemcy (DB)", "H - wagon kryty specjalny",
     "Hbbills", "2", "25-28", "100"},
    {"258043540065", "na osiach; TEN i/lub COTIF; rozstaw stały", "Niemcy (DB)",
     "L - platforma specjalna; wieloczłonowa", "Laadrs", "", "", "100"},
    {"378079316402", "na wózkach; TEN i/lub COTIF; rozstaw stały", "Niemcy (DB)",
     "Z - cysterna; 4 osie, s", "Zacens", "4", "ponad 60", "100"},
    {"238073745859", "na osiach; TEN", "Niemcy (DB)", "Z - cysterna; 2 osie, s", "Zes", "2",
     "25-30", "100"},
    {"827067236758", "na wózkach; inny wagon", "Wielka Brytania", "F - węglarka specjalnej",
     "Fabnooss", "4", "ponad 60", "120"},
    {"378078980620", "na wózkach; TEN", "Niemcy (DB)", "Z - cysterna; 4 osie, s", "Zafns", "4",
     "ponad 60", "100"},
    {"378446670192", "na wózkach; TEN", "Holandia (NS)", "S - platforma specjalna wózkowa",
     "Sfhimmns", "4", "ponad 60", "100"},
    {"338447961008", "na wózkach; TEN", "Holandia (NS)", "S - platforma specjalna wózkowa; s",
     "Slpss", "4", "50-60", "120"},
    {"315133201980", "na wózkach; TEN", "Polska (PKP)", "K - platforma zwykła 2-osiowa; s", "Ks",
     "2", "25-30", "100"},
    {"238073695534", "na osiach; TEN", "Niemcy (DB)", "Z - cysterna; 2 osie, s", "Zcs", "2",
     "25-30", "100"},
    {"318006912352", "na wózkach; TEN", "Niemcy (DB)", "T - wagon z otwieranym dachem; 4 osie",
     "Tanoos", "4", "ponad 60", "100"},
    {"438742733613", "na osiach; inny wagon", "Francja (SNCF)",
     "L - platforma specjalna; przegubowa", "Laeks", "", "", "100"},
    {"018733206447", "na osiach; TEN i/lub COTIF; rozstaw stały", "Francja (SNCF)",
     "K - platforma zwykła 2-osiowa", "Ks", "2", "25-30", "100"},
    // Numbered before the 56 group was emptied: only the category sheet is left.
    {"215156490280", "na osiach; TEN", "Polska (PKP)", "E - węglarka zwykłej budowy", "E", "",
     "", ""},
};

class FreightDecoding : public Decoding, public ::testing::WithParamInterface<FreightNumber> {};

TEST_P(FreightDecoding, EveryGroupShowsItsMeaning) {
  const FreightNumber& n = GetParam();
  const std::string_view d = n.number;
  console_.MoveCursor(1, kFirstRow);
  LookupReference(console_, "■ System wymiany:"_cp852, Code(d, 1), "swm_t.txt");
  LookupReference(console_, "■ Zarząd:"_cp852, Code(d, 3), "zarz.txt");
  LookupReference(console_, "■ Rodzaj wagonu:"_cp852, Code(d, 5), "rodz_t.txt");
  ShowSeriesSheet(console_, d[4], d[5], d[6], d[7]);

  EXPECT_NE(ValueAfter(" ■ System wymiany: ").find(n.exchange), std::string::npos) << Screen();
  EXPECT_EQ(ValueAfter(" ■ Zarząd: "), n.country) << Screen();
  EXPECT_NE(ValueAfter(" ■ Rodzaj wagonu: ").find(n.kind), std::string::npos) << Screen();
  EXPECT_EQ(ValueAfter(" ■ Oznaczenie literowe: "), n.letters) << Screen();
  EXPECT_EQ(ValueAfter(" ■ Liczba osi: "), n.axles) << Screen();
  EXPECT_EQ(ValueAfter(" ■ Maksymalna granica obciążenia: "), std::string(n.load) + " [t.]")
      << Screen();
  EXPECT_EQ(ValueAfter(" ■ Prędkość: "), std::string(n.speed) + " [km/h]") << Screen();
  EXPECT_TRUE(ComputeCheckDigit(DigitsOf(d)).valid);
}

TEST_P(FreightDecoding, FitsTheWorkAreaOfTheFreightScreen) {
  ExpectCompleteDecodingFits(FreightWagonScreen, GetParam().number);
}

template <typename Number>
std::string CaseName(const ::testing::TestParamInfo<Number>& p) {
  return std::string("N") + p.param.number;
}

INSTANTIATE_TEST_SUITE_P(Published, FreightDecoding, ::testing::ValuesIn(kFreightNumbers),
                         CaseName<FreightNumber>);

struct PassengerNumber {
  const char* number;
  const char* exchange;
  const char* country;
  const char* kind;
  const char* count;  // "" where the type gives no count
  const char* speed;
  const char* heating;
};

void PrintTo(const PassengerNumber& n, std::ostream* os) { *os << n.number; }

const PassengerNumber kPassengerNumbers[] = {
    {"518008430010", "rozstaw stały, bez klimatyzacji (też do przewozu aut)", "Niemcy (DB)", "kod zarezerwowany", "",
     "121-140", "1000 V~ (kraj.) + ogrz. parowe (kraj.)"},
    {"508036810408", "pojazd do ruchu krajowego", "Niemcy (DB)",
     "miejsca 1 lub 1/2 klasy, wagon piętrowy", "", "141-160",
     "wszystkie napięcia + ogrz. parowe (kraj.)"},
    {"506320337047", "pojazd do ruchu krajowego", "dawny kod kolei BLS (Szwajcaria)",
     "miejsca 2 klasy", "10 przedziałów lub odpowiednik", "121-140", "1000 V~ (kraj.)"},
    {"508520354632", "pojazd do ruchu krajowego", "Szwajcaria (SBB CFF FFS)", "miejsca 2 klasy",
     "10 przedziałów lub odpowiednik", "121-140", "1000 V~"},
    {"508580359513", "pojazd do ruchu krajowego", "Szwajcaria (SBB CFF FFS)",
     "wagon sterowniczy z miejscami (każda klasa)", "", "121-140", "1000 V~"},
    {"515118180311", "rozstaw stały, bez klimatyzacji (też do przewozu aut)", "Polska (PKP)", "miejsca 1 klasy",
     "8 przedziałów lub odpowiednik", "120", "3000 V= + ogrz. parowe (kraj.)"},
    {"505480300027", "pojazd do ruchu krajowego", "Czechy (ČD)",
     "wagon sterowniczy z miejscami (każda klasa)", "", "121-140", "wszystkie napięcia"},
    {"568088430331", "nie używać (poza istniejącymi, rozstaw stały)", "Niemcy (DB)",
     "wagon restauracyjny", "", "121-140", "1000 V~ (kraj.) + ogrz. parowe (kraj.)"},
    {"618071418742", "rozstaw stały, klimatyzowany", "Niemcy (DB)", "wagon sypialny",
     "11 przedziałów", "121-140", "wszystkie napięcia + ogrz. parowe (kraj.)"},
    {"618720720217", "rozstaw stały, klimatyzowany", "Francja (SNCF)", "miejsca 2 klasy",
     "10 przedziałów lub odpowiednik", "141-160",
     "1500 V~ + 3000 V= (kraj.) / wszystkie napięcia (międzynar.)"},
};

class PassengerDecoding : public Decoding, public ::testing::WithParamInterface<PassengerNumber> {};

TEST_P(PassengerDecoding, EveryGroupShowsItsMeaning) {
  const PassengerNumber& n = GetParam();
  const std::string_view d = n.number;
  console_.MoveCursor(1, kFirstRow);
  LookupReference(console_, "■ System wymiany:"_cp852, Code(d, 1), "swm_p.txt");
  LookupReference(console_, "■ Zarząd:"_cp852, Code(d, 3), "zarz.txt");
  LookupReferencePair(console_, "■ Rodzaj lub klasa:"_cp852, "■ Ilość przedziałów lub osi:"_cp852,
                      Code(d, 5), "typ.txt");
  LookupReferencePair(console_, "■ Prędkość:"_cp852, "■ Ogrzewanie:"_cp852, Code(d, 7),
                      "pr_og_p.txt");

  EXPECT_EQ(ValueAfter(" ■ System wymiany: "), n.exchange) << Screen();
  EXPECT_EQ(ValueAfter(" ■ Zarząd: "), n.country) << Screen();
  EXPECT_EQ(ValueAfter(" ■ Rodzaj lub klasa: "), n.kind) << Screen();
  EXPECT_EQ(ValueAfter(" ■ Ilość przedziałów lub osi: "), n.count) << Screen();
  EXPECT_EQ(ValueAfter(" ■ Prędkość: "), std::string(n.speed) + " [km/h]") << Screen();
  EXPECT_EQ(ValueAfter(" ■ Ogrzewanie: "), n.heating) << Screen();
  EXPECT_TRUE(ComputeCheckDigit(DigitsOf(d)).valid);
}

TEST_P(PassengerDecoding, FitsTheWorkAreaOfThePassengerScreen) {
  ExpectCompleteDecodingFits(PassengerWagonScreen, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Published, PassengerDecoding, ::testing::ValuesIn(kPassengerNumbers),
                         CaseName<PassengerNumber>);

// Printed with a wrong last digit in the same article as 50 63 20-33 704-7.
TEST(PublishedTypos, FailTheCheckAndShowTheRightDigit) {
  const CheckDigitResult result = ComputeCheckDigit(DigitsOf("506320338338"));
  EXPECT_FALSE(result.valid);
  EXPECT_EQ(result.correct_digit, 4);
}

}  // namespace
}  // namespace trevo
