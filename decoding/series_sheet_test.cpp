/*
 * Prints series sheets from small series files and checks the rows they leave on the page. Digit 5
 * of the type picks the file under bazy, all four digits pick the record whose two leading bounds
 * cover them, and the fields after the bounds become one labelled line each. Found and unknown
 * types run on the fixture's console, while failures that end the program run in a child process,
 * where exit code and report can be compared.
 */
#include "decoding/series_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/runtime_error.h"
#include "tests/support/case_name.h"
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
  // The array reference takes four characters and a terminating zero, so a literal of another
  // length does not compile.
  void Show(const char (&type_digits)[5]) {
    LookupSeriesSheet(sink_, type_digits[0], type_digits[1], type_digits[2], type_digits[3]);
  }
};

TEST_F(SeriesSheet, CategoryNineLineByLine) {
  // The first record ends at 9599, so 9651 has to pass over it to the second, whose twelve values
  // after the bounds make twelve lines.
  dir_.WriteFile("bazy/ser_9u.txt",
                 "9000;9599;Uacns;Uacns 931;4;58,0;12,5;55;2;0,9;grawitacyjny;toczne;100;x\r\n"
                 "9600;9699;Uacs;Uacs 939;4;60,0;14,50;62;3;1,2;pneumatyczny;toczne;100;"
                 "cement luzem\r\n");
  Show("9651");
  // These labels end with a space of their own, so that space is light gray and the white piece
  // starts at the value.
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

TEST_F(SeriesSheet, ValuesAreShownAsRead) {
  // Blanks around a value are kept. An empty value leaves the bare label, but where the line has a
  // unit the unit is still printed.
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

TEST_F(SeriesSheet, LongValueWrapsAndPushesLaterLinesDown) {
  const std::string types(100, 'T');
  dir_.WriteFile("bazy/ser_3kr.txt", "3000;3999;Res;" + types + ";4;60;18,5;a;b;c;120;d\r\n");
  // 3999 is the upper bound itself, which counts as covered.
  Show("3999");
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 1,
                     {{" ■ Typy wagonu: ", kLightGray}, {types, kWhite}}, kBlue));
  // The label takes 16 cells and the value 100, so that line needs two rows. The axle line moves
  // from offset 2 to 3, and ten values take 11 rows.
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 3,
                     {{" ■ Liczba osi: ", kLightGray}, {"4", kWhite}}, kBlue));
  ExpectCleanReturn(11);
}

// Which line a type number finds, shown by the sheet's first row: a type of zero, a series no
// line covers, a category that is no digit.
struct FirstRowCase {
  const char* name;
  const char* file;  // under bazy/; nullptr for an empty bazy/
  const char* lines;
  const char* type;  // digits 5 to 8
  std::vector<Piece> first_row;
  int rows_printed;
};

void PrintTo(const FirstRowCase& c, std::ostream* os) {
  *os << c.name;
}

class SeriesSheetFirstRow : public SeriesSheet,
                            public ::testing::WithParamInterface<FirstRowCase> {};

TEST_P(SeriesSheetFirstRow, ShowsTheLineFound) {
  const FirstRowCase& c = GetParam();
  if (c.file != nullptr)
    dir_.WriteFile(std::string("bazy/") + c.file, c.lines);
  else
    dir_.MakeDir("bazy");
  // The type is a pointer here, which Show does not accept, so its digits are passed one by one.
  LookupSeriesSheet(sink_, c.type[0], c.type[1], c.type[2], c.type[3]);
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow, c.first_row, kBlue));
  ExpectCleanReturn(c.rows_printed);
}

const Piece kUnknownSeries{" ■ Seria: brak w bazie", kLightGray};

// For 0000 the number is 0: the record from 1 to 9999 misses it, and "low;high" has to be read as
// covering it. For 4150 the first record stops at 4099, and 4200 to 4100 is reversed and covers no
// number. The colon is the character after 9, so it would give layout index 10, one past the ten
// categories.
INSTANTIATE_TEST_SUITE_P(
    Lines, SeriesSheetFirstRow,
    ::testing::Values(
        FirstRowCase{"TypeZeroReadsCategoryZeroAndNonNumericRangesCoverIt",
                     "ser_0t.txt",
                     "1;9999;Wrong;a;a;a;a;a;a;a;a;a;a\r\nlow;high;Zero;a;a;a;a;a;a;a;a;a;a\r\n",
                     "0000",
                     {{" ■ Oznaczenie literowe: ", kLightGray}, {"Zero", kWhite}},
                     11},
        FirstRowCase{"UnknownSeriesGetsOneLine",
                     "ser_4ls.txt",
                     "4000;4099;Rs;a;a;a;a;a;a;a;a;a;a\r\n4200;4100;X;a;a\r\n",
                     "4150",
                     {kUnknownSeries},
                     1},
        // No series file: a non-digit category opens none.
        FirstRowCase{"CategoryMustBeADigit", nullptr, "", ":000", {kUnknownSeries}, 1}),
    testing::CaseName());

TEST_F(SeriesSheet, SymbolicLinkedDirectoryServesSheetsInARow) {
  dir_.WriteFile("data/reference/ser_5e.txt", "5000;5999;Eas;a;a;a;a;a;a;a;a;a;a;a\r\n");
  std::filesystem::create_directory_symlink("data/reference", dir_.Path() / "bazy");
  // Both ends of the range are looked up, and the second sheet shows that bazy can still be found
  // through the link after the first.
  for (const auto& type : {"5000", "5999"}) {
    StartAtFirstRow();
    LookupSeriesSheet(sink_, type[0], type[1], type[2], type[3]);
    EXPECT_TRUE(RowHas(console_.Page(), kFirstRow,
                       {{" ■ Oznaczenie literowe: ", kLightGray}, {"Eas", kWhite}}, kBlue))
        << type;
    ExpectCleanReturn(12);
  }
}

TEST(SeriesSheetFailure, EndsTheProgramWithTheReport) {
  struct Case {
    const char* name;
    const char* make_directory;  // nothing, "bazy", or the series file as a directory
    int exit_code;
    std::string report;
  };
  // Each case gets one step further: no bazy, an empty bazy, then a directory in the place of the
  // series file.
  const std::vector<Case> cases = {
      {"NoReferenceDirectory", nullptr, kPathNotFound, "Runtime error 003 at 0005:0010.\n"},
      {"SeriesFileMissing", "bazy", kFileNotFound, "Runtime error 002 at 0005:0020.\n"},
      {"SeriesFileIsADirectory", "bazy/ser_7z.txt", kAccessDenied,
       "Runtime error 005 at 0005:0020.\n"},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    if (c.make_directory != nullptr) dir.MakeDir(c.make_directory);
    // A runtime error ends the process, so the lookup runs in a child and the loop can go on. Type
    // 7831 leads to ser_7z.txt, the name the last case gives to a directory.
    const testing::ChildOutcome outcome = testing::RunInChild([] {
      testing::FakeTerminal terminal;
      Console console(terminal);
      ConsoleSink sink(console);
      LookupSeriesSheet(sink, '7', '8', '3', '1');
    });
    EXPECT_EQ(outcome.exit_code, c.exit_code) << c.name;
    EXPECT_EQ(outcome.output, c.report) << c.name;
  }
}

}  // namespace
}  // namespace trevo
