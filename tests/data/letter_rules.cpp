#include "tests/data/letter_rules.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>

#include "tests/data/letter_footnotes.h"

namespace trevo::testing {
namespace {

using F = Field;

// Axle classes of a single wagon, the columns of the load and length tables below. A wagon
// whose reference rows allow two axles or three without a letter (F, U, Z) is of both classes.
enum AxleClass { kTwoAxles, kThreeAxles, kFourAxles, kSixOrMore, kTwoOrThreeAxles };
using ByAxles = std::array<const char*, 4>;  // nullptr: the rules give nothing for that class

bool In(const char* letters, char category) {
  return std::strchr(letters, category) != nullptr;
}

struct Category {
  char letter;
  const char* name;
  bool feminine;
  const char* articulated;  // run of an articulated wagon; doubled, a multiple wagon
  const char* three_units;
  const char* four_units;  // four units or more
  bool bogie_letter;       // "a" on an articulated or multiple wagon: with bogies
};

const Category kCategoryRules[] = {
    {'T', "wagon z otwieranym dachem", false, "r", "e", "ee", true},
    {'G', "wagon kryty zwykły", false, nullptr, nullptr, nullptr, false},
    {'H', "wagon kryty specjalny", false, "r", "e", "ee", true},
    {'K', "platforma zwykła 2-osiowa", true, nullptr, nullptr, nullptr, false},
    {'R', "platforma zwykła wózkowa", true, nullptr, nullptr, nullptr, false},
    {'O', "wagon mieszany platforma/węglarka", false, nullptr, nullptr, nullptr, false},
    {'L', "platforma specjalna", true, "a", "o", "oo", false},
    {'S', "platforma specjalna wózkowa", true, "r", "o", "oo", false},
    {'E', "węglarka zwykła", true, nullptr, nullptr, nullptr, false},
    {'F', "węglarka specjalna", true, "r", "e", "ee", true},
    {'Z', "cysterna", true, "r", "o", "oo", true},
    {'I', "wagon z regulacją temperatury", false, "r", "oo", "ee", true},
    {'U', "wagon specjalny", false, "r", "e", "ee", true},
};

const char* const kCategoryNames[10] = {"wagon z otwieranym dachem",
                                        "wagon kryty zwykły",
                                        "wagon kryty specjalny",
                                        "platforma lub wagon mieszany zwykły",
                                        "platforma specjalna",
                                        "węglarka zwykła",
                                        "węglarka specjalna",
                                        "cysterna",
                                        "wagon z regulacją temperatury",
                                        "wagon specjalny"};

// Axles of a single wagon: the reference wagon's ("" run), or what an axle letter says.
struct AxleRule {
  const char* categories;
  const char* run;
  const char* axles;
  AxleClass axle_class;
};

// The reference rows of F, U and Z list two axles and three (OJ L 144, pp. 76, 86, 87), and
// their axle letters name four and six or more only; R's row says bogies without a number
// (p. 83), so R gets no count, and its bands stand in the four-axle column.
const AxleRule kAxleRules[] = {
    {"EGHITKLO", "", "2", kTwoAxles},
    {"FUZ", "", "2 lub 3", kTwoOrThreeAxles},
    {"S", "", "4", kFourAxles},
    {"R", "", "", kFourAxles},
    {"EFGHITUZ", "a", "4", kFourAxles},
    {"EFGHTUZ", "aa", "6 i więcej", kSixOrMore},
    {"O", "a", "3", kThreeAxles},
    {"S", "a", "6", kSixOrMore},
    {"S", "aa", "8 i więcej", kSixOrMore},
    {"S", "aaa", "4", kFourAxles},
};

// One row per category group and letter; "" is the reference wagon.
struct ClassRule {
  const char* categories;
  const char* run;
  ByAxles values;
};

const ClassRule kLoadRules[] = {
    {"EGT", "", {"25-30", nullptr, "50-60", "60-75"}},
    {"EGHT", "k", {"poniżej 20", nullptr, "poniżej 40", "poniżej 50"}},
    {"EGHT", "kk", {"20-25", nullptr, "40-50", "50-60"}},
    {"EGT", "n", {"ponad 30", nullptr, "ponad 60", "ponad 75"}},
    // k names two or three axles alike; kk's band follows it.
    {"FUZ", "", {"25-30", "25-40", "50-60", "60-75"}},
    {"FUZ", "k", {"poniżej 20", "poniżej 20", "poniżej 40", "poniżej 50"}},
    {"FUZ", "kk", {"20-25", "20-25", "40-50", "50-60"}},
    {"FUZ", "n", {"ponad 30", "ponad 40", "ponad 60", "ponad 75"}},
    {"H", "", {"25-28", nullptr, "50-60", "60-75"}},
    {"H", "n", {"ponad 28", nullptr, "ponad 60", "ponad 75"}},
    {"I", "", {"15-25", nullptr, "30-40", nullptr}},
    {"I", "k", {"poniżej 15", nullptr, "poniżej 30", nullptr}},
    {"I", "n", {"ponad 25", nullptr, "ponad 40", nullptr}},
    {"KLO", "", {"25-30", "25-40", nullptr, nullptr}},
    {"KLO", "k", {"poniżej 20", "poniżej 20", nullptr, nullptr}},
    {"KLO", "kk", {"20-25", "20-25", nullptr, nullptr}},
    {"KLO", "n", {"ponad 30", "ponad 40", nullptr, nullptr}},
    {"R", "", {nullptr, nullptr, "50-60", nullptr}},
    {"R", "k", {nullptr, nullptr, "poniżej 40", nullptr}},
    {"R", "kk", {nullptr, nullptr, "40-50", nullptr}},
    {"R", "n", {nullptr, nullptr, "ponad 60", nullptr}},
    {"S", "", {nullptr, nullptr, "50-60", "60-75"}},
    {"S", "k", {nullptr, nullptr, "poniżej 40", "poniżej 50"}},
    {"S", "kk", {nullptr, nullptr, "40-50", "50-60"}},
    {"S", "n", {nullptr, nullptr, "ponad 60", "ponad 75"}},
};

// Loading length of a single wagon (categories 0 to 6; F has none).
const ClassRule kLengthRules[] = {
    {"TGH", "", {"9-12", nullptr, "15-18", nullptr}},
    {"TGH", "m", {"poniżej 9", nullptr, "poniżej 15", "poniżej 15"}},
    {"TG", "b", {"12 i więcej", nullptr, "18 i więcej", "18 i więcej"}},
    {"G", "bb", {nullptr, nullptr, "ponad 18", nullptr}},
    {"G", "o", {"poniżej 12", nullptr, nullptr, nullptr}},
    {"H", "mm", {nullptr, nullptr, "ponad 18", "ponad 18"}},
    {"H", "b", {"12-14", nullptr, "18-22", "18-22"}},
    {"H", "bb", {"14 i więcej", nullptr, "22 i więcej", "22 i więcej"}},
    {"H", "o", {"12-14", nullptr, nullptr, nullptr}},
    {"KLO", "", {"12 i więcej", "12 i więcej", nullptr, nullptr}},
    {"KLO", "m", {"9-12", "9-12", nullptr, nullptr}},
    {"KLO", "mm", {"poniżej 9", "poniżej 9", nullptr, nullptr}},
    {"R", "", {nullptr, nullptr, "18-22", nullptr}},
    {"R", "b", {nullptr, nullptr, "22 i więcej", nullptr}},
    {"R", "m", {nullptr, nullptr, "15-18", nullptr}},
    {"R", "mm", {nullptr, nullptr, "poniżej 15", nullptr}},
    {"S", "", {nullptr, nullptr, "18 i więcej", "22 i więcej"}},
    {"S", "m", {nullptr, nullptr, "15-18", "18-22"}},
    {"S", "mm", {nullptr, nullptr, "poniżej 15", "poniżej 18"}},
    {"S", "mmm", {nullptr, nullptr, "22 i więcej", nullptr}},
    {"E", "", {"7,70 i więcej", nullptr, "12 i więcej", "12 i więcej"}},
    {"E", "m", {"poniżej 7,70", nullptr, "poniżej 12", "poniżej 12"}},
    {"E", "mm", {nullptr, nullptr, "ponad 12", "ponad 12"}},
};

// Floor area of a single wagon of category I.
const ClassRule kAreaRules[] = {
    {"I", "", {"19-22", nullptr, "39 i więcej", nullptr}},
    {"I", "b", {"22-27", nullptr, nullptr, nullptr}},
    {"I", "bb", {"ponad 27", nullptr, nullptr, nullptr}},
    {"I", "m", {"poniżej 19", nullptr, "poniżej 39", nullptr}},
    {"I", "mm", {nullptr, nullptr, "39 i więcej", nullptr}},
};

const ClassRule kCapacityRules[] = {
    {"H", "b", {"70 i więcej", nullptr, nullptr, nullptr}},
    {"H", "o", {"70 i więcej", nullptr, nullptr, nullptr}},
    {"F", "b", {"ponad 45", "ponad 45", nullptr, nullptr}},  // "with axles": two or three
};

// Loading length of an articulated or multiple wagon of two units; with three units or more
// the rules give none.
struct UnitLengthRule {
  const char* categories;
  const char* run;
  const char* length;
};

const UnitLengthRule kUnitLengthRules[] = {
    {"FHISTUZ", "", "22-27"},
    {"FHISTUZ", "m", "27 i więcej"},
    {"FHISTUZ", "mm", "poniżej 22"},
    {"L", "", "22-27"},
    {"L", "m", "18-22"},
    {"L", "mm", "poniżej 18"},
    {"L", "r", "27 i więcej"},
};

enum class Build { kAny, kSingle, kArticulated };

// Everything else a letter says, spelled out in the field it belongs to.
struct TextRule {
  const char* categories;
  const char* run;
  Build build;
  F field;
  const char* text;
};

const TextRule kTextRules[] = {
    {"EFGHIKLORSTUZ", "f", Build::kAny, F::kPurpose, "ruch z W. Brytanią"},
    {"EFGHIKLORSTUZ", "ff", Build::kAny, F::kPurpose, "ruch z W. Brytanią tylko tunelem"},
    {"EFGHIKLORSTUZ", "fff", Build::kAny, F::kPurpose, "ruch z W. Brytanią tylko promem"},
    {"LSZ", "q", Build::kAny, F::kExtraEquipment, "przewód ogrz. elektr."},
    {"LSZ", "qq", Build::kAny, F::kExtraEquipment, "przewód i ogrz. elektr."},
    {"EFGHIKORTU", "q", Build::kAny, F::kPurpose, "przewód ogrz. elektr."},
    {"EFGHIKORTU", "qq", Build::kAny, F::kPurpose, "przewód i ogrz. elektr."},
    // T
    {"T", "b", Build::kArticulated, F::kPurpose, "drzwi wyższe niż 1,90 m"},
    {"T", "c", Build::kAny, F::kPurpose, "drzwi czołowe"},
    {"T", "d", Build::kAny, F::kPurpose, "wyład. dozowany dwustronny górny"},
    {"T", "dd", Build::kAny, F::kPurpose, "wyład. dozowany dwustronny dolny"},
    {"T", "e", Build::kSingle, F::kPurpose, "drzwi wyższe niż 1,90 m"},
    {"T", "g", Build::kAny, F::kPurpose, "do przewozu zboża"},
    {"TLRS", "h", Build::kAny, F::kPurpose, "do kręgów blach (oś poziomo)"},
    {"TLRS", "hh", Build::kAny, F::kPurpose, "do kręgów blach (oś pionowo)"},
    {"T", "i", Build::kAny, F::kPurpose, "ściany otwierane"},
    {"TKR", "j", Build::kAny, F::kPurpose, "urządzenie amortyzujące"},
    {"T", "l", Build::kAny, F::kPurpose, "wyład. masowy dwustronny górny"},
    {"T", "ll", Build::kAny, F::kPurpose, "wyład. masowy dwustronny dolny"},
    {"T", "o", Build::kAny, F::kPurpose, "wyład. masowy osiowy górny"},
    {"T", "oo", Build::kAny, F::kPurpose, "wyład. masowy osiowy dolny"},
    {"T", "p", Build::kAny, F::kPurpose, "wyład. dozowany osiowy górny"},
    {"T", "pp", Build::kAny, F::kPurpose, "wyład. dozowany osiowy dolny"},
    // G
    {"G", "o", Build::kAny, F::kPurpose, "pojemność 70 m3 i więcej"},
    {"GHU", "g", Build::kAny, F::kPurpose, "do przewozu zboża"},
    {"GH", "h", Build::kAny, F::kPurpose, "do owoców i warzyw"},
    {"G", "l", Build::kAny, F::kOpeningCount, "mniej niż 8"},
    {"G", "ll", Build::kAny, F::kPurpose, "powiększone otwory drzwiowe"},
    {"EGHZ", "p", Build::kSingle, F::kExtraEquipment, "budka hamulcowa"},
    // H
    {"H", "c", Build::kAny, F::kPurpose, "drzwi czołowe"},
    {"H", "cc", Build::kAny, F::kPurpose, "drzwi czołowe i wyposażenie do aut"},
    {"H", "d", Build::kAny, F::kPurpose, "klapy w podłodze"},
    {"H", "dd", Build::kAny, F::kPurpose, "nadwozie wywrotne"},
    {"H", "e", Build::kSingle, F::kPurpose, "2 piętra"},
    {"H", "ee", Build::kSingle, F::kPurpose, "3 piętra lub więcej"},
    {"H", "gg", Build::kAny, F::kPurpose, "do cementu"},
    {"H", "hh", Build::kAny, F::kPurpose, "do nawozów mineralnych"},
    {"H", "i", Build::kAny, F::kPurpose, "ściany otwierane lub przesuwne"},
    {"H", "ii", Build::kAny, F::kPurpose, "bardzo mocne ściany przesuwne"},
    {"H", "l", Build::kAny, F::kPurpose, "ruchome ściany działowe"},
    {"H", "ll", Build::kAny, F::kPurpose, "ryglowane ściany działowe"},
    // K, R, O: walls and stanchions; the reference walls are added by the decoder
    {"K", "b", Build::kAny, F::kStanchionType, "długie"},
    {"KR", "g", Build::kAny, F::kPurpose, "doposażenie do przewozu kontenerów"},
    {"KRLS", "i", Build::kAny, F::kWallType, "zdejmowane przykrycie i stałe ściany czołowe"},
    {"KROLS", "l", Build::kAny, F::kStanchionType, "bez kłonic"},
    {"K", "o", Build::kAny, F::kWallType, "stałe burty"},
    {"KLS", "p", Build::kAny, F::kWallType, "bez burt"},
    {"KR", "pp", Build::kAny, F::kWallType, "burty zdejmowane"},
    {"R", "e", Build::kAny, F::kWallType, "burty opuszczane"},
    {"R", "o", Build::kAny, F::kWallType, "stałe ściany czołowe poniżej 2 m"},
    {"R", "oo", Build::kAny, F::kWallType, "stałe ściany czołowe od 2 m"},
    {"R", "p", Build::kAny, F::kWallType, "bez opuszczanych ścian czołowych"},
    // L, S
    {"LS", "b", Build::kAny, F::kExtraEquipment, "mocowania kontenerów pa"},
    {"LS", "c", Build::kAny, F::kExtraEquipment, "obrotnica"},
    {"LS", "d", Build::kAny, F::kPurpose, "do aut (bez pokładu)"},
    {"LS", "e", Build::kAny, F::kExtraEquipment, "pokłady do przewozu aut"},
    {"L", "g", Build::kAny, F::kPurpose, "do kontenerów"},
    {"S", "g", Build::kAny, F::kPurpose, "do kontenerów (do 60 stóp)"},
    {"S", "gg", Build::kAny, F::kPurpose, "do kontenerów (ponad 60 stóp)"},
    {"LS", "ii", Build::kAny, F::kWallType, "bardzo mocne metalowe przykrycie"},
    {"LSZ", "j", Build::kAny, F::kExtraEquipment, "urządzenie amortyzujące"},
    // E
    {"E", "c", Build::kAny, F::kExtraEquipment, "klapy w podłodze"},
    {"E", "ll", Build::kAny, F::kExtraEquipment, "bez klap w podłodze"},
    // F
    {"F", "c", Build::kAny, F::kUnloadingMethod, "dozowany dwustronny górny"},
    {"F", "cc", Build::kAny, F::kUnloadingMethod, "dozowany dwustronny dolny"},
    {"FU", "l", Build::kAny, F::kUnloadingMethod, "masowy dwustronny górny"},
    {"FU", "ll", Build::kAny, F::kUnloadingMethod, "masowy dwustronny dolny"},
    {"FU", "o", Build::kAny, F::kUnloadingMethod, "masowy osiowy górny"},
    {"FU", "oo", Build::kAny, F::kUnloadingMethod, "masowy osiowy dolny"},
    {"F", "p", Build::kAny, F::kUnloadingMethod, "dozowany osiowy górny"},
    {"F", "pp", Build::kAny, F::kUnloadingMethod, "dozowany osiowy dolny"},
    {"F", "ppp", Build::kAny, F::kPurpose, "budka hamulcowa"},
    // Z
    {"Z", "b", Build::kAny, F::kPurpose, "do produktów naftowych"},
    {"ZU", "c", Build::kAny, F::kUnloadingMethod, "pod ciśnieniem"},
    {"Z", "d", Build::kAny, F::kPurpose, "do żywności i chemikaliów"},
    {"Z", "e", Build::kAny, F::kExtraEquipment, "urządzenie grzewcze"},
    {"Z", "g", Build::kAny, F::kPurpose, "do gazów pod ciśnieniem"},
    {"Z", "i", Build::kAny, F::kTanks, "niemetalowy"},
    // I
    {"I", "c", Build::kAny, F::kMeatHooks, "tak"},
    {"I", "d", Build::kAny, F::kPurpose, "do ryb"},
    {"I", "e", Build::kAny, F::kPurpose, "wentylacja elektr."},
    {"I", "g", Build::kAny, F::kPurpose, "chłodzenie mech."},
    {"I", "gg", Build::kAny, F::kPurpose, "chłodzenie gazem skropl."},
    {"I", "h", Build::kAny, F::kPurpose, "izolacja IR"},
    {"I", "i", Build::kAny, F::kPurpose, "chłodzony z wagonu techn."},
    {"I", "ii", Build::kAny, F::kPurpose, "wagon techniczny"},
    {"I", "l", Build::kAny, F::kIceType, "bez zbiorników lodu"},
    {"I", "o", Build::kSingle, F::kIceType, "zbiorniki poniżej 3,5 m3"},
    {"I", "p", Build::kAny, F::kPurpose, "bez krat w podłodze"},
    // U
    {"U", "d", Build::kAny, F::kUnloadingMethod, "dozowany dwustronny górny"},
    {"U", "dd", Build::kAny, F::kUnloadingMethod, "dozowany dwustronny dolny"},
    {"U", "i", Build::kAny, F::kPurpose, "do ładunków poza skrajnią"},
    // The table prints "bulk" here, where the F and T tables print "controlled" for the same
    // letters: its word is kept, and controlled is only the probable reading.
    {"U", "p", Build::kAny, F::kUnloadingMethod, "masowy (zapewne dozowany) osiowy górny"},
    {"U", "pp", Build::kAny, F::kUnloadingMethod, "masowy (zapewne dozowany) osiowy dolny"},
};

// What the reference wagon of a category has where no letter says otherwise.
struct DefaultRule {
  const char* categories;
  F field;
  const char* text;
  const char* replaced_by;  // runs any of which take the default's place, space-separated
};

const DefaultRule kDefaultRules[] = {
    {"T", F::kRoofType, "otwierany", ""},
    {"G", F::kOpeningCount, "co najmniej 8", "l lll"},  // lll is undefined: it may be about them
    {"K", F::kWallType, "burty opuszczane", "i o p pp"},
    {"K", F::kStanchionType, "krótkie", "b l"},
    {"R", F::kWallType, "opuszczane ściany czołowe", "i o oo p"},
    {"R", F::kStanchionType, "z kłonicami", "l"},
    {"O", F::kWallType, "burty lub ściany czołowe opuszczane", ""},
    {"O", F::kStanchionType, "z kłonicami", "l"},
    {"I", F::kMeatHooks, "nie", "c"},
    {"I", F::kIceType, "zbiorniki co najmniej 3,5 m3", "l o"},
    {"I", F::kPurpose, "izolacja IN", "h"},
    {"I", F::kPurpose, "kraty w podłodze", "p"},
    {"Z", F::kTanks, "metalowy", "i"},
};

bool Has(const std::vector<std::string>& runs, std::string_view run) {
  return std::find(runs.begin(), runs.end(), run) != runs.end();
}

// National letters t to z: each state gives them a meaning of its own.
bool IsNationalLetter(const std::string& run) {
  return run[0] >= 't' && run[0] <= 'z';
}

// Runs that the letter table of the category does not define: the sheet says so. Single U
// wagons have no length letters; m and mm are defined for units only.
bool UndefinedByTheTable(char category, bool units_wagon, const std::string& run) {
  return (run == "lll" && In("EG", category)) || (run == "hhh" && category == 'S') ||
         (!units_wagon && (run == "m" || run == "mm") && category == 'U');
}

// The tables of articulated and multiple wagons (OJ L 144, pp. 88-95) have no load letters,
// although the single wagons' tables of the same categories do.
constexpr std::string_view kNoUnitTableHas[] = {"k", "kk", "n"};

bool NoUnitTableHas(bool units_wagon, std::string_view run) {
  return units_wagon && std::find(std::begin(kNoUnitTableHas), std::end(kNoUnitTableHas), run) !=
                            std::end(kNoUnitTableHas);
}

// Codes of the numerical table that carry its footnote (1), whose text neither conversion of
// the table holds.
constexpr int kCodesWithTableNote[] = {2329, 4382, 4499};
constexpr std::string_view kTableNoteText = "obowiązuje przypis (1) tabeli, treść nieznana";

// Whether a footnote of the wagon's table of `kind` is about `letter` and names one of the
// wagon's runs beside it.
bool FootnoteApplies(FootnoteKind kind, char category, WagonBuild build, std::string_view letter,
                     const std::vector<std::string>& runs) {
  for (const LetterFootnote& note : FootnotesOf(category, build)) {
    if (note.kind != kind || !ListHas(note.letters, letter)) continue;
    for (const std::string& run : runs) {
      if (ListHas(note.together, run)) return true;
    }
  }
  return false;
}

// Whether a footnote lets a wagon with one of the runs fall short of a capacity its letters
// state.
bool MayFallShort(char category, WagonBuild build, const std::vector<std::string>& runs) {
  for (const LetterFootnote& note : FootnotesOf(category, build)) {
    if (note.kind != FootnoteKind::kMayHaveLess) continue;
    for (const std::string& run : runs) {
      if (ListHas(note.together, run)) return true;
    }
  }
  return false;
}

// Whether `letter` is never marked beside one of the runs: then its absence says nothing.
bool NeverMarkedHere(char category, WagonBuild build, std::string_view letter,
                     const std::vector<std::string>& runs) {
  return FootnoteApplies(FootnoteKind::kNeverTogether, category, build, letter, runs);
}

// Whether `run` is a letter of 1520 mm wagons only. The single H table prints the sign on ll
// too, but Hbbills wagons of standard gauge carry ll (published numbers 21 81 2471 217-3 and
// 41 80 2476 176-3), so it is not taken as saying anything about the gauge there.
bool OnlyOn1520(char category, WagonBuild build, const std::string& run) {
  if (category == 'H' && build == WagonBuild::kSingle && run == "ll") return false;
  for (const LetterFootnote& note : FootnotesOf(category, build)) {
    if (note.kind == FootnoteKind::kGauge1520 && ListHas(note.letters, run)) return true;
  }
  return false;
}

// The reference E wagon tips sideways and at the ends; l takes the side away, o the ends. The
// undefined "lll" may or may not hold l, so with it the side is not known.
const char* Tipping(const std::vector<std::string>& runs) {
  const bool ends = !Has(runs, "o");
  if (Has(runs, "lll")) return ends ? "do wywrotnic czołowych" : "nie do wywrotnic czołowych";
  const bool sides = !Has(runs, "l");
  if (sides && ends) return "do wywrotnic bocznych i czołowych";
  if (sides) return "do wywrotnic bocznych (nie czołowych)";
  if (ends) return "do wywrotnic czołowych (nie bocznych)";
  return "nie do wywrotnic";
}

// "25-30" gives "25 i więcej": the band of the reference wagon with no upper bound.
std::string OpenAbove(std::string_view band) {
  return std::string(band.substr(0, band.find('-'))) + " i więcej";
}

const ClassRule* FindClassRule(std::span<const ClassRule> rules, char category,
                               const std::string& run) {
  for (const ClassRule& rule : rules) {
    if (In(rule.categories, category) && run == rule.run) return &rule;
  }
  return nullptr;
}

void Add(std::map<F, std::string>& fields, F field, const std::string& text) {
  std::string& value = fields[field];
  if (!value.empty()) value += ", ";
  value += text;
}

}  // namespace

std::vector<std::string> IndexLetterRuns(std::string_view marking) {
  std::vector<std::string> runs;
  for (std::size_t i = 1; i < marking.size(); ++i) {
    if (runs.empty() || runs.back().back() != marking[i]) {
      runs.emplace_back(1, marking[i]);
    } else {
      runs.back() += marking[i];
    }
  }
  return runs;
}

std::string DecodedMarking::Field(trevo::Field field) const {
  const auto it = fields.find(field);
  return it == fields.end() ? "" : it->second;
}

DecodedMarking DecodeMarking(int category_digit, std::string_view marking) {
  DecodedMarking out;
  const char category = marking.empty() ? '?' : marking[0];
  const Category* rules = nullptr;
  for (const Category& c : kCategoryRules) {
    if (c.letter == category) rules = &c;
  }
  if (rules == nullptr) {
    out.unexplained.push_back(std::string("category ") + category);
    return out;
  }
  const std::vector<std::string> runs = IndexLetterRuns(marking);
  std::vector<bool> explained(runs.size(), false);
  auto explain = [&](std::string_view run) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
      if (runs[i] == run) explained[i] = true;
    }
  };
  auto& fields = out.fields;
  const bool over_buffers = category_digit >= 7;  // the length field is not a loading length

  // Articulated or multiple wagon, and its units.
  const bool articulated = rules->articulated != nullptr && Has(runs, rules->articulated);
  const bool multiple =
      rules->articulated != nullptr && Has(runs, std::string(2, rules->articulated[0]));
  const bool units_wagon = articulated || multiple;
  if (units_wagon) {
    explain(articulated ? rules->articulated : std::string(2, rules->articulated[0]));
    int units = 2;
    if (Has(runs, rules->three_units)) units = 3;
    if (Has(runs, rules->four_units)) units = 4;
    if (units > 2) explain(units == 3 ? rules->three_units : rules->four_units);
    // In L, r is a length of two units: beside a unit letter the marking contradicts itself.
    const bool contradicted = category == 'L' && units > 2 && Has(runs, "r");
    std::string types = rules->name;
    types += articulated ? (rules->feminine ? " przegubowa" : " przegubowy")
                         : (rules->feminine ? " wieloczłonowa" : " wieloczłonowy");
    if (rules->bogie_letter && Has(runs, "a")) {
      types += ", na wózkach";
      explain("a");
    }
    if (contradicted) {
      explain("r");
      Add(fields, F::kPurpose,
          std::string("sprzeczne litery r (2 człony) i ") +
              (units == 3 ? "o (3 człony)" : "oo (ponad 3 człony)"));
    } else {
      types += units == 2 ? ", 2 człony" : units == 3 ? ", 3 człony" : ", ponad 3 człony";
    }
    fields[F::kWagonTypes] = types;
    // Lengths are those of two units; the load limit only where it does not hang on the axles.
    if (units == 2) {
      const char* length = nullptr;
      for (const UnitLengthRule& rule : kUnitLengthRules) {
        if (!In(rule.categories, category)) continue;
        if (*rule.run == '\0' && length == nullptr) length = rule.length;
        for (const std::string& run : runs) {
          if (run == rule.run) {
            length = rule.length;
            explain(run);
          }
        }
      }
      if (length != nullptr && !over_buffers) fields[F::kLength] = length;
    }
    // The articulated tables define no load letters, L's included: k, kk and n settle nothing.
    for (const std::string_view run : kNoUnitTableHas) explain(run);
  } else {
    fields[F::kWagonTypes] = rules->name;
  }

  const WagonBuild build = units_wagon ? WagonBuild::kArticulated : WagonBuild::kSingle;
  AxleClass axle_class = kTwoAxles;

  // Axles, load limit, loading length, floor area and capacity of a single wagon.
  if (!units_wagon) {
    for (const AxleRule& rule : kAxleRules) {
      if (!In(rule.categories, category)) continue;
      if (*rule.run == '\0' || Has(runs, rule.run)) {
        fields[F::kAxleCount] = rule.axles;
        axle_class = rule.axle_class;
        explain(rule.run);
      }
    }
    auto of_class = [&](std::span<const ClassRule> table, F field,
                        AxleClass axles) -> std::optional<std::string> {
      const ClassRule* chosen = FindClassRule(table, category, "");
      for (const std::string& run : runs) {
        const ClassRule* rule = FindClassRule(table, category, run);
        if (rule == nullptr) continue;
        if (rule->values[axles] == nullptr) continue;  // not a rule of this axle class
        chosen = rule;
        explain(run);
      }
      if (chosen == nullptr || chosen->values[axles] == nullptr) return std::nullopt;
      std::string value = chosen->values[axles];
      if (*chosen->run == '\0') {
        // The reference value holds only where every letter that would change it could have
        // been marked: a letter the footnotes forbid beside these runs leaves it unknown, and
        // a forbidden n leaves the band open above.
        for (const ClassRule& rule : table) {
          if (!In(rule.categories, category) || *rule.run == '\0') continue;
          if (rule.values[axles] == nullptr) continue;
          if (!NeverMarkedHere(category, build, rule.run, runs)) continue;
          if (std::string_view(rule.run) != "n") return std::nullopt;
          value = OpenAbove(value);
        }
      } else if (field == F::kCapacity && MayFallShort(category, build, runs)) {
        // What the footnotes let a wagon fall short of is its capacity, whichever letter states
        // it.
        return std::nullopt;
      }
      return value;
    };
    // Of two or three axles, a value that differs between them is given for each.
    auto by_class = [&](std::span<const ClassRule> table, F field) {
      if (axle_class != kTwoOrThreeAxles) {
        if (const auto value = of_class(table, field, axle_class)) fields[field] = *value;
        return;
      }
      const auto two = of_class(table, field, kTwoAxles);
      const auto three = of_class(table, field, kThreeAxles);
      if (!two || !three) return;
      fields[field] = *two == *three ? *two : *two + " (2 osie) lub " + *three + " (3 osie)";
    };
    by_class(kLoadRules, F::kMaxLoad);
    by_class(kLengthRules, F::kLength);
    by_class(kAreaRules, F::kLoadArea);
    by_class(kCapacityRules, F::kCapacity);
    if (category == 'F' && Has(runs, "b") &&
        (axle_class == kFourAxles || axle_class == kSixOrMore)) {
      Add(fields, F::kPurpose, "duża pojemność");
      explain("b");
    }
  } else if (category == 'F' && Has(runs, "b")) {
    Add(fields, F::kPurpose, "duża pojemność");
    explain("b");
  }

  // Speed.
  if (Has(runs, "s")) fields[F::kSpeed] = "100";
  if (Has(runs, "ss")) fields[F::kSpeed] = "120";
  explain("s");
  explain("ss");

  // Defaults of the reference wagon go first; the letters follow in the order of the marking.
  for (const DefaultRule& rule : kDefaultRules) {
    if (!In(rule.categories, category)) continue;
    bool replaced = false;
    std::string_view rest = rule.replaced_by;
    while (!rest.empty()) {
      const auto space = rest.find(' ');
      replaced |= Has(runs, rest.substr(0, space));
      rest = space == std::string_view::npos ? "" : rest.substr(space + 1);
    }
    // A letter the footnotes forbid beside these runs could not have replaced the default.
    std::string_view letters = rule.replaced_by;
    while (!letters.empty()) {
      const auto space = letters.find(' ');
      replaced |= NeverMarkedHere(category, build, letters.substr(0, space), runs);
      letters = space == std::string_view::npos ? "" : letters.substr(space + 1);
    }
    if (!replaced) Add(fields, rule.field, rule.text);
  }
  if (category == 'E') Add(fields, F::kPurpose, Tipping(runs));
  bool gauge_said = false;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string& run = runs[i];
    if (units_wagon && over_buffers && (run == "m" || run == "mm")) {
      Add(fields, F::kPurpose,
          run == "m" ? "dł. ładunkowa 27 m i więcej" : "dł. ładunkowa poniżej 22 m");
      explained[i] = true;
      continue;
    }
    // G b is a capacity of at least 70 m3 on two axles only; on more it is a length.
    if (category == 'G' && run == "b" && axle_class == kTwoAxles) {
      Add(fields, F::kPurpose, "pojemność 70 m3 i więcej");
    }
    for (const TextRule& rule : kTextRules) {
      if (!In(rule.categories, category) || run != rule.run) continue;
      if (rule.build == Build::kSingle && units_wagon) continue;
      if (rule.build == Build::kArticulated && !units_wagon) continue;
      Add(fields, rule.field, rule.text);
      explained[i] = true;
      break;
    }
    if (category == 'E' && (run == "l" || run == "o" || run == "lll")) explained[i] = true;
    if (UndefinedByTheTable(category, units_wagon, run)) {
      Add(fields, F::kPurpose, run + ": nie ma w tabeli");
      explained[i] = true;
    }
    if (IsNationalLetter(run)) explained[i] = true;
    if (!gauge_said && OnlyOn1520(category, build, run)) {
      Add(fields, F::kPurpose, "tor 1520 mm");
      gauge_said = true;
    }
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (!explained[i]) out.unexplained.push_back(runs[i]);
  }
  return out;
}

std::string TextOfRun(char category, bool units_wagon, std::string_view run) {
  for (const TextRule& rule : kTextRules) {
    if (!In(rule.categories, category) || run != rule.run) continue;
    if (rule.build == Build::kSingle && units_wagon) continue;
    if (rule.build == Build::kArticulated && !units_wagon) continue;
    return rule.text;
  }
  return "";
}

std::string CategoryOfGroup(int group) {
  const int digit5 = group / 10;
  const int digit6 = group % 10;
  char letter = "TGH??EFZIU"[digit5];
  if (digit5 == 3) letter = digit6 <= 4 ? 'K' : digit6 == 7 ? 'O' : 'R';
  if (digit5 == 4) letter = digit6 <= 4 ? 'L' : 'S';
  for (const Category& c : kCategoryRules) {
    if (c.letter == letter) return std::string(1, letter) + " - " + c.name;
  }
  return "?";
}

DecodedMarking DecodeSeriesLine(int category_digit, int low, int high, std::string_view marking) {
  DecodedMarking out = DecodeMarking(category_digit, marking);
  int noted = 0;
  for (int code : kCodesWithTableNote) noted += code >= low && code <= high ? 1 : 0;
  if (noted == high - low + 1) {
    Add(out.fields, F::kPurpose, std::string(kTableNoteText));
  } else if (noted > 0) {
    out.unexplained.emplace_back("a line of codes with and without the footnote (1)");
  }
  return out;
}

DecodedMarking DecodeCategoryOnly(int category_digit) {
  DecodedMarking out;
  out.fields[F::kLetterCode] = "kodu nie ma w tabeli";
  out.fields[F::kWagonTypes] = kCategoryNames[category_digit];
  if (category_digit == 0) out.fields[F::kRoofType] = "otwierany";  // every T opens its roof
  return out;
}

}  // namespace trevo::testing

namespace trevo::testing {

std::vector<StoodRun> StandingOfRuns(int category_digit, std::string_view marking) {
  const DecodedMarking decoded = DecodeMarking(category_digit, marking);
  std::vector<StoodRun> stood;
  for (std::string& run : IndexLetterRuns(marking)) {
    RunStanding standing = RunStanding::kSpelled;
    if (std::find(decoded.unexplained.begin(), decoded.unexplained.end(), run) !=
        decoded.unexplained.end())
      standing = RunStanding::kUnexplained;
    else if (IsNationalLetter(run))
      standing = RunStanding::kNational;
    else if (UndefinedByTheTable(marking[0], IsUnitsWagonByRules(marking), run) ||
             NoUnitTableHas(IsUnitsWagonByRules(marking), run))
      standing = RunStanding::kUndefined;
    stood.push_back({std::move(run), standing});
  }
  return stood;
}

bool IsUnitsWagonByRules(std::string_view marking) {
  for (const Category& c : kCategoryRules) {
    if (c.letter != marking[0] || c.articulated == nullptr) continue;
    const std::vector<std::string> runs = IndexLetterRuns(marking);
    return Has(runs, c.articulated) || Has(runs, std::string(2, c.articulated[0]));
  }
  return false;
}

}  // namespace trevo::testing
