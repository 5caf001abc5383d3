// The coach and country files against the rules of the tables they come from, recomputed here
// apart from the data: digits 7-8 of a coach from the energy-supply matrix and its notes
// (Decision 2011/314/EU, Appendix Pa, OJ L 144, pp. 97-106), digits 5-6 by what digit 6 says,
// and digits 3-4 as the country of registration.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp852_utf8.h"
#include "tests/data/bundled_data.h"

namespace trevo {
namespace {

struct Line {
  std::string key;
  std::vector<std::string> items;
};

// The items of a line joined again, for a file whose text has ";" of its own.
std::string WholeText(const Line& line) {
  std::string text;
  for (const std::string& part : line.items) text += (text.empty() ? "" : ";") + part;
  return text;
}

// The lines of a bundled key;item[;item] file, split at every ";", as UTF-8.
std::map<int, Line> Lines(const char* file_name) {
  std::map<int, Line> lines;
  for (const std::string& raw : testing::SplitLines(testing::ReadBundledBytes("bazy", file_name))) {
    const std::string text = Cp852ToUtf8(raw);
    Line line;
    std::size_t at = text.find(';');
    line.key = text.substr(0, at);
    while (at != std::string::npos) {
      const std::size_t next = text.find(';', at + 1);
      line.items.push_back(text.substr(at + 1, next == std::string::npos ? next : next - at - 1));
      at = next;
    }
    lines[std::stoi(line.key)] = line;
  }
  return lines;
}

// The energy-supply matrix, one row per supply: the voltages a coach takes from the train line
// (with the matrix's own notes on them), and whether steam heating is written in the cell.
enum class Heating { kNone, kSteam, kAutonomous, kAutonomousOrLine };

struct Supply {
  std::string_view codes;  // digits 7-8, space-separated
  std::string_view voltages;
  Heating heating;
};

constexpr Supply kSupplies[] = {
    {"00 30 70 71 91", "wszystkie napięcia", Heating::kNone},
    {"90", "wszystkie napięcia (międzynar.)", Heating::kNone},
    {"02 46 62 64 82 86", "3000 V~ + 3000 V=", Heating::kNone},
    {"03 35 73 75 94 95", "1000 V~", Heating::kNone},
    {"33 34", "1000 V~ (ruch kraj.)", Heating::kNone},
    {"05 76", "1500 V~", Heating::kNone},
    {"06 56 87", "inne napięcia niż 1000/1500/3000 V", Heating::kNone},
    {"07 37 44 74 77 97", "1500 V~ + 1500 V=", Heating::kNone},
    {"08 38 39 78 79 98", "3000 V=", Heating::kNone},
    {"32", "1000 V~ + 3000 V=", Heating::kNone},
    {"36", "1000 V~ + 1500 V~ + 1500 V=", Heating::kNone},
    {"93", "1000 V~ + 1500 V~", Heating::kNone},
    {"72", "1500 V~ + 3000 V= (ruch kraj.) / wszystkie napięcia (międzynar.)", Heating::kNone},
    {"10 40 41 42 50 51 52 80 81 84 88 92", "wszystkie napięcia", Heating::kSteam},
    {"11 12 13 14 15 45 53 85", "1000 V~", Heating::kSteam},
    {"43", "1000 V~ (ruch kraj.)", Heating::kSteam},
    {"17 47 57", "1500 V~ + 1500 V=", Heating::kSteam},
    {"18 19 48", "3000 V=", Heating::kSteam},
    {"22 24", "3000 V~ + 3000 V=", Heating::kSteam},
    {"26", "3000 V~ + 3000 V= + 1500 V~", Heating::kSteam},
    {"27 28 55", "1500 V~", Heating::kSteam},
    {"20 21 23 25 60 66", "", Heating::kSteam},
    {"29 69", "", Heating::kAutonomous},
    {"89 99", "", Heating::kAutonomousOrLine},
};
constexpr std::string_view kReserved = "01 04 09 16 31 49 54 58 59 61 63 65 67 68 83 96";

bool Lists(std::string_view codes, int code) {
  const std::string two = {char('0' + code / 10), char('0' + code % 10)};
  for (std::size_t at = 0; at < codes.size(); at += 3) {
    if (codes.substr(at, 2) == two) return true;
  }
  return false;
}

// What the heating item must say. Steam heating, always for domestic traffic only, is certain
// only where no voltage is written: beside voltages the code is also used by coaches without it.
std::string HeatingText(const Supply& s) {
  switch (s.heating) {
    case Heating::kNone: return std::string(s.voltages);
    case Heating::kSteam:
      return s.voltages.empty() ? "ogrzewanie parowe (ruch kraj.)"
                                : std::string(s.voltages) + ", możliwe też parowe (ruch kraj.)";
    case Heating::kAutonomous:  // note A: no train line at all
      return "ogrzewanie autonomiczne, bez przewodu zasilania (ruch kraj.)";
    case Heating::kAutonomousOrLine:  // note A at home, note G (a line for all voltages) abroad
      return "autonom., bez przewodu (kraj.) / przewód wsz. napięć (międzyn.)";
  }
  return "";
}

std::string SpeedBand(int digit7) {
  if (digit7 <= 2) return "do 120";
  if (digit7 <= 6) return "121-140";
  if (digit7 <= 8) return "141-160";
  return "ponad 160";
}

TEST(CoachSpeedAndHeating, EveryCodeSaysWhatTheMatrixAndItsNotesGive) {
  const auto lines = Lines("pr_og_p.txt");
  for (int code = 0; code < 100; ++code) {
    std::string expected = "kod zarezerwowany";
    int rows = Lists(kReserved, code) ? 1 : 0;
    for (const Supply& s : kSupplies) {
      if (!Lists(s.codes, code)) continue;
      expected = HeatingText(s);
      ++rows;
    }
    ASSERT_EQ(rows, 1) << "code " << code << " is in " << rows << " rows of the matrix";
    const auto it = lines.find(code);
    ASSERT_NE(it, lines.end()) << code;
    ASSERT_EQ(it->second.items.size(), 2u) << code;
    EXPECT_EQ(it->second.items[0], SpeedBand(code / 10)) << code;
    EXPECT_EQ(it->second.items[1], expected) << code;
  }
}

// Digit 5 of a seated coach is its class; digit 6 the compartments, the axles or, where it is 6,
// a double-deck coach (and 5 in the second class: one of the OSJD). The class stands alone in the
// first item, whatever digit 6 says in the second.
TEST(CoachKindAndClass, TheClassIsTheFirstItemAndDigit6TheSecond) {
  const std::map<int, std::string> classes = {
      {1, "miejsca 1 klasy"}, {2, "miejsca 2 klasy"}, {3, "miejsca 1 lub 1/2 klasy"}};
  const auto lines = Lines("typ.txt");
  for (int code = 10; code < 40; ++code) {
    const auto it = lines.find(code);
    ASSERT_NE(it, lines.end()) << code;
    const std::vector<std::string>& items = it->second.items;
    ASSERT_EQ(items.size(), 2u) << code;
    if (items[0] == "kod zarezerwowany") continue;
    EXPECT_EQ(items[0], classes.at(code / 10)) << code;
    const bool double_deck = code % 10 == 6 || code == 25;
    EXPECT_EQ(items[1].starts_with("wagon piętrowy"), double_deck) << code << " " << items[1];
  }
}

// Digits 3-4 are the country of registration; the state railway of that country may be named
// only as the former administration, and a former company code as what it was.
TEST(Countries, EveryCodeNamesTheCountryAndARailwayOnlyAsFormer) {
  for (const auto& [code, line] : Lines("zarz.txt")) {
    const std::string& text = line.items.at(0);
    if (text.starts_with("dawny kod kolei ")) continue;
    std::string country = text;
    for (std::string_view former : {"; dawniej zarząd ", "; też dawny kod kolei "}) {
      const auto at = country.find(former);
      if (at != std::string::npos) country.erase(at);
    }
    EXPECT_EQ(country.find_first_of("();"), std::string::npos) << code << " " << text;
  }
}

// The companies column of the country codes (Decision 2011/314/EU, Appendix P, OJ L 144,
// pp. 63-64) as printed, "," between companies, "/" between one company's names, and the codes
// of footnote (4) that companies kept (p. 64). A code not listed has no company there.
const std::map<int, std::string_view> kCompanies = {
    {10, "VR, RHK"},
    {20, "RZD"},
    {21, "BC"},
    {22, "UZ"},
    {23, "CFM"},
    {24, "LG"},
    {25, "LDZ"},
    {26, "EVR"},
    {27, "KZH"},
    {28, "GR"},
    {29, "UTI"},
    {30, "ZC"},
    {31, "MTZ"},
    {32, "DSVN"},
    {33, "KZD"},
    {40, "FC"},
    {41, "HSh"},
    {42, "EJRC"},
    {43, "GySEV/ROeEE"},
    {44, "ŽRS"},
    {50, "ŽFBH"},
    {51, "PKP"},
    {52, "BDZ, SRIC"},
    {53, "CFR"},
    {54, "ČD"},
    {55, "MÁV, GySEV/ROeEE"},
    {56, "ŽSSK, ŽSR"},
    {57, "AZ"},
    {58, "ARM"},
    {59, "KRG"},
    {60, "CIE"},
    {61, "KNR"},
    {63, "BLS"},
    {64, "FNME"},
    {65, "CFARYM/MŽ"},
    {66, "TZD"},
    {67, "TRK"},
    {68, "AAE"},
    {70, "BR"},
    {71, "RENFE"},
    {72, "JŽ"},
    {73, "CH"},
    {74, "GC, BV"},
    {75, "TCDD"},
    {76, "NSB, JBV"},
    {78, "HŽ"},
    {79, "SŽ"},
    {80, "DB, AAE"},
    {81, "ÖBB"},
    {82, "CFL"},
    {83, "FS, FNME"},
    {84, "NS"},
    {85, "SBB/CFF/FFS, BLS"},
    {86, "DSB, BS"},
    {87, "SNCF, RFF"},
    {88, "SNCB/NMBS"},
    {90, "ENR"},
    {91, "SNCFT"},
    {92, "SNTF"},
    {93, "ONCFM"},
    {94, "CP, REFER"},
    {95, "IR"},
    {96, "RAI"},
    {97, "CFS"},
    {98, "CEL"},
    {99, "IRR"},
};

// A company's name compared without the national marks on its letters, without case, and with
// its names joined by blanks or a "/" alike: RŽD is the table's RZD, HSH its HSh.
std::string Folded(std::string_view name) {
  std::string text(name);
  for (const auto& [marked, plain] : std::initializer_list<std::pair<std::string_view, char>>{
           {"Ž", 'Z'}, {"Č", 'C'}, {"É", 'E'}, {"Á", 'A'}, {"Ö", 'O'}}) {
    for (auto at = text.find(marked); at != std::string::npos; at = text.find(marked))
      text.replace(at, marked.size(), 1, plain);
  }
  for (char& c : text)
    c = c == '/' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Whether `name` is a company of the list, or one of a company's names.
bool ListsCompany(std::string_view list, std::string_view name) {
  while (!list.empty()) {
    const std::size_t comma = list.find(", ");
    const std::string_view company = list.substr(0, comma);
    if (Folded(company) == Folded(name)) return true;
    for (std::string_view names = company; !names.empty();) {
      const std::size_t slash = names.find('/');
      if (Folded(names.substr(0, slash)) == Folded(name)) return true;
      names = slash == std::string_view::npos ? "" : names.substr(slash + 1);
    }
    list = comma == std::string_view::npos ? "" : list.substr(comma + 2);
  }
  return false;
}

// The railway a country line names as former ("; dawniej zarząd X"), or the company of a former
// company code ("dawny kod kolei X (...)", "też dawny kod kolei X na ..."); "" for none.
std::string FormerRailway(const std::string& text) {
  for (std::string_view before : {"dawniej zarząd ", "dawny kod kolei "}) {
    const auto at = text.find(before);
    if (at == std::string::npos) continue;
    const std::string rest = text.substr(at + before.size());
    return rest.substr(0, std::min(rest.find(" ("), rest.find(" na ")));
  }
  return "";
}

TEST(Countries, AFormerRailwayIsACompanyTheTableListsForTheCode) {
  for (const auto& [code, line] : Lines("zarz.txt")) {
    const std::string text = WholeText(line);
    const std::string former = FormerRailway(text);
    const auto listed = kCompanies.find(code);
    if (listed == kCompanies.end()) {
      EXPECT_EQ(former, "") << code << " " << text << ": the table names no company";
      continue;
    }
    EXPECT_TRUE(ListsCompany(listed->second, former))
        << code << " " << text << ": the table lists " << listed->second;
  }
}

// Digit 6 of a special vehicle by its grid (Decision 2011/314/EU, Appendix P, OJ L 144,
// p. 73): each code one cell, the rows whether and how fast it may run in a train (or
// that it is a rail/road vehicle), the columns whether it moves itself and how fast.
TEST(SpecialVehicles, Digit6SaysTheCellOfItsGrid) {
  struct Cell {
    bool in_train_from_100;  // may run in a train at 100 km/h or more
    bool not_in_train;
    bool rail_road;
    bool self_propelled;
  };
  const Cell kGrid[10] = {{false, false, true, false}, {true, false, false, true},
                          {true, false, false, true},  {true, false, false, false},
                          {false, false, false, true}, {false, false, false, false},
                          {false, true, false, true},  {false, true, false, false},
                          {false, false, true, true},  {false, true, true, true}};
  const auto lines = Lines("psp_6.txt");
  ASSERT_EQ(lines.size(), 10u);
  for (const auto& [code, line] : lines) {
    ASSERT_EQ(code / 10, 9) << code;  // digit 5 of a special vehicle
    const Cell& cell = kGrid[code % 10];
    const std::string text = WholeText(line);
    EXPECT_EQ(text.starts_with("w składzie od 100 km/h"), cell.in_train_from_100) << text;
    EXPECT_EQ(text.find("nie do składu") != std::string::npos, cell.not_in_train) << text;
    EXPECT_EQ(text.starts_with("szynowo-drogowy"), cell.rail_road) << text;
    EXPECT_EQ(text.find("niesamobieżny") == std::string::npos, cell.self_propelled) << text;
  }
}

// Digits 7 and 8 (OJ L 144, pp. 73-74): the codes a merged cell covers read alike, the codes
// printed empty say so, and the 0 of every group is its "other".
TEST(SpecialVehicles, Digits78FollowTheTablesCells) {
  const std::vector<std::vector<int>> kMerged = {
      {15, 16}, {52, 53, 54}, {55, 56, 57}, {81, 82}, {85, 86}, {1, 2}, {3, 4}, {5, 6}, {7, 8}};
  const std::set<int> kEmpty = {17, 18, 48, 49, 67, 68, 69, 78, 79, 88, 89, 97, 98, 99, 9};
  const auto lines = Lines("psp_78.txt");
  ASSERT_EQ(lines.size(), 100u);
  std::set<std::string> texts;
  for (const auto& [code, line] : lines) {
    const std::string& text = line.items.at(0);
    EXPECT_EQ(text == "kod bez znaczenia w tabeli", kEmpty.contains(code)) << code << " " << text;
    EXPECT_EQ(text.starts_with("inny"), code % 10 == 0) << code << " " << text;
    if (!kEmpty.contains(code)) texts.insert(text);
  }
  for (const std::vector<int>& cell : kMerged) {
    for (int code : cell) EXPECT_EQ(lines.at(code).items, lines.at(cell[0]).items) << code;
  }
  // Each of these cells names two kinds of machine, one with an elevating work platform and
  // one with a scaffold, not one machine with both.
  for (int code : {36, 46}) {
    const std::string& text = lines.at(code).items.at(0);
    EXPECT_NE(text.find(" lub "), std::string::npos) << code << " " << text;
    EXPECT_EQ(text.find(" i "), std::string::npos) << code << " " << text;
  }
  // 85 codes with a meaning, 20 of them in 9 merged cells; 28 and 31 are the same machine in
  // two groups, and so 36 and 46 nearly: the groups keep them apart.
  EXPECT_EQ(texts.size(), 85u - (20u - 9u));
}

}  // namespace
}  // namespace trevo
