// Every series line against its letters: each field of the line decoded again from the index
// letters by the rules of letter_rules.cpp and compared with what the program reads; every
// digit-6 text of rodz_t.txt against every code of its group; and the codes that rest on a
// single source marked as such.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/cp852.h"
#include "console/cp852_utf8.h"
#include "lookup/reference_file.h"
#include "series/category_layouts.h"
#include "series/series_file.h"
#include "tests/data/bundled_data.h"
#include "tests/data/letter_rules.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

using testing::DecodeCategoryOnly;
using testing::DecodedMarking;
using testing::DecodeMarking;
using testing::IndexLetterRuns;

// Codes that only one of the two conversions of the official table holds, and 3800, which no
// conversion holds (a bare "R", seen on one published fleet list).
const std::set<int> kOneConversionCodes = {
    1888, 2928, 3203, 3564, 4224, 4534, 4655, 4659, 4691, 4830, 4884, 4885, 4886, 4887, 4888, 4889,
    5486, 5508, 7600, 7601, 7602, 7603, 7604, 7605, 7606, 7607, 7608, 7609, 9600, 9916, 9918, 9930};
constexpr int kFleetListCode = 3800;
constexpr std::string_view kOneConversionNote = " (kod nowszy, niepotwierdzony)";
constexpr std::string_view kFleetListNote = " (niepotwierdzony, wg wykazu taboru)";

std::vector<SeriesRecord> ReadRecords(const CategoryLayout& layout) {
  ReferenceFile file(layout.FileName, 0x00FF);
  std::vector<SeriesRecord> records;
  while (!file.Reader().AtEndOfData()) records.push_back(ReadSeriesRecord(file.Reader(), layout));
  file.Close();
  return records;
}

std::string Utf8(std::string_view cp852) {
  return Cp852ToUtf8(cp852);
}

std::string_view MarkingOf(const SeriesRecord& r) {
  const std::string_view code = r.LetterCode;
  return code.substr(0, code.find(' '));
}

// The fields of the line that differ from what its letters say, one text each.
std::vector<std::string> LineFaults(int digit, const SeriesRecord& r, bool catch_all) {
  const CategoryLayout& layout = kCategoryLayouts[static_cast<std::size_t>(digit)];
  const DecodedMarking decoded =
      catch_all ? DecodeCategoryOnly(digit)
                : testing::DecodeSeriesLine(digit, r.RangeLow, r.RangeHigh, MarkingOf(r));
  std::vector<std::string> faults;
  for (const std::string& run : decoded.unexplained) {
    faults.push_back("letter " + run + " is spelled out by no rule");
  }
  std::vector<SheetLine> lines(kSheetHeaderLines.begin(), kSheetHeaderLines.end());
  lines.insert(lines.end(), layout.Lines.begin(), layout.Lines.end());
  for (const SheetLine& line : lines) {
    if (line.Field == Field::kLetterCode && !catch_all) continue;
    const std::string shown = Utf8(FieldText(r, line.Field));
    const std::string expected = decoded.Field(line.Field);
    if (shown != expected) {
      std::string fault = Utf8(line.Label);
      fault.append("'").append(shown).append("' where the letters give '");
      fault.append(expected).append("'");
      faults.push_back(std::move(fault));
    }
  }
  return faults;
}

template <typename Literal>
std::string Cp852(const Literal& literal) {
  return std::string(std::string_view(literal));
}

std::string Describe(const SeriesRecord& r) {
  return std::to_string(r.RangeLow) + "-" + std::to_string(r.RangeHigh) + " " + Utf8(r.LetterCode);
}

class LetterMarkingTest : public ::testing::TestWithParam<int> {
 protected:
  const CategoryLayout& Layout() const {
    return kCategoryLayouts[static_cast<std::size_t>(GetParam())];
  }
  testing::BundledDataDir dir_;
};

TEST_P(LetterMarkingTest, EveryLineSaysWhatItsLettersSayFieldByField) {
  const auto records = ReadRecords(Layout());
  ASSERT_FALSE(records.empty());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const bool catch_all = i + 1 == records.size();
    for (const std::string& fault : LineFaults(GetParam(), records[i], catch_all)) {
      ADD_FAILURE() << Layout().FileName << " " << Describe(records[i]) << ": " << fault;
    }
  }
}

TEST_P(LetterMarkingTest, CodesOnASingleSourceSayIt) {
  const auto records = ReadRecords(Layout());
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const SeriesRecord& r = records[i];
    const std::string_view note = r.LetterCode.View().substr(MarkingOf(r).size());
    for (int code = r.RangeLow; code <= r.RangeHigh; ++code) {
      const std::string_view expected = code == kFleetListCode               ? kFleetListNote
                                        : kOneConversionCodes.contains(code) ? kOneConversionNote
                                                                             : "";
      EXPECT_EQ(Utf8(note), expected) << code << " " << Utf8(r.LetterCode);
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<int>& p) {
  return "Category" + std::to_string(p.param);
}

INSTANTIATE_TEST_SUITE_P(Bazy, LetterMarkingTest, ::testing::Range(0, 10), CaseName);

// What a digit-6 text of rodz_t.txt may say about a group, and how to tell it of one code.
struct Claim {
  const char* text;
  bool (*holds)(const DecodedMarking& decoded, const std::vector<std::string>& runs);
};

bool HasRun(const std::vector<std::string>& runs, std::string_view run) {
  return std::find(runs.begin(), runs.end(), run) != runs.end();
}

bool Axles(const DecodedMarking& d, std::string_view axles) {
  return d.Field(Field::kAxleCount) == axles;
}
bool Speed(const DecodedMarking& d, std::string_view speed) {
  return d.Field(Field::kSpeed) == speed;
}
bool Types(const DecodedMarking& d, std::string_view part) {
  return d.Field(Field::kWagonTypes).find(part) != std::string::npos;
}

using Runs = std::vector<std::string>;
const Claim kClaims[] = {
    {"2 osie", [](const DecodedMarking& d, const Runs&) { return Axles(d, "2"); }},
    {"2 lub 3 osie", [](const DecodedMarking& d, const Runs&) { return Axles(d, "2 lub 3"); }},
    {"4 osie", [](const DecodedMarking& d, const Runs&) { return Axles(d, "4"); }},
    {"6 osi lub więcej",
     [](const DecodedMarking& d, const Runs&) { return Axles(d, "6 i więcej"); }},
    {"bez s", [](const DecodedMarking& d, const Runs&) { return Speed(d, ""); }},
    {"s", [](const DecodedMarking& d, const Runs&) { return Speed(d, "100"); }},
    {"ss", [](const DecodedMarking& d, const Runs&) { return Speed(d, "120"); }},
    {"s lub ss", [](const DecodedMarking& d, const Runs&) { return !Speed(d, ""); }},
    {"k lub kk",
     [](const DecodedMarking&, const Runs& r) { return HasRun(r, "k") || HasRun(r, "kk"); }},
    {"kk", [](const DecodedMarking&, const Runs& r) { return HasRun(r, "kk"); }},
    {"n", [](const DecodedMarking&, const Runs& r) { return HasRun(r, "n"); }},
    {"b", [](const DecodedMarking&, const Runs& r) { return HasRun(r, "b"); }},
    {"bb", [](const DecodedMarking&, const Runs& r) { return HasRun(r, "bb"); }},
    {"g", [](const DecodedMarking&, const Runs& r) { return HasRun(r, "g"); }},
    // G b is a capacity of at least 70 m3 on two axles, a length on more.
    {"b (70 m3 i więcej)",
     [](const DecodedMarking& d, const Runs& r) { return HasRun(r, "b") && Axles(d, "2"); }},
    {"do owoców i warzyw", [](const DecodedMarking&, const Runs& r) { return HasRun(r, "h"); }},
    {"do kontenerów", [](const DecodedMarking&, const Runs& r) { return HasRun(r, "g"); }},
    {"do ładunków poza skrajnią",
     [](const DecodedMarking&, const Runs& r) { return HasRun(r, "i"); }},
    {"wieloczłonowy",
     [](const DecodedMarking& d, const Runs&) { return Types(d, "wieloczłonow"); }},
    {"wieloczłonowa",
     [](const DecodedMarking& d, const Runs&) { return Types(d, "wieloczłonow"); }},
    {"przegubowa lub wieloczłonowa",
     [](const DecodedMarking& d, const Runs&) {
       return Types(d, "przegubow") || Types(d, "wieloczłonow");
     }},
};

struct GroupCode {
  int code;
  DecodedMarking decoded;
  Runs runs;
};

// Every code the series files hold, by its digits 5 and 6; the last line of a file holds none.
std::map<int, std::vector<GroupCode>> CodesByGroup() {
  std::map<int, std::vector<GroupCode>> groups;
  for (int digit = 0; digit < 10; ++digit) {
    const auto records = ReadRecords(kCategoryLayouts[static_cast<std::size_t>(digit)]);
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
      const std::string_view marking = MarkingOf(records[i]);
      const DecodedMarking decoded = DecodeMarking(digit, marking);
      for (int code = records[i].RangeLow; code <= records[i].RangeHigh; ++code) {
        groups[code / 100].push_back({code, decoded, IndexLetterRuns(marking)});
      }
    }
  }
  return groups;
}

// A digit-6 text states what every code of its group has; "zwykle" marks what most of them
// have, but not all. A text that claims anything else cannot be checked and is refused.
TEST(KindOfWagon, EveryDigit6TextHoldsForTheCodesOfItsGroup) {
  testing::BundledDataDir dir;
  const auto groups = CodesByGroup();
  for (const std::string& line :
       testing::SplitLines(testing::ReadBundledBytes("bazy", "rodz_t.txt"))) {
    const std::string text = Utf8(line);
    const int group = std::stoi(text.substr(0, 2));
    const std::string category = testing::CategoryOfGroup(group);
    ASSERT_TRUE(text.substr(3).starts_with(category)) << text;
    std::string rest = text.substr(3 + category.size());
    const auto it = groups.find(group);
    if (it == groups.end()) {
      // Until 1988 category T was numbered with digit 5 as well; the table holds none of them.
      const bool numbered_t_before = group == 56 || group == 57;
      EXPECT_EQ(rest, numbered_t_before ? "; przed 1988 r. też wagony T" : "")
          << "no code of the table is in this group: " << text;
      continue;
    }
    if (rest.empty()) continue;
    ASSERT_TRUE(rest.starts_with("; ")) << text;
    rest = rest.substr(2) + ", ";
    for (std::size_t at = 0; at < rest.size();) {
      const std::size_t end = rest.find(", ", at);
      std::string claim = rest.substr(at, end - at);
      at = end + 2;
      const bool typical = claim.starts_with("zwykle ");
      if (typical) claim = claim.substr(7);
      const Claim* known = nullptr;
      for (const Claim& c : kClaims) {
        if (claim == c.text) known = &c;
      }
      if (known == nullptr) {
        ADD_FAILURE() << "'" << claim << "' is no claim that can be checked: " << text;
        continue;
      }
      std::size_t holding = 0;
      std::string exceptions;
      for (const GroupCode& c : it->second) {
        if (known->holds(c.decoded, c.runs)) {
          ++holding;
        } else if (exceptions.size() < 60) {
          exceptions += " " + std::to_string(c.code);
        }
      }
      const std::size_t all = it->second.size();
      if (typical) {
        EXPECT_GT(2 * holding, all) << "'" << claim << "' is not even typical: " << text;
        EXPECT_LT(holding, all) << "'" << claim << "' holds for every code, say so: " << text;
      } else {
        EXPECT_EQ(holding, all) << "'" << claim << "' fails for" << exceptions << ": " << text;
      }
    }
  }
}

// The two faults the comparison was written for: the roof of every T code outside the table
// shown as its bearings, and the length of two units given to a wagon of three.
TEST(LetterMarkingFaults, AreFoundInTheLinesThatHadThem) {
  testing::ScratchDir dir;
  dir.WriteFile("bazy/ser_0t.txt",
                "0000;0999;kodu nie ma w tabeli;wagon z otwieranym dachem;;;;;;;otwierany;;\r\n");
  dir.WriteFile("bazy/ser_2h.txt",
                "2912;2912;Hccerrs;wagon kryty specjalny wieloczłonowy, 3 człony;;;22-27;;;;100;"
                "drzwi czołowe i wyposażenie do aut\r\n"_cp852);
  const auto t = ReadRecords(kCategoryLayouts[0]);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(LineFaults(0, t[0], true),
            (std::vector<std::string>{" ■ Rodzaj dachu: '' where the letters give 'otwierany'",
                                      " ■ Rodzaj łożysk: 'otwierany' where the letters give ''"}));
  const auto h = ReadRecords(kCategoryLayouts[2]);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(LineFaults(2, h[0], false),
            (std::vector<std::string>{" ■ Długość ładunkowa: '22-27' where the letters give ''"}));
}

// Lines as they were before the footnotes were read, each with what a footnote settles: a T
// wagon with gravity unloading is never marked b or m, so its length is unknown; an I wagon with
// mechanical refrigeration is never marked l, so its ice bunkers are unknown; a U wagon with i is
// never marked n, so its band is open above; a two-axle H wagon with f may hold less than 70 m3.
TEST(LetterMarkingFaults, FootnotesSettleWhatAMissingLetterCannot) {
  struct Case {
    int digit;
    std::string line;  // CP852
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {0,
       Cp852("0636;0636;Tadds;wagon z otwieranym dachem;4;50-60;15-18;;;otwierany;;100;"
             "wyład. dozowany dwustronny dolny\r\n"_cp852),
       {" ■ Długość ładunkowa: '15-18' where the letters give ''"}},
      {8,
       Cp852("8000;8000;Igs;wagon z regulacją temperatury;2;15-25;;19-22;;"
             "zbiorniki co najmniej 3,5 m3;nie;;100;"
             "izolacja IN, kraty w podłodze, chłodzenie mech.\r\n"_cp852),
       {" ■ Rodzaj lodu: 'zbiorniki co najmniej 3,5 m3' where the letters give ''"}},
      {9,
       Cp852(
           "9004;9004;Uais;wagon specjalny;4;50-60;;;;;;;100;do ładunków poza skrajnią\r\n"_cp852),
       {" ■ Maksymalna granica obciążenia: '50-60' where the letters give '50 i więcej'"}},
      {2,
       Cp852("2200;2200;Hbfs;wagon kryty specjalny;2;25-28;12-14;;70 i więcej;;100;"
             "ruch z W. Brytanią\r\n"_cp852),
       {" ■ Pojemność: '70 i więcej' where the letters give ''"}},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    const CategoryLayout& layout = kCategoryLayouts[static_cast<std::size_t>(c.digit)];
    dir.WriteFile("bazy/" + std::string(layout.FileName), c.line);
    const auto records = ReadRecords(layout);
    ASSERT_EQ(records.size(), 1u) << Utf8(c.line);
    EXPECT_EQ(LineFaults(c.digit, records[0], false), c.faults) << Utf8(c.line);
  }
}

}  // namespace
}  // namespace trevo
