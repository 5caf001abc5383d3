// The ten series files: each line in its category's format, whole-number ranges inside the
// category, no line hidden behind earlier ones, and a last line that catches the whole category.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp852_utf8.h"
#include "decoding/series_sheet.h"
#include "entry/console_sink.h"
#include "lookup/reference_file.h"
#include "series/category_layouts.h"
#include "series/series_file.h"
#include "tests/data/bundled_data.h"
#include "tests/support/fake_terminal.h"

namespace trevo {
namespace {

struct Category {
  int digit;
  const char* letters;  // the category letters a marking of this file may start with
};

void PrintTo(const Category& c, std::ostream* os) {
  *os << "category " << c.digit;
}

const Category kCategories[] = {{0, "T"}, {1, "G"}, {2, "H"}, {3, "KOR"}, {4, "LS"},
                                {5, "E"}, {6, "F"}, {7, "Z"}, {8, "I"},   {9, "U"}};

bool IsFourDigits(const std::string& s) {
  return s.size() == 4 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ';') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

class SeriesFileTest : public ::testing::TestWithParam<Category> {
 protected:
  const CategoryLayout& Layout() const {
    return kCategoryLayouts[static_cast<std::size_t>(GetParam().digit)];
  }
  std::vector<std::string> RawLines() const {
    return testing::SplitLines(testing::ReadBundledBytes("bazy", Layout().FileName));
  }
  std::vector<SeriesRecord> Records() {
    ReferenceFile file(Layout().FileName, 0x00FF);
    std::vector<SeriesRecord> records;
    while (!file.Reader().AtEndOfData())
      records.push_back(ReadSeriesRecord(file.Reader(), Layout()));
    file.Close();
    return records;
  }
  int First() const { return GetParam().digit * 1000; }
  int Last() const { return First() + 999; }

  testing::BundledDataDir dir_;
};

TEST_P(SeriesFileTest, EveryLineEndsInCrLfAndHoldsNoControlBytes) {
  EXPECT_EQ(testing::LineStructureFault(testing::ReadBundledBytes("bazy", Layout().FileName)), "");
}

TEST_P(SeriesFileTest, EveryLineHasTheFieldsOfItsCategoryAndAFourDigitRange) {
  const auto lines = RawLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const auto fields = SplitFields(line);
    // One field short runs the reader into the next line; one too many lands in Purpose.
    ASSERT_EQ(static_cast<int>(fields.size()), Layout().FieldCount()) << Cp852ToUtf8(line);
    EXPECT_TRUE(IsFourDigits(fields[0]) && IsFourDigits(fields[1])) << Cp852ToUtf8(line);
    // The last line stands for codes outside the table and has no marking of its own.
    if (i + 1 == lines.size()) continue;
    EXPECT_NE(std::string(GetParam().letters).find(fields[2].front()), std::string::npos)
        << Cp852ToUtf8(line);
  }
}

TEST_P(SeriesFileTest, TheProgramReadsOneRecordPerLineWithItsRange) {
  const auto lines = RawLines();
  const auto records = Records();
  ASSERT_EQ(records.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto fields = SplitFields(lines[i]);
    const SeriesRecord& r = records[i];
    EXPECT_EQ(r.RangeLow, std::stoi(fields[0])) << Cp852ToUtf8(lines[i]);
    EXPECT_EQ(r.RangeHigh, std::stoi(fields[1])) << Cp852ToUtf8(lines[i]);
    EXPECT_LE(r.RangeLow, r.RangeHigh) << Cp852ToUtf8(lines[i]);
    EXPECT_GE(r.RangeLow, First()) << Cp852ToUtf8(lines[i]);
    EXPECT_LE(r.RangeHigh, Last()) << Cp852ToUtf8(lines[i]);
    EXPECT_EQ(r.LetterCode, std::string_view(fields[2])) << Cp852ToUtf8(lines[i]);
    EXPECT_EQ(r.Purpose, std::string_view(fields.back())) << Cp852ToUtf8(lines[i]);
  }
}

TEST_P(SeriesFileTest, NoLineIsHiddenAndTheLastCatchesTheWholeCategory) {
  const auto records = Records();
  ASSERT_FALSE(records.empty());
  std::bitset<10000> covered;
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    const SeriesRecord& r = records[i];
    bool shows_somewhere = false;
    for (int n = r.RangeLow; n <= r.RangeHigh; ++n) {
      const auto bit = static_cast<std::size_t>(n);
      shows_somewhere |= !covered[bit];
      covered[bit] = true;
    }
    // The first covering line wins, so a line whose whole range came earlier is never shown.
    EXPECT_TRUE(shows_somewhere) << "hidden: " << r.RangeLow << "-" << r.RangeHigh << " "
                                 << Cp852ToUtf8(r.LetterCode);
  }
  const SeriesRecord& last = records.back();
  EXPECT_EQ(last.RangeLow, First());
  EXPECT_EQ(last.RangeHigh, Last());
  EXPECT_FALSE(last.WagonTypes.Empty()) << "the catch-all names the kind of wagon";
}

// Under the three lookup lines (rows 5 to 7) a sheet must leave rows 23 and 24 free for the
// serial number and the check digit, or the screen scrolls its title bar away.
TEST_P(SeriesFileTest, EverySheetLeavesRoomForTheSerialNumberAndTheCheckDigit) {
  const auto records = Records();
  std::bitset<10000> covered;
  for (const SeriesRecord& r : records) {
    int shown = -1;  // a type number for which this line is the series
    for (int n = r.RangeLow; n <= r.RangeHigh; ++n) {
      const auto bit = static_cast<std::size_t>(n);
      if (shown < 0 && !covered[bit]) shown = n;
      covered[bit] = true;
    }
    if (shown < 0) continue;  // reported by the hidden-line check
    const std::string digits = std::to_string(10000 + shown).substr(1);
    testing::FakeTerminal terminal;
    Console console(terminal);
    ConsoleSink sink(console);
    console.MoveCursor(1, 8);
    LookupSeriesSheet(sink, digits[0], digits[1], digits[2], digits[3]);
    EXPECT_LE(console.CursorRow(), 23) << digits << ":\n" << console.Page().Dump();
  }
}

std::string CaseName(const ::testing::TestParamInfo<Category>& p) {
  return "Category" + std::to_string(p.param.digit);
}

INSTANTIATE_TEST_SUITE_P(Bazy, SeriesFileTest, ::testing::ValuesIn(kCategories), CaseName);

}  // namespace
}  // namespace trevo
