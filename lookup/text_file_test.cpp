#include "lookup/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/fixture_reader.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

// A script of reads: 'F' ReadField, 'R' ReadRestOfLine, each with the text it must give.
struct ReadStep {
  char reader;
  std::string expected;
};

struct ReaderCase {
  const char* name;
  std::string bytes;
  std::vector<ReadStep> steps;
  bool at_end_of_data_after;
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderTable : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderTable, ReadsFieldsAsScripted) {
  const ReaderCase& c = GetParam();
  testing::ScratchDir dir;
  testing::FixtureReader fixture(dir, c.bytes);
  TextFile& file = fixture.Reader();
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const ReadStep& step = c.steps[i];
    const Text got = step.reader == 'F' ? ReadField(file) : ReadRestOfLine(file);
    EXPECT_EQ(std::string(got.View()), step.expected) << "read " << i << " (" << step.reader << ")";
  }
  EXPECT_EQ(file.AtEndOfData(), c.at_end_of_data_after);
}

const std::string k300 = Repeat('x', 300);
const std::string k255 = Repeat('x', 255);

INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderTable,
    ::testing::Values(
        ReaderCase{"KeyAndText", "51;tekst\r\n", {{'F', "51"}, {'R', "tekst"}}, true},
        ReaderCase{"NoSemicolonLeavesLineEndForRest",
                   "51\r\n52;b\r\n",
                   {{'F', "51"}, {'R', ""}, {'F', "52"}, {'R', "b"}},
                   true},
        ReaderCase{"SemicolonRightBeforeLineEnd",
                   "51;\r\n52;b",
                   {{'F', "51"}, {'R', ""}, {'F', "52"}, {'R', "b"}},
                   true},
        ReaderCase{"EmptyKey", ";tekst", {{'F', ""}, {'R', "tekst"}}, true},
        ReaderCase{"RestKeepsSemicolonsAndSpaces", "51; a ;b ", {{'F', "51"}, {'R', " a ;b "}},
                   true},
        ReaderCase{"FieldsInARow", "1;2;3;4\r\n", {{'F', "1"}, {'F', "2"}, {'F', "3"}, {'R', "4"}},
                   true},
        ReaderCase{"FieldAtLineEndRunsIntoNextLine",
                   "a\r\nb;c\r\n",
                   {{'F', "a"}, {'F', "\r\nb"}, {'R', "c"}},
                   true},
        ReaderCase{"CarriageReturnAloneEndsALine",
                   "a;b\rc;d",
                   {{'F', "a"}, {'R', "b"}, {'F', "c"}, {'R', "d"}},
                   true},
        ReaderCase{"RestSkipsOnlyOneLineFeed", "a;b\r\n\nc", {{'F', "a"}, {'R', "b"}, {'F', "\nc"}},
                   true},
        ReaderCase{"LastLineWithoutLineEnd", "a;b\r\nc;d", {{'F', "a"}, {'R', "b"}, {'F', "c"},
                                                            {'R', "d"}}, true},
        ReaderCase{"TrailingEndOfFileMarkIsNoData", "a;b\r\n\x1A", {{'F', "a"}, {'R', "b"}}, true},
        ReaderCase{"MarkRightAfterTextEndsIt", "a;b\x1A", {{'F', "a"}, {'R', "b"}}, true},
        ReaderCase{"MarkEndsAField", "a\x1A", {{'F', "a"}}, true},
        ReaderCase{"ReadAtEndGivesTheMark", "", {{'F', "\x1A"}, {'R', ""}}, true},
        ReaderCase{"ReadOfTheMarkConsumesIt", "\x1A", {{'F', "\x1A"}}, true},
        ReaderCase{"LongFieldKeeps255AndDropsTheRest",
                   k300 + ";y\r\nz;w",
                   {{'F', k255}, {'R', "y"}, {'F', "z"}, {'R', "w"}},
                   true},
        ReaderCase{"LongRestKeeps255AndNextLineStartsClean",
                   "k;" + k300 + "\r\nz;w",
                   {{'F', "k"}, {'R', k255}, {'F', "z"}, {'R', "w"}},
                   true},
        ReaderCase{"CodePage852BytesPassUnchanged",
                   "51;\xA5\x88\xBE\x9D\xFE\r\n",
                   {{'F', "51"}, {'R', "\xA5\x88\xBE\x9D\xFE"}},
                   true}),
    testing::CaseName());

TEST(TextFile, ReadsAcrossBlockBoundaries) {
  std::string bytes;
  constexpr int kLines = 3000;  // far more than one block of the reader
  for (int i = 0; i < kLines; ++i) bytes += std::to_string(i) + ";line " + std::to_string(i) + "\r\n";
  testing::ScratchDir dir;
  testing::FixtureReader fixture(dir, bytes);
  TextFile& file = fixture.Reader();
  for (int i = 0; i < kLines; ++i) {
    ASSERT_FALSE(file.AtEndOfData()) << "line " << i;
    ASSERT_EQ(ReadField(file), std::to_string(i));
    ASSERT_EQ(ReadRestOfLine(file), "line " + std::to_string(i));
  }
  EXPECT_TRUE(file.AtEndOfData());
  EXPECT_EQ(file.Next(), kEndOfFileMark);
}

}  // namespace
}  // namespace trevo
