/*
 * Writes small reference files into a scratch directory, runs LookupReference or
 * LookupReferencePair on them and compares the console page with the coloured pieces that should
 * appear. A record travels from the file through the fixture's sink to its console, where RowHas
 * reads it back. The file has to be written before the lookup that reads it. Successive lookups
 * print one below the other, so later rows are checked at offsets from kFirstRow.
 */
#include "decoding/reference_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/cp852.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/row_check.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/work_area_fixture.h"

namespace trevo {
namespace {

using testing::Piece;
using testing::RowHas;

// The labels are kept in code page 852, while the expected pieces further down spell the same text
// in UTF-8. They need static storage because the LookupLine constants are built from views of
// them.
constexpr auto kAdministrationLabel = " ■ Zarząd:"_cp852;
constexpr auto kSpeedLabel = " ■ Prędkość:"_cp852;
constexpr auto kHeatingLabel = " ■ Ogrzewanie:"_cp852;
constexpr auto kKindLabel = " ■ Rodzaj lub klasa:"_cp852;
constexpr std::string_view kKilometresPerHour = " [km/h]";

constexpr LookupLine kAdministration{Field::kCountry, kAdministrationLabel.view()};
constexpr LookupLine kSpeed{Field::kSpeed, kSpeedLabel.view(), kKilometresPerHour};
constexpr LookupLine kHeating{Field::kHeating, kHeatingLabel.view()};
constexpr LookupLine kKind{Field::kCategory, kKindLabel.view()};
// The unit is the line's own, whatever its label says.
constexpr LookupLine kSpeedWithoutUnit{Field::kSpeed, kSpeedLabel.view()};
constexpr LookupLine kKindInKilometresPerHour{Field::kCategory, kKindLabel.view(),
                                              kKilometresPerHour};

using LookupTest = testing::WorkAreaFixture;

// When found is false, shown is ignored and the row must hold the missing-record text.
struct SingleCase {
  const char* name;
  std::string file;
  std::string code;
  bool found;
  std::string shown;  // the text after the label's space, as UTF-8
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the struct
// as raw bytes.
void PrintTo(const SingleCase& c, std::ostream* os) {
  *os << c.name;
}

class SingleLookup : public LookupTest, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleLookup, PrintsOneLabelledLine) {
  const SingleCase& c = GetParam();
  dir_.WriteFile("bazy/zarz.txt", c.file);
  LookupReference(sink_, kAdministration, c.code, "zarz.txt");
  // The colour changes at the space after the label, so a hit is two pieces: for "PKP" the white
  // one is " PKP". A miss is a single light gray piece.
  const std::vector<Piece> expected =
      c.found ? std::vector<Piece>{{" ■ Zarząd:", kLightGray}, {" " + c.shown, kWhite}}
              : std::vector<Piece>{{" ■ Zarząd: brak w bazie", kLightGray}};
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow, expected, kBlue));
  ExpectCleanReturn(1);
}

// Longer than the 255 characters a lookup shows, so the table can check that the surplus of one
// record does not hide the next.
const std::string kLongText(300, 't');

// The key is compared exactly, up to the first semicolon: " 51", "51 " and "5" all differ from
// "51", and "5;1x" must not match by running over the separator. A record with no text still
// counts as found. The byte \x1A ends the data, so "51;z\x1A" shows "z" and a file holding nothing
// else acts like an empty one.
INSTANTIATE_TEST_SUITE_P(
    Records, SingleLookup,
    ::testing::Values(
        SingleCase{"KeyAndSemicolonOnly", "51;\r\n", "51", true, ""},
        SingleCase{"KeyWithoutSemicolon", "51\r\n", "51", true, ""},
        SingleCase{"TextKeepsFurtherSemicolons", "51;a;b\r\n", "51", true, "a;b"},
        SingleCase{"SpacesBelongToTheKey", " 51;x\r\n51 ;y\r\n5;1x\r\n", "51", false, ""},
        SingleCase{"CaseIsSignificant", "ab;x\r\n", "AB", false, ""},
        SingleCase{"LeadingSpaceOfTextIsKept", "51; tekst\r\n", "51", true, " tekst"},
        SingleCase{"FirstOfTwoMatchesWins", "51;first\r\n51;second\r\n", "51", true, "first"},
        SingleCase{"LastLineWithoutLineEnd", "50;a\r\n51;last", "51", true, "last"},
        SingleCase{"TrailingEndOfFileMark", "50;a\r\n51;z\x1A", "51", true, "z"},
        SingleCase{"RecordAfterALongTextIsFound", "50;" + kLongText + "\r\n51;ok\r\n", "51", true,
                   "ok"},
        SingleCase{"CodePage852Text", "51;Koleje Pa\xE4stwowe\r\n", "51", true, "Koleje Państwowe"},
        SingleCase{"EmptyFile", "", "51", false, ""},
        SingleCase{"OnlyTheMark", "\x1A", "51", false, ""}),
    testing::CaseName());

// Of the 300 characters 45 are dropped; the rest runs on from row to row, so RowHas gets it as one
// piece.
TEST_F(LookupTest, LongTextIsCutAt255AndWrapsOverRows) {
  dir_.WriteFile("bazy/zarz.txt", "51;" + kLongText + "\r\n");
  LookupReference(sink_, kAdministration, "51", "zarz.txt");
  // 1 + 9 + 1 + 255 = 266 cells: three full rows and 26 cells of a fourth.
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow,
                     {{" ■ Zarząd:", kLightGray}, {" " + std::string(255, 't'), kWhite}}, kBlue));
  ExpectCleanReturn(4);
}

// A miss uses up a row just as a hit does, so the second result is expected at kFirstRow + 1.
TEST_F(LookupTest, NextLookupStartsAfterTheFirst) {
  dir_.WriteFile("bazy/zarz.txt", "51;PKP\r\n");
  LookupReference(sink_, kAdministration, "99", "zarz.txt");
  LookupReference(sink_, kAdministration, "51", "zarz.txt");
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow, {{" ■ Zarząd: brak w bazie", kLightGray}}, kBlue));
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 1, {{" ■ Zarząd:", kLightGray}, {" PKP", kWhite}},
                     kBlue));
  ExpectCleanReturn(2);
}

TEST_F(LookupTest, FileIsReadAgainOnEveryCall) {
  dir_.WriteFile("bazy/zarz.txt", "51;old\r\n");
  LookupReference(sink_, kAdministration, "51", "zarz.txt");
  // The record changes between two lookups of the same code and file name; content kept from the
  // first call would print "old" again.
  dir_.WriteFile("bazy/zarz.txt", "51;new\r\n");
  LookupReference(sink_, kAdministration, "51", "zarz.txt");
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 1, {{" ■ Zarząd:", kLightGray}, {" new", kWhite}},
                     kBlue));
}

TEST_F(LookupTest, SymbolicLinkedDirectoryServesLookupsInARow) {
  dir_.WriteFile("data/deep/reference/zarz.txt", "51;PKP\r\n52;CD\r\n");
  // The relative target is resolved from the directory that holds the link. Two lookups are
  // needed: code that entered bazy and went back through ".." would land in data/deep, where the
  // second lookup finds no bazy.
  std::filesystem::create_directory_symlink("data/deep/reference", dir_.Path() / "bazy");
  LookupReference(sink_, kAdministration, "51", "zarz.txt");
  LookupReference(sink_, kAdministration, "52", "zarz.txt");
  EXPECT_TRUE(
      RowHas(console_.Page(), kFirstRow, {{" ■ Zarząd:", kLightGray}, {" PKP", kWhite}}, kBlue));
  EXPECT_TRUE(
      RowHas(console_.Page(), kFirstRow + 1, {{" ■ Zarząd:", kLightGray}, {" CD", kWhite}}, kBlue));
  ExpectCleanReturn(2);
}

struct PairCase {
  const char* name;
  std::string file;
  LookupLine first;
  std::vector<Piece> first_row;
  std::vector<Piece> second_row;
};

void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class PairLookup : public LookupTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairLookup, PrintsTwoLabelledLines) {
  const PairCase& c = GetParam();
  dir_.WriteFile("bazy/pr_og_p.txt", c.file);
  LookupReferencePair(sink_, c.first, kHeating, "78", "pr_og_p.txt");
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow, c.first_row, kBlue));
  // An offset of one is enough because each first line in the table fits a single row.
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow + 1, c.second_row, kBlue));
  ExpectCleanReturn(2);
}

// These end at the colon, since the space after it is printed in white with the value.
const Piece kSpeedLabelPiece{" ■ Prędkość:", kLightGray};
const Piece kHeatingLabelPiece{" ■ Ogrzewanie:", kLightGray};

// The first semicolon after the key splits the items and the rest belongs to the second, so
// "78;1;a;b;c" gives "1" and "a;b;c". An empty first item still gets its unit, which leaves two
// spaces before the bracket. A missing second item shows as the label and a space, whereas an
// unknown code puts the message on the first line and leaves the second as a bare label.
INSTANTIATE_TEST_SUITE_P(
    Records, PairLookup,
    ::testing::Values(PairCase{"SpeedGetsItsUnit",
                               "78;120;elektryczne\r\n",
                               kSpeed,
                               {kSpeedLabelPiece, {" 120 [km/h]", kWhite}},
                               {kHeatingLabelPiece, {" elektryczne", kWhite}}},
                      PairCase{"OtherLabelGetsNoUnit",
                               "78;A;10\r\n",
                               kKind,
                               {{" ■ Rodzaj lub klasa:", kLightGray}, {" A", kWhite}},
                               {kHeatingLabelPiece, {" 10", kWhite}}},
                      PairCase{"SpeedLabelWithoutAUnitGetsNone",
                               "78;120;x\r\n",
                               kSpeedWithoutUnit,
                               {kSpeedLabelPiece, {" 120", kWhite}},
                               {kHeatingLabelPiece, {" x", kWhite}}},
                      PairCase{"OtherLabelGetsTheUnitItStates",
                               "78;120;x\r\n",
                               kKindInKilometresPerHour,
                               {{" ■ Rodzaj lub klasa:", kLightGray}, {" 120 [km/h]", kWhite}},
                               {kHeatingLabelPiece, {" x", kWhite}}},
                      PairCase{"FirstItemOnly",
                               "78;120\r\n",
                               kSpeed,
                               {kSpeedLabelPiece, {" 120 [km/h]", kWhite}},
                               {kHeatingLabelPiece, {" ", kWhite}}},
                      PairCase{"EmptyFirstItem",
                               "78;;x\r\n",
                               kSpeed,
                               {kSpeedLabelPiece, {"  [km/h]", kWhite}},
                               {kHeatingLabelPiece, {" x", kWhite}}},
                      PairCase{"FurtherFieldsStayInSecondItem",
                               "78;1;a;b;c\r\n",
                               kKind,
                               {{" ■ Rodzaj lub klasa:", kLightGray}, {" 1", kWhite}},
                               {kHeatingLabelPiece, {" a;b;c", kWhite}}},
                      PairCase{"FirstMatchWinsAfterOtherRecords",
                               "77;80;a\r\n78;100;b\r\n78;160;c",
                               kSpeed,
                               {kSpeedLabelPiece, {" 100 [km/h]", kWhite}},
                               {kHeatingLabelPiece, {" b", kWhite}}},
                      PairCase{"CodeNotInFile",
                               "77;80;a\r\n",
                               kSpeed,
                               {{" ■ Prędkość: brak w bazie", kLightGray}},
                               {kHeatingLabelPiece}}),
    testing::CaseName());

TEST_F(LookupTest, PairFirstItemIsCutAt255AndSecondItemStillRead) {
  // The 45 nines that are not shown must be skipped up to the next semicolon, or the second item
  // would start with nines in place of "parowe".
  dir_.WriteFile("bazy/pr_og_p.txt", "78;" + std::string(300, '9') + ";parowe\r\n");
  LookupReferencePair(sink_, kSpeed, kHeating, "78", "pr_og_p.txt");
  // 1 + 11 + 1 + 255 + 7 = 275 cells: the first line takes four rows.
  EXPECT_TRUE(RowHas(console_.Page(), kFirstRow,
                     {kSpeedLabelPiece, {" " + std::string(255, '9') + " [km/h]", kWhite}}, kBlue));
  // 275 cells at 80 to a row fill three rows and 35 cells of a fourth, so the heating line starts
  // four rows down.
  EXPECT_TRUE(
      RowHas(console_.Page(), kFirstRow + 4, {kHeatingLabelPiece, {" parowe", kWhite}}, kBlue));
  ExpectCleanReturn(5);
}

}  // namespace
}  // namespace trevo
