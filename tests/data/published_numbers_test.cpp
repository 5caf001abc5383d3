// Real published wagon numbers typed into the wagon screens over the bundled data, group by
// group as the screens print them, with their check digits.
#include "tests/data/published_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "checkdigit/check_digit.h"
#include "entry/wagon_screens.h"
#include "shell/context.h"
#include "tests/data/bundled_data.h"

namespace trevo {
namespace {

// Types whole vehicle numbers into the freight and passenger screens and compares the text page
// they leave with expected wording. Three tables hold the numbers; each feeds a parameterised
// suite that runs the number through testing::CompletedScreen, picks rows out of the page by
// label, and checks the twelfth digit separately with ComputeCheckDigit. A further test feeds
// growing prefixes of two numbers to both screens. The functions after the unnamed namespace share
// the same tables with other tests, and convert between number text and WagonDigits.
constexpr int kFirstRow = kFirstWorkRow;
constexpr int kLastRow = kLastWorkRow;

using testing::DigitsOf;

// Common base of the freight and passenger suites. It carries the layout check that does not
// depend on which groups the screen decodes, so both suites call it with their own screen.
class Decoding : public ::testing::Test {
 protected:
  // Types the whole number into `screen` and checks the completed state: the decoding stays
  // inside the work area (the status row is still there) and ends in the serial number and a
  // correct check digit.
  void ExpectCompleteDecodingFits(void (*screen)(Context&), std::string_view number) {
    const TextPage page = testing::CompletedScreen(screen, number);
    // Zero stands for "row not found". The loop does not stop at a match, so if the label appeared
    // twice the lower row would count.
    int check_row = 0;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
      if (page.RowText(row).starts_with(" ■ Cyfra samokontroli: ")) check_row = row;
    }
    // This has to be an ASSERT: with check_row still 0, the serial number check below would ask
    // the page for row -1.
    ASSERT_NE(check_row, 0) << page.Dump();
    EXPECT_NE(page.RowText(check_row).find(" jest poprawna"), std::string::npos) << page.Dump();
    // The serial number must stand directly above the check digit, not just somewhere on the page.
    // It is digits 9 to 11, so offset 8 and length 3: 218124712173 gives "217".
    EXPECT_TRUE(page.RowText(check_row - 1)
                    .starts_with(" ■ Numer kolejny w serii: " + std::string(number.substr(8, 3))))
        << page.Dump();
    // The first label must still be on the first work row. Together with the bottom row below,
    // this catches a decoding that starts too low or has pushed its own beginning off the page.
    EXPECT_TRUE(page.RowText(kFirstRow).starts_with(" ■ System wymiany: ")) << page.Dump();
    EXPECT_TRUE(page.RowText(25).starts_with(" F1 - pomoc")) << page.Dump();
  }

  // As a member it is built before the test body and destroyed after it, so the screens run
  // entirely within its lifetime.
  testing::BundledDataDir dir_;
};

// One row of expectations. The exchange and kind texts are searched for inside the value on the
// screen, so they must not be empty, or they would match anything. The other texts must equal the
// whole value.
struct FreightNumber {
  // Kept as text, since a number may begin with zero, as 018733206447 does. All twelve digits are
  // written without blanks, the last being the check digit.
  const char* number;
  const char* exchange;  // part of the exchange system line
  const char* country;
  const char* kind;     // part of the kind-of-wagon line
  const char* letters;  // the letter marking on the series sheet
  const char* axles;    // "" where the marking gives no axle count
  // Written without its unit, which the test appends. An empty text therefore still expects "
  // [t.]" on the screen, as for 258043540065.
  const char* load;
  const char* speed;  // "" where the marking gives no speed letter
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be reported as the raw bytes of the struct.
void PrintTo(const FreightNumber& n, std::ostream* os) {
  *os << n.number;
}

// A number may stand here only once: the test names are made from it, and GoogleTest refuses two
// cases of one suite with the same name.
const FreightNumber kFreightNumbers[] = {
    {"218124712173", "na osiach; TEN i/lub COTIF; rozstaw stały", "Austria; dawniej zarząd ÖBB",
     "H - wagon kryty specjalny; 2 osie, zwykle s lub ss", "Hbbills", "2", "25-28", "100"},
    {"318166502860", "na wózkach; TEN i/lub COTIF; rozstaw stały", "Austria; dawniej zarząd ÖBB",
     "F - węglarka specjalna; zwykle 4 osie, zwykle s", "Fals", "4", "50-60", "100"},
    {"218099039149", "na osiach; TEN i/lub COTIF", "Niemcy; dawniej zarząd DB",
     "U - wagon specjalny; zwykle do ładunków poza skrajnią", "Uikk", "2 lub 3", "20-25", ""},
    {"318053776148", "na wózkach; TEN", "Niemcy; dawniej zarząd DB",
     "E - węglarka zwykła; s lub ss, zwykle 4 osie", "Eanos", "4", "ponad 60", "100"},
    {"318239361518", "na wózkach; TEN", "Luksemburg; dawniej zarząd CFL",
     "R - platforma zwykła wózkowa; s", "Res", "", "50-60", "100"},
    {"318054000456", "na wózkach; TEN", "Niemcy; dawniej zarząd DB",
     "E - węglarka zwykła; 4 osie, zwykle s", "Eaos", "4", "50-60", "100"},
    {"318046714834", "na wózkach; TEN", "Niemcy; dawniej zarząd DB",
     "S - platforma specjalna wózkowa", "Shimmns", "4", "ponad 60", "100"},
    {"318046765190", "na wózkach; TEN", "Niemcy; dawniej zarząd DB",
     "S - platforma specjalna wózkowa", "Shimmns", "4", "ponad 60", "100"},
    {"818066458402", "na wózkach; inny wagon", "Niemcy; dawniej zarząd DB",
     "F - węglarka specjalna; zwykle 4 osie, zwykle s", "Falns", "4", "ponad 60", "100"},
    {"418024761763", "na osiach; inny wagon", "Niemcy; dawniej zarząd DB",
     "H - wagon kryty specjalny", "Hbbills", "2", "25-28", "100"},
    {"258043540065", "na osiach; TEN i/lub COTIF; rozstaw stały", "Niemcy; dawniej zarząd DB",
     "L - platforma specjalna; wieloczłonowa", "Laadrs", "", "", "100"},
    {"378079316402", "na wózkach; TEN i/lub COTIF; rozstaw stały", "Niemcy; dawniej zarząd DB",
     "Z - cysterna; 4 osie, s", "Zacens", "4", "ponad 60", "100"},
    {"238073745859", "na osiach; TEN", "Niemcy; dawniej zarząd DB",
     "Z - cysterna; 2 lub 3 osie, zwykle s", "Zes", "2 lub 3", "25-30 (2 osie) lub 25-40 (3 osie)",
     "100"},
    {"827067236758", "na wózkach; inny wagon", "Wielka Brytania; dawniej zarząd BR",
     "F - węglarka specjalna; zwykle 4 osie", "Fabnooss", "4", "ponad 60", "120"},
    {"378078980620", "na wózkach; TEN", "Niemcy; dawniej zarząd DB",
     "Z - cysterna; s lub ss, zwykle 4 osie", "Zafns", "4", "ponad 60", "100"},
    {"378446670192", "na wózkach; TEN", "Holandia; dawniej zarząd NS",
     "S - platforma specjalna wózkowa", "Sfhimmns", "4", "ponad 60", "100"},
    {"338447961008", "na wózkach; TEN", "Holandia; dawniej zarząd NS",
     "S - platforma specjalna wózkowa; s", "Slpss", "4", "50-60", "120"},
    {"315133201980", "na wózkach; TEN", "Polska; dawniej zarząd PKP",
     "K - platforma zwykła 2-osiowa; s", "Ks", "2", "25-30", "100"},
    {"238073695534", "na osiach; TEN", "Niemcy; dawniej zarząd DB",
     "Z - cysterna; 2 lub 3 osie, zwykle s", "Zcs", "2 lub 3", "25-30 (2 osie) lub 25-40 (3 osie)",
     "100"},
    {"318006912352", "na wózkach; TEN", "Niemcy; dawniej zarząd DB",
     "T - wagon z otwieranym dachem; zwykle 4 osie, zwykle s", "Tanoos", "4", "ponad 60", "100"},
    {"438742733613", "na osiach; inny wagon", "Francja; dawniej zarząd SNCF",
     "L - platforma specjalna; przegubowa", "Laeks", "", "", "100"},
    {"018733206447", "na osiach; TEN i/lub COTIF; rozstaw stały", "Francja; dawniej zarząd SNCF",
     "K - platforma zwykła 2-osiowa", "Ks", "2", "25-30", "100"},
    // Numbered before the 56 group was emptied: only the category sheet is left.
    {"215156490280", "na osiach; TEN", "Polska; dawniej zarząd PKP", "E - węglarka zwykła",
     "kodu nie ma w tabeli", "", "", ""},
};

// Combines the fixture with WithParamInterface rather than TestWithParam, because TestWithParam is
// itself derived from ::testing::Test and the class would then have two Test bases.
class FreightDecoding : public Decoding, public ::testing::WithParamInterface<FreightNumber> {};

// Through the screen the number is typed into, so that a label, a file or a column of its
// tables that changed would show here.
TEST_P(FreightDecoding, EveryGroupShowsItsMeaning) {
  const FreightNumber& n = GetParam();
  const TextPage page = testing::CompletedScreen(FreightWagonScreen, n.number);
  const auto value_after = [&page](std::string_view label) {
    return testing::ValueAfter(page, label);
  };
  // A substring search, because the table gives only part of this line. If the row were missing,
  // ValueAfter would return a text beginning "(no row", which does not contain the expected words
  // either.
  EXPECT_NE(value_after(" ■ System wymiany: ").find(n.exchange), std::string::npos) << page.Dump();
  EXPECT_EQ(value_after(" ■ Zarząd: "), n.country) << page.Dump();
  EXPECT_NE(value_after(" ■ Rodzaj wagonu: ").find(n.kind), std::string::npos) << page.Dump();
  EXPECT_EQ(value_after(" ■ Oznaczenie literowe: "), n.letters) << page.Dump();
  // An empty expectation is still a real check: the row has to be present with nothing after its
  // label, since a missing row does not read as "".
  EXPECT_EQ(value_after(" ■ Liczba osi: "), n.axles) << page.Dump();
  // The conversion to std::string is needed before the unit can be joined on, as two C strings
  // cannot be added. "25-28" becomes "25-28 [t.]".
  EXPECT_EQ(value_after(" ■ Maksymalna granica obciążenia: "), std::string(n.load) + " [t.]")
      << page.Dump();
  EXPECT_EQ(value_after(" ■ Prędkość: "), std::string(n.speed) + " [km/h]") << page.Dump();
  // Checks the table entry itself, apart from the screen: a mistyped digit in the number shows up
  // here as a wrong check digit.
  EXPECT_TRUE(ComputeCheckDigit(DigitsOf(n.number)).valid);
}

TEST_P(FreightDecoding, FitsTheWorkAreaOfTheFreightScreen) {
  ExpectCompleteDecodingFits(FreightWagonScreen, GetParam().number);
}

// Serves any parameter type with a `number` member. GoogleTest allows only letters, digits and
// underscores in these names, which a twelve-digit number meets; 218124712173 gives the case name
// N218124712173.
template <typename Number>
std::string CaseName(const ::testing::TestParamInfo<Number>& p) {
  return std::string("N") + p.param.number;
}

INSTANTIATE_TEST_SUITE_P(Published, FreightDecoding, ::testing::ValuesIn(kFreightNumbers),
                         CaseName<FreightNumber>);

// Unlike the freight table, each text here is compared with the whole value, so any change of
// wording in the data has to be repeated in this table. Only the speed is written without its
// unit.
struct PassengerNumber {
  const char* number;
  const char* exchange;
  const char* country;
  const char* kind;
  const char* count;  // "" where the type gives no count
  const char* speed;
  const char* heating;
};

void PrintTo(const PassengerNumber& n, std::ostream* os) {
  *os << n.number;
}

// Digits 5-6 give the kind and the count, digits 7-8 the speed and the heating. In 518008430010
// these are 08, a reserved code with no count, and 43, which reads as 121-140 km/h with 1000 V~
// for domestic traffic and possibly steam.
const PassengerNumber kPassengerNumbers[] = {
    {"518008430010", "rozstaw stały, bez klimatyzacji (też do przewozu aut)",
     "Niemcy; dawniej zarząd DB", "kod zarezerwowany", "", "121-140",
     "1000 V~ (ruch kraj.), możliwe też parowe (ruch kraj.)"},
    {"508036810408", "pojazd do ruchu krajowego", "Niemcy; dawniej zarząd DB",
     "miejsca 1 lub 1/2 klasy", "wagon piętrowy", "141-160",
     "wszystkie napięcia, możliwe też parowe (ruch kraj.)"},
    {"506320337047", "pojazd do ruchu krajowego", "dawny kod kolei BLS (Szwajcaria)",
     "miejsca 2 klasy", "10 przedziałów lub odpowiednik", "121-140", "1000 V~ (ruch kraj.)"},
    {"508520354632", "pojazd do ruchu krajowego", "Szwajcaria; dawniej zarząd SBB CFF FFS",
     "miejsca 2 klasy", "10 przedziałów lub odpowiednik", "121-140", "1000 V~"},
    {"508580359513", "pojazd do ruchu krajowego", "Szwajcaria; dawniej zarząd SBB CFF FFS",
     "wagon sterowniczy z miejscami (każda klasa)", "", "121-140", "1000 V~"},
    {"515118180311", "rozstaw stały, bez klimatyzacji (też do przewozu aut)",
     "Polska; dawniej zarząd PKP", "miejsca 1 klasy", "8 przedziałów lub odpowiednik", "do 120",
     "3000 V=, możliwe też parowe (ruch kraj.)"},
    {"505480300027", "pojazd do ruchu krajowego", "Czechy; dawniej zarząd ČD",
     "wagon sterowniczy z miejscami (każda klasa)", "", "121-140", "wszystkie napięcia"},
    {"568088430331", "kod nie do użycia (poza istniejącymi, rozstaw stały)",
     "Niemcy; dawniej zarząd DB", "wagon restauracyjny", "", "121-140",
     "1000 V~ (ruch kraj.), możliwe też parowe (ruch kraj.)"},
    {"618071418742", "rozstaw stały, klimatyzowany", "Niemcy; dawniej zarząd DB", "wagon sypialny",
     "11 przedziałów", "121-140", "wszystkie napięcia, możliwe też parowe (ruch kraj.)"},
    {"618720720217", "rozstaw stały, klimatyzowany", "Francja; dawniej zarząd SNCF",
     "miejsca 2 klasy", "10 przedziałów lub odpowiednik", "141-160",
     "1500 V~ + 3000 V= (ruch kraj.) / wszystkie napięcia (międzynar.)"},
};

class PassengerDecoding : public Decoding, public ::testing::WithParamInterface<PassengerNumber> {};

TEST_P(PassengerDecoding, EveryGroupShowsItsMeaning) {
  const PassengerNumber& n = GetParam();
  const TextPage page = testing::CompletedScreen(PassengerWagonScreen, n.number);
  const auto value_after = [&page](std::string_view label) {
    return testing::ValueAfter(page, label);
  };
  EXPECT_EQ(value_after(" ■ System wymiany: "), n.exchange) << page.Dump();
  EXPECT_EQ(value_after(" ■ Zarząd: "), n.country) << page.Dump();
  EXPECT_EQ(value_after(" ■ Rodzaj lub klasa: "), n.kind) << page.Dump();
  EXPECT_EQ(value_after(" ■ Ilość przedziałów lub osi: "), n.count) << page.Dump();
  // The unit is joined on here, so "do 120" in the table expects "do 120 [km/h]".
  EXPECT_EQ(value_after(" ■ Prędkość: "), std::string(n.speed) + " [km/h]") << page.Dump();
  EXPECT_EQ(value_after(" ■ Ogrzewanie: "), n.heating) << page.Dump();
  EXPECT_TRUE(ComputeCheckDigit(DigitsOf(n.number)).valid);
}

TEST_P(PassengerDecoding, FitsTheWorkAreaOfThePassengerScreen) {
  ExpectCompleteDecodingFits(PassengerWagonScreen, GetParam().number);
}

// The prefix is the same as for the freight suite; the fixture name keeps the two sets of test
// names apart.
INSTANTIATE_TEST_SUITE_P(Published, PassengerDecoding, ::testing::ValuesIn(kPassengerNumbers),
                         CaseName<PassengerNumber>);

// Numbers whose decoding said something false before, typed into the screen they would be
// typed into. The locomotives and multiple units are the Official Journal's own examples and
// the freight wagon and coach published numbers; no published number was found for the other
// cases (special vehicles among them), so those are made up with a right check digit around a
// code of the kind in question.
struct ScreenCase {
  // Also used unchanged as the test name, so it must be unique in the table and made of letters,
  // digits or underscores.
  const char* why;
  // Not necessarily the screen the number belongs to: several cases type a number into the wrong
  // one to see that it is recognised for what it is.
  void (*screen)(Context&);
  const char* number;
  // Values are compared whole, units included. An empty value demands a row with nothing after the
  // label; a row that must not exist belongs in `absent` instead.
  std::vector<std::pair<const char*, const char*>> rows;  // label, value after it
  std::vector<const char*> absent = {};                   // labels no row may start with
};

// Takes the list by value and extends that copy, so the shared kWagonLabels stays as it is and
// every case gets a list of its own.
std::vector<const char*> With(std::vector<const char*> labels, const char* label) {
  labels.push_back(label);
  return labels;
}
// A tractive unit has no serial number, a special vehicle no national block.
std::vector<const char*> WithSerialNumber(const std::vector<const char*>& labels) {
  return With(labels, " ■ Numer kolejny w serii: ");
}
std::vector<const char*> WithBlock(const std::vector<const char*>& labels) {
  return With(labels, " ■ Cyfry 5-11: ");
}

// What a wagon or coach screen says of digits 5 to 11, which a vehicle number never shows.
const std::vector<const char*> kWagonLabels = {
    " ■ Rodzaj wagonu: ",    " ■ Oznaczenie literowe: ",
    " ■ Rodzaj lub klasa: ", " ■ Ilość przedziałów lub osi: ",
    " ■ Prędkość: ",         " ■ Ogrzewanie: "};

// Prints the reason as well as the number, because a number can recur: 925100420379 is typed into
// both screens.
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.why << " " << c.number;
}

// Built at run time from kWagonLabels, which must therefore stay defined above it: objects in one
// source file are initialised in the order they are written. As an example of the groups,
// 995191210013 splits into 91 for digits 5-6 (speed and train), 21 for digits 7-8 (kind of
// vehicle), serial number 001 and check digit 3.
const ScreenCase kScreenCases[] = {
    {"TCodeOutsideTheTable",
     FreightWagonScreen,
     "218004000012",
     {{" ■ Rodzaj wagonu: ", "T - wagon z otwieranym dachem"},
      {" ■ Oznaczenie literowe: ", "kodu nie ma w tabeli"},
      {" ■ Typy wagonu: ", "wagon z otwieranym dachem"},
      {" ■ Rodzaj dachu: ", "otwierany"},
      {" ■ Rodzaj łożysk: ", ""}}},
    {"WagonOfFourUnits",
     FreightWagonScreen,
     "318049670017",
     {{" ■ Oznaczenie literowe: ", "Sdggoorss"},
      {" ■ Typy wagonu: ", "platforma specjalna wózkowa przegubowa, ponad 3 człony"},
      {" ■ Liczba osi: ", ""},
      {" ■ Długość ładunkowa: ", " [m]"}}},
    {"CoachWithDigit7Zero",
     PassengerWagonScreen,
     "515120080012",
     {{" ■ Prędkość: ", "do 120 [km/h]"}, {" ■ Ogrzewanie: ", "3000 V="}}},
    {"CoachOfType55",
     PassengerWagonScreen,
     "618055700016",
     {{" ■ Rodzaj lub klasa: ", "kuszetki 2 klasy (w tabeli z 2011 r. kod zarezerwowany)"},
      {" ■ Ilość przedziałów lub osi: ", "ponad 12 przedziałów wg późniejszego wydania"}}},
    {"DieselLocomotiveOnTheFreightScreen",
     FreightWagonScreen,
     "925100420379",
     {{" ■ System wymiany: ", "lokomotywa spalinowa (gdy cyfra 2 to typ)"},
      {" ■ Zarząd: ", "Polska; dawniej zarząd PKP"},
      {" ■ Cyfry 5-11: ", "0042037, według przepisów krajowych"}},
     WithSerialNumber(kWagonLabels)},
    {"DieselLocomotiveOnThePassengerScreen",
     PassengerWagonScreen,
     "925100420379",
     {{" ■ System wymiany: ", "lokomotywa spalinowa (gdy cyfra 2 to typ)"},
      {" ■ Cyfry 5-11: ", "0042037, według przepisów krajowych"}},
     WithSerialNumber(kWagonLabels)},
    {"ElectricLocomotiveOnThePassengerScreen",
     PassengerWagonScreen,
     "918800013230",
     {{" ■ System wymiany: ", "lokomotywa elektryczna (gdy cyfra 2 to typ)"},
      {" ■ Zarząd: ", "Belgia; dawniej zarząd SNCB/NMBS"},
      {" ■ Cyfry 5-11: ", "0001323, według przepisów krajowych"}},
     WithSerialNumber(kWagonLabels)},
    {"MultipleUnitOnTheFreightScreen",
     FreightWagonScreen,
     "948001899996",
     {{" ■ System wymiany: ", "człon EZT, nie dużych prędkości (gdy cyfra 2 to typ)"},
      {" ■ Cyfry 5-11: ", "0189999, według przepisów krajowych"}},
     WithSerialNumber(kWagonLabels)},
    // Appendix Pa's own example (OJ L 144, p. 99).
    {"FinnishLocomotiveOnTheFreightScreen",
     FreightWagonScreen,
     "921011080626",
     {{" ■ Zarząd: ", "Finlandia; dawniej zarząd VR"},
      {" ■ Cyfry 5-11: ", "1108062, według przepisów krajowych"}},
     WithSerialNumber(kWagonLabels)},
    {"SpecialVehicleOnTheFreightScreen",
     FreightWagonScreen,
     "995191210013",
     {{" ■ System wymiany: ", "pojazd specjalny (gdy cyfra 2 to typ)"},
      {" ■ Prędkość i skład: ", "w składzie od 100 km/h; samobieżny, od 100 km/h"},
      {" ■ Rodzaj pojazdu: ", "podbijarka torowa wysokowydajna"},
      {" ■ Numer kolejny w serii: ", "001"}},
     WithBlock(kWagonLabels)},
    {"SpecialVehicleOnThePassengerScreen",
     PassengerWagonScreen,
     "998096430017",
     {{" ■ Prędkość i skład: ", "nie do składu pociągu; samobieżny, poniżej 100 km/h"},
      {" ■ Rodzaj pojazdu: ", "pomost do kontroli tuneli"}},
     WithBlock(kWagonLabels)},
    // Tractive units' blocks end at 8999999: digit 5 = 9 makes a special vehicle whatever
    // digit 2 says (OJ L 144, p. 59).
    {"SpecialVehicleWithAnotherSecondDigit",
     FreightWagonScreen,
     "928097020012",
     {{" ■ System wymiany: ", "lokomotywa spalinowa (gdy cyfra 2 to typ)"},
      {" ■ Prędkość i skład: ", "nie do składu pociągu; niesamobieżny"},
      {" ■ Rodzaj pojazdu: ", "maszyna szynowo-drogowa kategorii 1"}},
     WithBlock(kWagonLabels)},
    {"FreightWagonOnThePassengerScreen",
     PassengerWagonScreen,
     "318053776148",
     {{" ■ System wymiany: ", "numer wagonu towarowego - wybierz \"Wagon towarowy\""}}},
    {"CoachOnTheFreightScreen",
     FreightWagonScreen,
     "518008430010",
     {{" ■ System wymiany: ", "numer wagonu pasażerskiego - wybierz \"Wagon pasażerski\""}}},
};

// Does not build on Decoding, whose layout check requires a serial number row above the check
// digit; the page of a tractive unit has none.
class ScreenDecoding : public ::testing::TestWithParam<ScreenCase> {
 protected:
  testing::BundledDataDir dir_;
};

TEST_P(ScreenDecoding, ShowsWhatTheNumberIs) {
  const ScreenCase& c = GetParam();
  const TextPage page = testing::CompletedScreen(c.screen, c.number);
  for (const auto& [label, value] : c.rows) {
    EXPECT_EQ(testing::ValueAfter(page, label), value) << label << "\n" << page.Dump();
  }
  for (const char* label : c.absent) {
    // ValueAfter reports a missing label with a text beginning "(no row". Comparing with "" would
    // not do, since that is what a row with an empty value gives.
    EXPECT_TRUE(testing::ValueAfter(page, label).starts_with("(no row")) << label << "\n"
                                                                         << page.Dump();
  }
  // Searched for in the whole page, because the row of the check digit differs with the kind of
  // vehicle.
  EXPECT_NE(page.Dump().find(" jest poprawna"), std::string::npos) << page.Dump();
  EXPECT_TRUE(ComputeCheckDigit(DigitsOf(c.number)).valid);
}

INSTANTIATE_TEST_SUITE_P(Mended, ScreenDecoding, ::testing::ValuesIn(kScreenCases),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                           return std::string(p.param.why);
                         });

// The labels of the work area's rows while a vehicle number is typed into either screen:
// the exchange system and administration from four digits on, a special vehicle's own lines
// as their digits come, a tractive unit's block once digit 11 is in, and never a wagon's or
// coach's meaning of digits 5 to 8.
TEST(VehicleWhileTyped, ShowsOnlyWhatItsTypedDigitsSay) {
  testing::BundledDataDir dir;
  // Indexed by stage: 0 for two or three digits, 1 from the fourth digit, 2 from the eleventh.
  const std::vector<std::string> kTractive[] = {
      {"System wymiany"}, {"System wymiany", "Zarząd"}, {"System wymiany", "Zarząd", "Cyfry 5-11"}};
  // Used from the sixth digit on: 0 for six or seven digits, 1 for eight to ten, 2 from the
  // eleventh. Before that a special vehicle is expected to show the rows of kTractive.
  const std::vector<std::string> kSpecial[] = {
      {"System wymiany", "Zarząd", "Prędkość i skład"},
      {"System wymiany", "Zarząd", "Prędkość i skład", "Rodzaj pojazdu"},
      {"System wymiany", "Zarząd", "Prędkość i skład", "Rodzaj pojazdu", "Numer kolejny w serii"}};
  // Collects the labels from top to bottom, so the comparison covers their order and any extra row
  // as well as their presence.
  auto labels_of = [](const TextPage& page) {
    std::vector<std::string> labels;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
      // The check digit row is skipped, which lets one list serve for both eleven and twelve
      // digits. The prefix is measured with size() because its square takes several bytes in
      // UTF-8; cutting from there to the colon turns " ■ Zarząd: Polska" into "Zarząd".
      const std::string text = page.RowText(row);
      if (text.starts_with(" ■ ") && !text.starts_with(" ■ Cyfra samokontroli"))
        labels.push_back(
            text.substr(std::string(" ■ ").size(), text.find(':') - std::string(" ■ ").size()));
    }
    return labels;
  };
  // One set of expected lists serves both screens, so they must treat a vehicle number alike at
  // every length.
  for (void (*screen)(Context&) : {FreightWagonScreen, PassengerWagonScreen}) {
    for (std::size_t typed = 2; typed <= 12; ++typed) {
      const std::string_view tractive = std::string_view("925100420379").substr(0, typed);
      const std::string_view special = std::string_view("995191210013").substr(0, typed);
      const std::size_t common = typed < 4 ? 0 : 1;  // before digit 5, both look alike
      // CompletedScreen is given just the digits typed so far, so for most lengths the page shows
      // an unfinished number.
      const TextPage tractive_page = testing::CompletedScreen(screen, tractive);
      EXPECT_EQ(labels_of(tractive_page), kTractive[typed < 11 ? common : 2])
          << tractive_page.Dump();
      const TextPage special_page = testing::CompletedScreen(screen, special);
      // With five digits typed this still expects kTractive[1], although the 9 in fifth place is
      // already in; the sixth digit brings the speed row, the eighth the kind of vehicle and the
      // eleventh the serial number.
      EXPECT_EQ(labels_of(special_page), typed < 6 ? kTractive[common]
                                                   : kSpecial[typed < 8    ? 0
                                                              : typed < 11 ? 1
                                                                           : 2])
          << special_page.Dump();
    }
  }
}

// Printed with a wrong last digit in the same article as 50 63 20-33 704-7.
TEST(PublishedTypos, FailTheCheckAndShowTheRightDigit) {
  // Doubling every other digit from the first and adding the digits of the products gives
  // 1+0+3+3+4+0+6+3+7+3+6 = 36 for 50632033833. The next multiple of ten is 40, so the check digit
  // is 4 and not the printed 8.
  const CheckDigitResult result = ComputeCheckDigit(DigitsOf("506320338338"));
  EXPECT_FALSE(result.valid);
  EXPECT_EQ(result.correct_digit, 4);
}

}  // namespace

// Defined outside the unnamed namespace so that other test files can link to it. kScreenCases is
// filled during dynamic initialisation, so do not call this from a static initialiser in another
// file. Numbers may repeat: 318053776148 comes once with the freight screen and once with the
// passenger screen.
std::vector<testing::PublishedNumber> testing::PublishedNumbers() {
  std::vector<PublishedNumber> numbers;
  for (const FreightNumber& n : kFreightNumbers) numbers.push_back({n.number, FreightWagonScreen});
  for (const PassengerNumber& n : kPassengerNumbers)
    numbers.push_back({n.number, PassengerWagonScreen});
  for (const ScreenCase& c : kScreenCases) numbers.push_back({c.number, c.screen});
  return numbers;
}

// Keeps the order of first appearance; the set only tells whether a number has been met. Its views
// are not used after the loop, until whose end the vector returned by PublishedNumbers stays
// alive.
std::vector<std::string> testing::DistinctPublishedNumbers() {
  std::set<std::string_view> seen;
  std::vector<std::string> numbers;
  for (const PublishedNumber& published : PublishedNumbers())
    if (seen.insert(published.number).second) numbers.emplace_back(published.number);
  return numbers;
}

std::string testing::WithWrongCheckDigit(std::string_view number) {
  std::string wrong(number);
  // Moves the last digit up by one and wraps 9 round to 0, so 925100420379 ends in 0. The result
  // is certain to be wrong only if the number came in with its right check digit, and it must have
  // at least twelve characters.
  wrong[11] = static_cast<char>('0' + (wrong[11] - '0' + 1) % 10);
  return wrong;
}

// Copies the characters as they are, not their numeric values. The number must not be longer than
// WagonDigits, since the copy has no bound of its own; the places after a shorter one stay zero.
WagonDigits testing::DigitsOf(std::string_view number) {
  WagonDigits digits{};
  std::copy(number.begin(), number.end(), digits.begin());
  return digits;
}

// The reverse of DigitsOf for a full number. Every place is copied, so unfilled ones would end up
// in the string as zero characters.
std::string testing::NumberOf(const WagonDigits& digits) {
  return {digits.begin(), digits.end()};
}

}  // namespace trevo
