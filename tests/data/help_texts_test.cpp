// The help texts of "pomoc": present, CR LF, no control bytes, at most 78 columns, and every
// example number in them a valid wagon number.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "console/cp852.h"
#include "console/cp852_utf8.h"
#include "console/text_page.h"
#include "entry/wagon_screens.h"
#include "marking/letter_explanation.h"
#include "tests/data/bundled_data.h"

namespace trevo {
namespace {

// Compared with the byte length of a line. That is also its width on screen, because CP852 holds
// each character, Polish letters included, in one byte.
constexpr std::size_t kHelpColumns = 78;
// Encoded in CP852 like the help files, so it can be searched for in their raw bytes. In UTF-8 the
// "ł" would be two bytes and no line would match.
constexpr auto kExampleMarker = "Przykład:"_cp852;

// A help file is tested only when it is listed here. The part before the dot becomes the test
// name, so two entries must not share it.
const char* const kHelpFiles[] = {"sw_t.txt",     "sw_p.txt",    "zarzady.txt",
                                  "rodzaj_t.txt", "serie_t.txt", "typ_p.txt",
                                  "prog_p.txt",   "nrser.txt",   "c_samo.txt"};

// The first twelve digits after "Przykład:" (CP852), or "" when the line has none.
std::string ExampleNumber(const std::string& line) {
  const std::string_view marker = kExampleMarker;
  const auto at = line.find(marker);
  if (at == std::string::npos) return "";
  std::string digits;
  // Spaces and dashes are skipped and any other character ends the number, so "21 81 247 1 217 -
  // 3" gives "218124712173". Reading stops at the twelfth digit, whatever follows.
  for (std::size_t i = at + marker.size(); i < line.size() && digits.size() < 12; ++i) {
    if (line[i] >= '0' && line[i] <= '9') {
      digits += line[i];
    } else if (line[i] != ' ' && line[i] != '-') {
      break;
    }
  }
  // A shorter number counts as no example: the callers skip such a line instead of failing on it.
  return digits.size() == 12 ? digits : "";
}

class HelpTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpTextTest, LinesEndInCrLfAndFitTheViewer) {
  const std::string bytes = testing::ReadBundledBytes("pomoc", GetParam());
  EXPECT_EQ(testing::LineStructureFault(bytes, testing::EmptyLines::kAllowed), "");
  for (const std::string& line : testing::SplitLines(bytes)) {
    EXPECT_LE(line.size(), kHelpColumns) << Cp852ToUtf8(line);
  }
}

TEST_P(HelpTextTest, ShowsAnExampleWhoseCheckDigitIsRight) {
  int examples = 0;
  for (const std::string& line :
       testing::SplitLines(testing::ReadBundledBytes("pomoc", GetParam()))) {
    const std::string number = ExampleNumber(line);
    if (number.empty()) continue;
    ++examples;
    WagonDigits digits{};
    // Exactly twelve characters arrive here, since shorter results were skipped above.
    std::copy(number.begin(), number.end(), digits.begin());
    EXPECT_TRUE(ComputeCheckDigit(digits).valid) << Cp852ToUtf8(line);
  }
  // Without this, a text whose examples were all lost would pass, as the loop would check nothing.
  EXPECT_GE(examples, 1);
}

// Each example typed into the screen it belongs to: every group found, the check digit right,
// and no group saying what another denies (axles against bogies above all).
TEST_P(HelpTextTest, EveryExampleDecodesWithoutContradiction) {
  testing::BundledDataDir dir;
  for (const std::string& line :
       testing::SplitLines(testing::ReadBundledBytes("pomoc", GetParam()))) {
    const std::string number = ExampleNumber(line);
    if (number.empty()) continue;
    const int exchange_code = std::stoi(number.substr(0, 2));
    const bool coach = exchange_code >= 50 && exchange_code <= 79;
    const TextPage page =
        testing::CompletedScreen(coach ? PassengerWagonScreen : FreightWagonScreen, number);
    const std::string where = Cp852ToUtf8(line) + "\n" + page.Dump();
    EXPECT_EQ(page.Dump().find("brak w bazie"), std::string::npos) << where;
    EXPECT_NE(page.Dump().find(" jest poprawna"), std::string::npos) << where;
    const std::string exchange = testing::ValueAfter(page, " ■ System wymiany: ");
    if (coach) {
      EXPECT_FALSE(exchange.starts_with("numer wagonu") ||
                   exchange.find("(gdy cyfra 2 to typ)") != std::string::npos)
          << where;
      continue;
    }
    const bool on_axles = exchange.starts_with("na osiach");
    ASSERT_TRUE(on_axles || exchange.starts_with("na wózkach")) << where;
    const std::string axles = testing::ValueAfter(page, " ■ Liczba osi: ");
    const std::string types = testing::ValueAfter(page, " ■ Typy wagonu: ");
    const bool sheet_axles = axles == "2" || axles == "3" || axles == "2 lub 3";
    const bool sheet_bogies = (!axles.empty() && !sheet_axles) ||
                              types.find("na wózkach") != std::string::npos ||
                              types.find("wózkow") != std::string::npos;
    EXPECT_FALSE(on_axles ? sheet_bogies : sheet_axles) << where;
    // An axle count the kind-of-wagon line states as certain must be the sheet's.
    const std::string kind = testing::ValueAfter(page, " ■ Rodzaj wagonu: ");
    for (const char* claim : {"; 2 osie", "; 4 osie", ", 2 osie", ", 4 osie"}) {
      if (kind.find(claim) != std::string::npos) {
        EXPECT_EQ(axles, std::string(1, claim[2])) << where;
      }
    }
  }
}

// The help on digits 3 and 4 names railways as the data does: a code shown with its former
// administration in brackets ("51 Polska (PKP)") names the one of its line in zarz.txt, and the
// company of every former company code of zarz.txt is named.
TEST(HelpTexts, NameTheFormerRailwaysAsTheCountryFileDoes) {
  std::map<std::string, std::string> countries;  // code, UTF-8 text
  for (const std::string& line : testing::SplitLines(testing::ReadBundledBytes("bazy", "zarz.txt")))
    countries[line.substr(0, 2)] = Cp852ToUtf8(line.substr(3));
  const std::string bytes = testing::ReadBundledBytes("pomoc", "zarzady.txt");
  const std::string help = Cp852ToUtf8(bytes);
  const std::regex shown(R"(\b(\d\d) [^ ()]+(?: [^ ()]+)* \(([^()]+)\))");
  int compared = 0;
  for (const std::string& cp852_line : testing::SplitLines(bytes)) {
    const std::string line = Cp852ToUtf8(cp852_line);
    for (auto it = std::sregex_iterator(line.begin(), line.end(), shown);
         it != std::sregex_iterator(); ++it) {
      const std::string& text = countries[(*it)[1]];
      EXPECT_TRUE(text.ends_with("dawniej zarząd " + (*it)[2].str())) << it->str() << ": " << text;
      ++compared;
    }
  }
  EXPECT_GT(compared, 10);
  for (const auto& [code, text] : countries) {
    const std::string former = "dawny kod kolei ";
    const auto at = text.find(former);
    if (at == std::string::npos) continue;
    const std::string company =
        text.substr(at + former.size(), text.find(' ', at + former.size()) - at - former.size());
    EXPECT_TRUE(std::regex_search(help, std::regex("[ ,(]" + company + "[ ,).;]")))
        << code << " " << text << ": the help does not name " << company;
  }
}

// Letters whose reading on an articulated or multiple wagon of one category differs from what
// the help says of the letter elsewhere: the help on that letter gives that reading too. The
// reading is the letter table's, its figures or else its last word.
TEST(HelpTexts, GiveTheReadingsOfTheArticulatedTablesThatDiffer) {
  struct Case {
    const char* help;
    const char* marking;  // the letter last
  };
  const Case cases[] = {
      {"serie_t.txt", "Laam"},  // m of two units, 18 to 22 m only in L
      {"rodzaj_t.txt", "La"},   // a of L, which makes it articulated, not an axle count
  };
  for (const Case& c : cases) {
    const std::string help = Cp852ToUtf8(testing::ReadBundledBytes("pomoc", c.help));
    LetterMarking marking;
    marking.international = c.marking;
    const std::string meaning = ExplainLetters(marking, false).letters.back().meaning;
    std::vector<std::string> figures;
    std::string figure;
    for (const char ch : meaning + " ") {
      if (ch >= '0' && ch <= '9') {
        figure += ch;
      } else if (!figure.empty()) {
        figures.push_back(figure);
        figure.clear();
      }
    }
    if (figures.empty()) figures.push_back(meaning.substr(meaning.rfind(' ') + 1));
    for (const std::string& part : figures)
      EXPECT_NE(help.find(part), std::string::npos)
          << c.help << " does not give " << c.marking << ": " << meaning;
  }
}

// The freight mask groups digits 5 to 11 as older wagons were lettered (537 7 614); the
// inscription of the Official Journal's examples groups digits 5-8 and 9-11 (23 80 7369 553-4,
// OJ L 144, p. 61). The help names the older form as older and shows the current one.
TEST(HelpTexts, TellTheMasksGroupingFromTheInscriptionOfToday) {
  const std::regex mask_grouping(R"(\b\d{3} \d \d{3}\b)");
  const std::regex inscription(R"(\b\d{4} \d{3}\b)");
  bool current_shown = false;
  for (const std::string& cp852_line :
       testing::SplitLines(testing::ReadBundledBytes("pomoc", "nrser.txt"))) {
    const std::string line = Cp852ToUtf8(cp852_line);
    if (line.find("Przykład:") != std::string::npos) continue;
    if (std::regex_search(line, mask_grouping)) {
      EXPECT_NE(line.find("starsz"), std::string::npos) << line;
    }
    current_shown |= std::regex_search(line, inscription);
  }
  EXPECT_TRUE(current_shown);
}

std::string CaseName(const ::testing::TestParamInfo<const char*>& p) {
  const std::string name = p.param;
  // Googletest allows no dot in a test name, so "sw_t.txt" becomes "sw_t".
  return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Pomoc, HelpTextTest, ::testing::ValuesIn(kHelpFiles), CaseName);

}  // namespace
}  // namespace trevo
