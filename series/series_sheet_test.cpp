/*
 * Checks the sheet that ShowSeriesSheet prints for four type digits. The tests write small series
 * files into a scratch directory's "bazy", show a sheet on the fixture's console, compare its rows
 * piece by piece with text and colour, and end with ExpectCleanReturn, given the number of rows
 * the sheet takes. Failures to open a file end the program, so they are tested apart, in child
 * processes.
 */
#include "series/series_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/runtime_error.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/row_check.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/work_area_fixture.h"

namespace trevo {
namespace {

using testing::Piece;
using testing::RowHas;

// A sheet printed where the freight wagon screen leaves the cursor.
class SeriesSheet : public testing::WorkAreaFixture {
 protected:
  // The array reference takes only literals of four characters and their terminator; a longer or
  // shorter one does not compile.
  void Show(const char (&type_digits)[5]) {
    ShowSeriesSheet(sink_, type_digits[0], type_digits[1], type_digits[2], type_digits[3]);
  }
};

// 9651 lies above the first line's 9000 to 9599, so the second line must be shown. Its fields 3 to
// 14 give the twelve rows, decimal commas kept and units added.
TEST_F(SeriesSheet, CategoryNineLineByLine) {
  dir_.WriteFile("bazy/ser_9u.txt",
                 "9000;9599;Uacns;Uacns 931;4;58,0;12,5;55;2;0,9;grawitacyjny;toczne;100;x\r\n"
                 "9600;9699;Uacs;Uacs 939;4;60,0;14,50;62;3;1,2;pneumatyczny;toczne;100;"
                 "cement luzem\r\n");
  Show("9651");
  const std::vector<std::vector<Piece>> rows = {
      {{" ■ Oznaczenie literowe: ", kLightGray}, {"Uacs", kWhite}},
      {{" ■ Typy wagonu: ", kLightGray}, {"Uacs 939", kWhite}},
      {{" ■ Liczba osi: ", kLightGray}, {"4", kWhite}},
      {{" ■ Maksymalna granica obciążenia: ", kLightGray}, {"60,0 [t.]", kWhite}},
      {{" ■ Długość ze zderzakami: ", kLightGray}, {"14,50 [m]", kWhite}},
      {{" ■ Pojemność: ", kLightGray}, {"62 [m3]", kWhite}},
      {{" ■ Liczba zbiorników: ", kLightGray}, {"3", kWhite}},
      {{" ■ Długość mostu: ", kLightGray}, {"1,2 [m]", kWhite}},
      {{" ■ Sposób wyładunku: ", kLightGray}, {"pneumatyczny", kWhite}},
      {{" ■ Rodzaj łożysk: ", kLightGray}, {"toczne", kWhite}},
      {{" ■ Prędkość: ", kLightGray}, {"100 [km/h]", kWhite}},
      {{" ■ Przeznaczenie: ", kLightGray}, {"cement luzem", kWhite}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + static_cast<int>(i), rows[i], kBlue))
        << "sheet line " << i + 1;
  ExpectCleanReturn(12);
}

// Each category's file, and the label and unit of fields 7 to N, as the sheets must show them.
struct ExpectedCategory {
  std::string file_name;
  std::vector<std::pair<std::string, std::string>> lines;
};

const std::pair<std::string, std::string> kLoadingLength{" ■ Długość ładunkowa: ", " [m]"};
// Stands at field 7 in categories 7 to 9, where categories 0 to 6 have the loading length.
const std::pair<std::string, std::string> kBufferLength{" ■ Długość ze zderzakami: ", " [m]"};
const std::pair<std::string, std::string> kLoadArea{" ■ Powierzchnia ładunkowa: ", " [m2]"};
const std::pair<std::string, std::string> kCapacity{" ■ Pojemność: ", " [m3]"};
const std::pair<std::string, std::string> kWalls{" ■ Rodzaj ścian: ", ""};
const std::pair<std::string, std::string> kStanchions{" ■ Rodzaj kłonic: ", ""};
const std::pair<std::string, std::string> kFittings{" ■ Wyposażenie dodatkowe: ", ""};
const std::pair<std::string, std::string> kBearing{" ■ Rodzaj łożysk: ", ""};
const std::pair<std::string, std::string> kSpeed{" ■ Prędkość: ", " [km/h]"};
const std::pair<std::string, std::string> kPurpose{" ■ Przeznaczenie: ", ""};

// Indexed by category digit, so the order of entries matters. The labels are written out here, not
// taken from kCategoryLayouts, so that a mistake in the layouts shows. The pairs above must stay
// above: they are initialized in order of definition and copied here.
const std::vector<ExpectedCategory> kExpectedCategories = {
    {"ser_0t.txt",
     {kLoadingLength, kLoadArea, kCapacity, {" ■ Rodzaj dachu: ", ""}, kBearing, kSpeed, kPurpose}},
    {"ser_1g.txt",
     {kLoadingLength, kLoadArea, kBearing, kSpeed, {" ■ Liczba otworów: ", ""}, kPurpose}},
    {"ser_2h.txt", {kLoadingLength, kLoadArea, kCapacity, kBearing, kSpeed, kPurpose}},
    {"ser_3kr.txt", {kLoadingLength, kWalls, kStanchions, kBearing, kSpeed, kPurpose}},
    {"ser_4ls.txt", {kLoadingLength, kWalls, kStanchions, kBearing, kSpeed, kFittings, kPurpose}},
    {"ser_5e.txt",
     {kLoadingLength, kLoadArea, kCapacity, kWalls, kBearing, kSpeed, kFittings, kPurpose}},
    {"ser_6f.txt",
     {kLoadingLength, kCapacity, {" ■ Rodzaj wyładunku: ", ""}, kBearing, kSpeed, kPurpose}},
    {"ser_7z.txt",
     {kBufferLength,
      kCapacity,
      {" ■ Urządzenia dodatkowe: ", ""},
      {" ■ Sposób wyładunku: ", ""},
      {" ■ Zbiorniki - liczba/materiał: ", ""},
      kBearing,
      kSpeed,
      kPurpose}},
    {"ser_8i.txt",
     {kBufferLength,
      kLoadArea,
      kCapacity,
      {" ■ Rodzaj lodu: ", ""},
      {" ■ Haki na mięso: ", ""},
      kBearing,
      kSpeed,
      kPurpose}},
    {"ser_9u.txt",
     {kBufferLength,
      kCapacity,
      {" ■ Liczba zbiorników: ", ""},
      {" ■ Długość mostu: ", " [m]"},
      {" ■ Sposób wyładunku: ", ""},
      kBearing,
      kSpeed,
      kPurpose}},
};

// For category 2 the line runs from v3 to v12: four header rows and six of its own, the fourth row
// reading "v6 [t.]". The range 0 to 9999 covers each number asked, 0123 to 9123.
TEST_F(SeriesSheet, EveryCategoryShowsItsFieldsInFileOrder) {
  const std::vector<std::pair<std::string, std::string>> header = {
      {" ■ Oznaczenie literowe: ", ""},
      {" ■ Typy wagonu: ", ""},
      {" ■ Liczba osi: ", ""},
      {" ■ Maksymalna granica obciążenia: ", " [t.]"}};
  for (int category = 0; category < 10; ++category) {
    const ExpectedCategory& expected = kExpectedCategories[static_cast<std::size_t>(category)];
    std::vector<std::pair<std::string, std::string>> lines = header;
    lines.insert(lines.end(), expected.lines.begin(), expected.lines.end());
    // Field p of the line holds "v<p>", so a value shown in the wrong place is caught.
    std::string line = "0;9999";
    for (std::size_t p = 3; p <= lines.size() + 2; ++p) line += ";v" + std::to_string(p);
    dir_.WriteFile("bazy/" + expected.file_name, line + "\r\n");

    StartAtFirstRow();
    const char digit = static_cast<char>('0' + category);
    ShowSeriesSheet(sink_, digit, '1', '2', '3');
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(RowHas(
          console_.Page(), kFirstRow + static_cast<int>(i),
          {{lines[i].first, kLightGray}, {"v" + std::to_string(i + 3) + lines[i].second, kWhite}},
          kBlue))
          << "category " << category << ", sheet line " << i + 1;
    // Names the category in failures reported from inside ExpectCleanReturn; the row checks above
    // stream it themselves.
    SCOPED_TRACE("category " + std::to_string(category));
    ExpectCleanReturn(static_cast<int>(lines.size()));
  }
}

// Spaces around a value are kept. The empty field 6 still gets its unit, while the empty wagon
// types and purpose leave their labels alone.
TEST_F(SeriesSheet, ValuesAreShownAsRead) {
  dir_.WriteFile("bazy/ser_2h.txt", "2000;2999;  Eaos ;;4;;12,7;;;;;\r\n");
  Show("2345");
  const Piece label{" ■ Maksymalna granica obciążenia: ", kLightGray};
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow,
                     {{" ■ Oznaczenie literowe: ", kLightGray}, {"  Eaos ", kWhite}}, kBlue));
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 1, {{" ■ Typy wagonu: ", kLightGray}}, kBlue));
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 3, {label, {" [t.]", kWhite}}, kBlue));
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 9, {{" ■ Przeznaczenie: ", kLightGray}}, kBlue));
  ExpectCleanReturn(10);
}

// The label's 16 characters and the value's 100 take two rows, so the axles come at kFirstRow + 3
// instead of + 2, and ten sheet lines take 11 rows.
TEST_F(SeriesSheet, LongValueWrapsAndPushesLaterLinesDown) {
  const std::string types(100, 'T');
  dir_.WriteFile("bazy/ser_3kr.txt", "3000;3999;Res;" + types + ";4;60;18,5;a;b;c;120;d\r\n");
  Show("3999");
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 1,
                     {{" ■ Typy wagonu: ", kLightGray}, {types, kWhite}}, kBlue));
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 3,
                     {{" ■ Liczba osi: ", kLightGray}, {"4", kWhite}}, kBlue));
  ExpectCleanReturn(11);
}

// ConvertBound makes 0 of "low" and of "high", a range from 0 to 0 that covers type 0; the line
// before starts at 1 and is passed over.
TEST_F(SeriesSheet, TypeZeroReadsCategoryZeroAndNonNumericRangesCoverIt) {
  dir_.WriteFile("bazy/ser_0t.txt",
                 "1;9999;Wrong;a;a;a;a;a;a;a;a;a;a\r\nlow;high;Zero;a;a;a;a;a;a;a;a;a;a\r\n");
  Show("0000");
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow,
                     {{" ■ Oznaczenie literowe: ", kLightGray}, {"Zero", kWhite}}, kBlue));
  ExpectCleanReturn(11);
}

// 4150 is above the first range, and the second is reversed, so it covers nothing: 4200 is already
// too high. That last line also has only five fields, and the search must still end without an
// answer.
TEST_F(SeriesSheet, UnknownSeriesGetsOneLine) {
  dir_.WriteFile("bazy/ser_4ls.txt", "4000;4099;Rs;a;a;a;a;a;a;a;a;a;a\r\n4200;4100;X;a;a\r\n");
  Show("4150");
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow, {{" ■ Seria: brak w bazie", kLightGray}}, kBlue));
  ExpectCleanReturn(1);
}

// ":" follows "9" in ASCII, so less "0" it would be 10, one past the last category. Trying to open
// a file here would end the program with a run-time error.
TEST_F(SeriesSheet, CategoryMustBeADigit) {
  dir_.MakeDir("bazy");  // no series file: a non-digit category opens none
  Show(":000");
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow, {{" ■ Seria: brak w bazie", kLightGray}}, kBlue));
  ExpectCleanReturn(1);
}

// The link's relative target is resolved from the scratch directory, where the link lies. The two
// numbers are the bounds of the range, both inclusive.
TEST_F(SeriesSheet, SymbolicLinkedDirectoryServesSheetsInARow) {
  dir_.WriteFile("data/reference/ser_5e.txt", "5000;5999;Eas;a;a;a;a;a;a;a;a;a;a;a\r\n");
  std::filesystem::create_directory_symlink("data/reference", dir_.Path() / "bazy");
  for (const auto& type : {"5000", "5999"}) {
    StartAtFirstRow();
    // Show cannot be used here: in this list the literals have become pointers, no longer arrays
    // of five.
    ShowSeriesSheet(sink_, type[0], type[1], type[2], type[3]);
    EXPECT_TRUE(RowHas(console_.Page(), kFirstRow,
                       {{" ■ Oznaczenie literowe: ", kLightGray}, {"Eas", kWhite}}, kBlue))
        << type;
    ExpectCleanReturn(12);
  }
}

// Each case runs ShowSeriesSheet in a child, whose exit code and output are compared whole. The
// scratch directory is new for each case, so nothing made for one is there for the next.
TEST(SeriesSheetFailure, EndsTheProgramWithTheReport) {
  struct Case {
    const char* name;
    const char* make_directory;  // nothing, "bazy", or the series file as a directory
    int exit_code;
    std::string report;
  };
  // Type 7831 needs bazy/ser_7z.txt. The report ends in 0010 when the directory is missing, and in
  // 0020 when the directory is there but the file is missing or is itself a directory.
  const std::vector<Case> cases = {
      {"NoReferenceDirectory", nullptr, kPathNotFound, "Runtime error 003 at 0005:0010.\n"},
      {"SeriesFileMissing", "bazy", kFileNotFound, "Runtime error 002 at 0005:0020.\n"},
      {"SeriesFileIsADirectory", "bazy/ser_7z.txt", kAccessDenied,
       "Runtime error 005 at 0005:0020.\n"},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    if (c.make_directory != nullptr) dir.MakeDir(c.make_directory);
    const testing::ChildOutcome outcome = testing::RunInChild([] {
      testing::FakeTerminal terminal;
      Console console(terminal);
      ConsoleSink sink(console);
      ShowSeriesSheet(sink, '7', '8', '3', '1');
    });
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.name;
    EXPECT_EQ(outcome.output, c.report) << c.name;
  }
}

}  // namespace
}  // namespace trevo
