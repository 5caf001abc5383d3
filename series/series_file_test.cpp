/*
 * Checks how bounds are converted, how one line fills a record and how a search picks a line.
 * Expected values are literal, except in the refusal test, which takes its verdict from
 * ConvertBound and holds FindSeriesRecord to it. Reading and searching both move the reader, so a
 * case that needs the start of the data builds its own scratch directory and file. The record
 * tests use category 1, whose twelve fields need eleven separators; lines with fewer or more show
 * where a field ends.
 */
#include "series/series_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/fixture_reader.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

// The limits are tested from both sides: $7FFFFFFF is the maximum, while $80000000 is one past it
// and must give 0, not wrap to a negative number. With a minus in front, the same digits are
// exactly the minimum and are kept.
TEST(ConvertBound, ReadsWholeNumbersOnly) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  const std::vector<Case> cases = {
      {"620", 620},
      {"   620", 620},
      {"+620", 620},
      {"0620", 620},
      {"-1", -1},
      {"$1F", 31},
      {"$1f", 31},
      {" -$10", -16},
      {"2147483647", std::numeric_limits<std::int32_t>::max()},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
      {"-$80000000", std::numeric_limits<std::int32_t>::min()},
      // Anything else gives 0.
      {"620 ", 0},
      {"", 0},
      {"   ", 0},
      {"+", 0},
      {"-", 0},
      {"$", 0},
      {"++1", 0},
      {"- 1", 0},
      {"6 20", 0},
      {"12a", 0},
      {"1A", 0},
      {"$G", 0},
      {"1$2", 0},
      {"$+1", 0},
      {"6,5", 0},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"$80000000", 0},
      {"$FFFFFFFF", 0},
      {"99999999999999999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertBound(c.text), c.value) << "[" << c.text << "]";
}

// Category 1: range, four header fields, Length, LoadArea, BearingType, Speed, OpeningCount,
// Purpose: 12 fields.
const CategoryLayout& kCategory1 = kCategoryLayouts[1];

// The file order is that of the layout, not of SeriesField: here the wagon types come straight
// after the letter code. The twelfth field takes the rest of the line, so the semicolon inside
// "drobnica; paczki" stays. Capacity, which this category does not carry, is left empty.
TEST(ReadSeriesRecord, FillsTheFieldsOfTheCategoryInFileOrder) {
  testing::ScratchDir dir;
  testing::FixtureReader file(
      dir, "600;699;Gags;Gags 401;4;28,0;15,8;44,5;toczne;100;4;drobnica; paczki\r\n");
  const SeriesRecord r = ReadSeriesRecord(file.Reader(), kCategory1);
  EXPECT_EQ(r.RangeLow, 600);
  EXPECT_EQ(r.RangeHigh, 699);
  EXPECT_EQ(r.LetterCode, "Gags");
  EXPECT_EQ(r.WagonTypes, "Gags 401");
  EXPECT_EQ(r.AxleCount, "4");
  EXPECT_EQ(r.MaxLoad, "28,0");
  EXPECT_EQ(r.Length, "15,8");
  EXPECT_EQ(r.LoadArea, "44,5");
  EXPECT_EQ(r.BearingType, "toczne");
  EXPECT_EQ(r.Speed, "100");
  EXPECT_EQ(r.OpeningCount, "4");
  EXPECT_EQ(r.Purpose, "drobnica; paczki");
  EXPECT_TRUE(r.Capacity.Empty());
  EXPECT_TRUE(file.Reader().AtEndOfData());
}

// ReadField stops at a line end without taking it; ReadRestOfLine takes it. So one missing field
// leaves Purpose empty and the next line whole. With two missing, the read of Speed starts at the
// line end and runs through it to the ";" after 7; OpeningCount then gets 8 and Purpose the rest
// of the second line.
TEST(ReadSeriesRecord, LinesOfTheWrongLength) {
  const std::string next = "7;8;b;b;b;b;b;b;b;b;b;next\r\n";
  const std::string k300(300, 'z');
  struct Case {
    const char* name;
    std::string line;
    Text SeriesRecord::*field;
    std::string expected;
    bool next_line_intact;
  };
  const std::vector<Case> cases = {
      {"LastFieldMissing", "1;2;a;a;a;a;a;a;a;a;open\r\n", &SeriesRecord::OpeningCount, "open",
       true},
      {"LastFieldMissingIsEmpty", "1;2;a;a;a;a;a;a;a;a;open\r\n", &SeriesRecord::Purpose, "", true},
      {"SurplusFieldsJoinPurpose", "1;2;a;a;a;a;a;a;a;a;a;p;q;r\r\n", &SeriesRecord::Purpose,
       "p;q;r", true},
      {"LongFieldKeeps255", "1;2;" + k300 + ";types;a;a;a;a;a;a;a;p\r\n", &SeriesRecord::LetterCode,
       std::string(255, 'z'), true},
      {"FieldsAfterALongFieldStayInPlace", "1;2;" + k300 + ";types;a;a;a;a;a;a;a;p\r\n",
       &SeriesRecord::WagonTypes, "types", true},
      {"LongPurposeKeeps255", "1;2;a;a;a;a;a;a;a;a;a;" + k300 + "\r\n", &SeriesRecord::Purpose,
       std::string(255, 'z'), true},
      // Two fields short: the line end is read into Speed, which runs on into the next line.
      {"TwoShortRunsIntoNextLine", "1;2;a;a;a;a;a;a;bearing\r\n", &SeriesRecord::Speed, "\r\n7",
       false},
      {"TwoShortTakesNextLineAsLastFields", "1;2;a;a;a;a;a;a;bearing\r\n", &SeriesRecord::Purpose,
       "b;b;b;b;b;b;b;b;b;next", false},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    testing::FixtureReader file(dir, c.line + next);
    const SeriesRecord record = ReadSeriesRecord(file.Reader(), kCategory1);
    EXPECT_EQ(std::string((record.*c.field).View()), c.expected) << c.name;
    // A line that was swallowed leaves no second record to read, and the data must be at its end
    // already.
    if (c.next_line_intact) {
      const SeriesRecord following = ReadSeriesRecord(file.Reader(), kCategory1);
      EXPECT_EQ(following.RangeLow, 7) << c.name;
      EXPECT_EQ(following.Purpose, "next") << c.name;
    }
    EXPECT_TRUE(file.Reader().AtEndOfData()) << c.name;
  }
}

// Only the bounds and the letters vary; the letters mark the line, so LetterCode tells which one
// was found.
std::string Category1Line(const std::string& low, const std::string& high,
                          const std::string& letters) {
  return low + ";" + high + ";" + letters + ";t;4;20;10;30;toczne;100;2;cel\r\n";
}

TEST(FindSeriesRecord, FirstCoveringLineWins) {
  // 655 lies in both A and B, and A stands first. C has its bounds reversed and covers nothing, so
  // 705 is not found. The bounds of D are no numbers and both become 0, so D covers type 0 alone.
  // $3E8 is 1000. The closing 0x1A byte must count as the end of the data.
  const std::string file = Category1Line("600", "699", "A") + Category1Line("650", "660", "B") +
                           Category1Line("710", "700", "C") + Category1Line("x", "y", "D") +
                           Category1Line("-5", "-1", "E") + Category1Line("$3E8", "$3E8", "F") +
                           Category1Line("  800", "  899", "G") + "\x1A";
  struct Case {
    std::int32_t type_number;
    std::string letters;  // empty: no line covers it
  };
  const std::vector<Case> cases = {
      {600, "A"}, {699, "A"},  {655, "A"}, {599, ""},  {700, ""}, {705, ""},  {0, "D"},
      {-3, "E"},  {1000, "F"}, {800, "G"}, {899, "G"}, {900, ""}, {5000, ""},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    testing::FixtureReader reader(dir, file);
    const std::optional<SeriesRecord> found =
        FindSeriesRecord(reader.Reader(), kCategory1, c.type_number);
    if (c.letters.empty()) {
      EXPECT_FALSE(found.has_value()) << c.type_number << " found " << found->LetterCode.View();
      EXPECT_TRUE(reader.Reader().AtEndOfData());
    } else {
      ASSERT_TRUE(found.has_value()) << c.type_number;
      EXPECT_EQ(found->LetterCode, c.letters) << c.type_number;
    }
  }
}

// Lines whose bounds have as many digits as the type number are refused without converting
// them: every shape of bound, on a line long or short, is refused or taken as its converted
// bounds say.
TEST(FindSeriesRecord, RefusesLinesAsTheirConvertedBoundsDo) {
  struct Bounds {
    std::string low;
    std::string high;
  };
  // "/" and ":" are the characters just before "0" and just after "9". The ";" in "63;" ends the
  // field early, so the file's bound is 63 while ConvertBound gives 0 for the whole text; 620
  // exceeds both, so the verdict is the same.
  const std::vector<Bounds> ranges = {
      {"7", "7"},
      {"0", "9"},
      {"99", "100"},
      {"100", "99"},
      {"620", "630"},
      {"062", "630"},
      {"0620", "0630"},
      {"+62", "630"},
      {" 62", "630"},
      {"6:0", "630"},
      {"620", "63;"},
      {"999", "1000"},
      {"3100", "3199"},
      {"1234567", "1234568"},
      {"00000620", "620"},
      {"12345678", "12345679"},
      {"99999999", "99999999"},
      {"123456789", "123456789"},
      {"1", "123456789"},
      {"1234567", "12345678"},  // the second ";" after the 16th character
      {"", "5"},
      {"5", ""},
      {"+5", "6"},
      {" 5", "6"},
      {"5 ", "6"},
      {"$A", "$B"},
      {"5:", "6"},
      {"/5", "6"},
      {"\xB5", "\xB6"},  // digits with the high bit set
      {"-6", "-5"},
  };
  const std::vector<std::int32_t> numbers = {
      -6,  -5,  0,   5,   6,   7,   8,        9,        10,       11,        99,
      100, 101, 619, 620, 630, 631, 12345678, 12345679, 99999999, 123456789,
  };
  // Covers every 32-bit number, so a refused first line gives Z instead of nothing. It also shows
  // that the refused line was skipped exactly to its end.
  const std::string everything = Category1Line("-2147483648", "2147483647", "Z");
  for (const Bounds& bounds : ranges) {
    const std::vector<std::string> lines = {
        Category1Line(bounds.low, bounds.high, "R"),
        bounds.low + ";" + bounds.high + ";R;;;;;;;;;\r\n",
    };
    for (const std::string& line : lines) {
      for (const std::int32_t number : numbers) {
        testing::ScratchDir dir;
        testing::FixtureReader reader(dir, line + everything);
        const std::optional<SeriesRecord> found =
            FindSeriesRecord(reader.Reader(), kCategory1, number);
        // A bound that does not convert counts as 0: "5 " to "6" covers 0, 5 and 6 of the numbers,
        // while "5" to "" covers none.
        const bool covered =
            ConvertBound(bounds.low) <= number && number <= ConvertBound(bounds.high);
        ASSERT_TRUE(found.has_value()) << line << number;
        EXPECT_EQ(found->LetterCode, covered ? "R" : "Z") << line << number;
      }
    }
  }
}

// Both lines cover 655. A search leaves the reader after the line it found, so repeating it yields
// the later matches in turn; to get the first match of a file, the reader must stand at its start.
TEST(FindSeriesRecord, SearchGoesOnFromWhereItStopped) {
  testing::ScratchDir dir;
  testing::FixtureReader reader(
      dir, Category1Line("600", "699", "A") + Category1Line("650", "660", "B"));
  ASSERT_EQ(FindSeriesRecord(reader.Reader(), kCategory1, 655)->LetterCode, "A");
  ASSERT_EQ(FindSeriesRecord(reader.Reader(), kCategory1, 655)->LetterCode, "B");
  EXPECT_FALSE(FindSeriesRecord(reader.Reader(), kCategory1, 655).has_value());
}

}  // namespace
}  // namespace trevo
