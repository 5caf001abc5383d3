#include "lookup/text_file.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "lookup/line_bits.h"
#include "tests/support/case_name.h"
#include "tests/support/fixture_reader.h"
#include "tests/support/memory_file.h"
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

std::string Repeat(char c, std::size_t n) {
  return std::string(n, c);
}

void PrintTo(const ReaderCase& c, std::ostream* os) {
  *os << c.name;
}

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
        ReaderCase{
            "RestKeepsSemicolonsAndSpaces", "51; a ;b ", {{'F', "51"}, {'R', " a ;b "}}, true},
        ReaderCase{
            "FieldsInARow", "1;2;3;4\r\n", {{'F', "1"}, {'F', "2"}, {'F', "3"}, {'R', "4"}}, true},
        ReaderCase{"FieldAtLineEndRunsIntoNextLine",
                   "a\r\nb;c\r\n",
                   {{'F', "a"}, {'F', "\r\nb"}, {'R', "c"}},
                   true},
        ReaderCase{"CarriageReturnAloneEndsALine",
                   "a;b\rc;d",
                   {{'F', "a"}, {'R', "b"}, {'F', "c"}, {'R', "d"}},
                   true},
        ReaderCase{
            "RestSkipsOnlyOneLineFeed", "a;b\r\n\nc", {{'F', "a"}, {'R', "b"}, {'F', "\nc"}}, true},
        ReaderCase{"LastLineWithoutLineEnd",
                   "a;b\r\nc;d",
                   {{'F', "a"}, {'R', "b"}, {'F', "c"}, {'R', "d"}},
                   true},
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

// Every case once more with the end of the first block at each of its characters: the runs the
// readers take from a block must join to the same fields.
TEST_P(ReaderTable, ReadsTheSameWhereverABlockEnds) {
  const ReaderCase& c = GetParam();
  testing::ScratchDir dir;
  for (std::size_t split = 0; split <= c.bytes.size(); ++split) {
    const std::size_t padding = TextFile::kBlockSize - split;
    const std::string filler = "p;" + Repeat('q', padding - 4) + "\r\n";
    testing::FixtureReader fixture(dir, filler + c.bytes);
    TextFile& file = fixture.Reader();
    ASSERT_EQ(ReadField(file), "p");
    ReadRestOfLine(file);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const ReadStep& step = c.steps[i];
      const Text got = step.reader == 'F' ? ReadField(file) : ReadRestOfLine(file);
      ASSERT_EQ(std::string(got.View()), step.expected)
          << "read " << i << " (" << step.reader << "), block ending " << split << " in";
    }
    EXPECT_EQ(file.AtEndOfData(), c.at_end_of_data_after) << "block ending " << split << " in";
  }
}

TEST(TextFile, ReadsAcrossBlockBoundaries) {
  std::string bytes;
  // Far more than one block of the reader.
  const int kLines = static_cast<int>(3 * TextFile::kBlockSize / 12);
  for (int i = 0; i < kLines; ++i)
    bytes += std::to_string(i) + ";line " + std::to_string(i) + "\r\n";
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

// Everything the reader has not consumed yet.
std::string Unread(TextFile& file) {
  std::string rest;
  char c = 0;
  while (file.Peek(c)) rest += file.Next();
  return rest;
}

// Lines of fields and line ends in every mix, runs longer than a text among them, now and then a
// character 26 or a lone LF, with records that straddle the end of a block.
std::string MixedRecords(std::mt19937& random, std::size_t size) {
  static const char* const kPieces[] = {"51", ";", "\r\n", "\r", "\n", "x", "5", "1", " ", ";;"};
  std::uniform_int_distribution<int> piece(0, 9);
  std::uniform_int_distribution<int> rare(0, 400);
  std::string bytes;
  while (bytes.size() < size) {
    const int roll = rare(random);
    if (roll == 0)
      bytes += kEndOfFileMark;
    else if (roll == 1)
      bytes += std::string(300, 'y');
    else
      bytes += kPieces[piece(random)];
  }
  return bytes;
}

// The searches and skips compare many characters at once, with the widest compares the
// processor has; each test of them runs with those and with the narrow ones every x86 has.
class KeySearch : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { UseNarrowLanes(GetParam()); }
  void TearDown() override { UseNarrowLanes(false); }
};

INSTANTIATE_TEST_SUITE_P(Compares, KeySearch, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& compares) {
                           return compares.param ? "Narrow" : "Fastest";
                         });

// Skipping a record and matching a key must leave the file where reading them by their rules
// does, and tell the same.
TEST_P(KeySearch, SkipsAndMatchesAsReadingWould) {
  std::mt19937 random(13);
  testing::ScratchDir dir;
  const Text wanted("51");
  const Text long_wanted(std::string(300, 'y'));
  for (int sample = 0; sample < 40; ++sample) {
    const std::string bytes = MixedRecords(random, sample < 30 ? 64 : TextFile::kBlockSize + 500);
    for (std::size_t fields = 0; fields < 4; ++fields) {
      testing::FixtureReader reading(dir, bytes);
      testing::FixtureReader skipping(dir, bytes);
      std::size_t records = 0;
      while (!reading.Reader().AtEndOfData()) {
        ASSERT_FALSE(skipping.Reader().AtEndOfData());
        const Text key = ReadField(reading.Reader());
        const Text& compared = records % 2 == 0 ? wanted : long_wanted;
        ASSERT_EQ(ReadFieldMatches(skipping.Reader(), compared), key == compared)
            << "sample " << sample << ", record " << records;
        for (std::size_t i = 0; i < fields; ++i) ReadField(reading.Reader());
        ReadRestOfLine(reading.Reader());
        SkipRecordRest(skipping.Reader(), fields);
        ++records;
      }
      EXPECT_TRUE(skipping.Reader().AtEndOfData());
      EXPECT_EQ(Unread(skipping.Reader()), Unread(reading.Reader()))
          << "sample " << sample << ", " << fields << " fields";
    }
  }
}

// A file in memory, so that thousands of cases are read without a disk.
class MemoryReader {
 public:
  explicit MemoryReader(std::string_view bytes)
      : file_("records", bytes), reader_(file_.Fd(), {0x00FF, places::kReadStep}) {}
  TextFile& Reader() { return reader_; }

 private:
  testing::MemoryFile file_;
  TextFile reader_;
};

// A search for a key must stop at the record reading record by record stops at, with the same
// left unread, whichever lines it passes over in bulk; searched again and again to the end.
void ExpectFindsAsReading(const std::string& bytes, const Text& wanted, std::size_t fields,
                          const std::string& label) {
  MemoryReader reading(bytes);
  MemoryReader searching(bytes);
  for (int found_times = 0;; ++found_times) {
    bool found = false;
    while (!found && !reading.Reader().AtEndOfData()) {
      found = ReadField(reading.Reader()) == wanted;
      if (found) break;
      for (std::size_t i = 2; i < fields; ++i) ReadField(reading.Reader());
      ReadRestOfLine(reading.Reader());
    }
    ASSERT_EQ(FindKey(searching.Reader(), wanted, fields), found)
        << label << ", after finding it " << found_times << " times";
    if (!found) break;
    ASSERT_EQ(ReadRestOfLine(searching.Reader()), ReadRestOfLine(reading.Reader()))
        << label << ", found " << found_times + 1 << " times";
  }
  EXPECT_EQ(Unread(searching.Reader()), Unread(reading.Reader())) << label;
}

TEST_P(KeySearch, FindsTheKeyReadingWouldFind) {
  std::mt19937 random(31);
  const Text wanted("51");
  for (int sample = 0; sample < 60; ++sample) {
    const std::size_t size = sample < 40 ? 96 : 3 * TextFile::kBlockSize;
    const std::string bytes = MixedRecords(random, size);
    for (std::size_t fields = 2; fields <= 4; ++fields)
      ExpectFindsAsReading(
          bytes, wanted, fields,
          "sample " + std::to_string(sample) + ", " + std::to_string(fields) + " fields");
  }
}

// Records as the reference files hold them, whole words of which a search passes over at once,
// and now and then a line that must stop it: too few ";", a lone CR or LF, a character 26, a
// line starting like the key, the key itself, a line longer than a text.
std::string PlainRecordsWithFaults(std::mt19937& random, std::size_t size, std::size_t fields) {
  static const char* const kFaults[] = {
      "\r\n", "x\r\n", "5\r\n", "\r", "\n", "51\r\n", "51;x", "510;x;y;z", "\x1a", "5;1;2;3;4",
      ";;;;", "51;;;;;", "\n51;a;b;c;d", "7;one\r\n", "8;a;b\r\n", "9;a;b;c\r\n",
      // a line too short for a record, and a key its record
      // takes in
      "7;one\r\n51;a;b;c;d\r\n", "8;a;b\r\n51;a;b;c;d\r\n", "9;a;b;c\r\n51;a;b;c;d\r\n"};
  std::uniform_int_distribution<int> rare(0, 30);
  std::uniform_int_distribution<int> fault(0, std::size(kFaults) - 1);
  std::uniform_int_distribution<int> key(0, 99);
  std::string bytes;
  while (bytes.size() < size) {
    const int roll = rare(random);
    if (roll == 0) {
      bytes += kFaults[fault(random)];
      continue;
    }
    if (roll == 1) bytes += std::string(300, 'y');
    const int code = key(random);
    bytes += code == 51 ? "52" : std::to_string(code);
    for (std::size_t i = 1; i < fields; ++i) bytes += ";text " + std::to_string(i);
    bytes += roll == 2 ? ";more;fields\r\n" : "\r\n";
  }
  return bytes;
}

TEST_P(KeySearch, FindsTheKeyInPlainRecordsReadingWouldFind) {
  std::mt19937 random(47);
  for (int sample = 0; sample < 40; ++sample) {
    for (std::size_t fields = 2; fields <= 6; ++fields) {
      const std::string bytes =
          PlainRecordsWithFaults(random, sample < 20 ? 400 : 2 * TextFile::kBlockSize, fields);
      const std::string label =
          "sample " + std::to_string(sample) + ", " + std::to_string(fields) + " fields";
      ExpectFindsAsReading(bytes, Text("51"), fields, label);
      ExpectFindsAsReading(bytes, Text(""), fields, label + ", empty key");
      ExpectFindsAsReading(bytes, Text("510"), fields, label + ", longer key");
    }
  }
}

// A line too short for its record, with its ";" and its line end at every place of the words a
// search looks at in bulk: the record runs on into the next line and takes in the key there, so
// the search must find the key only on the line after.
TEST_P(KeySearch, FindsTheKeyAfterAShortLineAtEveryPlace) {
  for (std::size_t fields = 3; fields <= 5; ++fields) {
    std::string short_start = "7";
    for (std::size_t i = 3; i < fields; ++i) short_start += ";a";
    const std::string plain_start = short_start + ";a;a;";
    for (std::size_t lead = 0; lead < 72; ++lead) {
      const bool no_lead = lead < plain_start.size() + 2;
      const std::string before =
          no_lead ? "" : plain_start + std::string(lead - plain_start.size() - 2, 'x') + "\r\n";
      for (std::size_t length = 0; length < 72; ++length) {
        for (const bool line_feed : {true, false}) {
          const std::string end = line_feed ? "\r\n" : "\r";
          std::string bytes = before;
          bytes += short_start;
          bytes.append(length, 'y');
          for (const char* const line : {"", "51;taken in;a;a;a", "51;found;a;a;a", "1;a;a;a;a"})
            bytes.append(line).append(end);
          ExpectFindsAsReading(bytes, Text("51"), fields,
                               std::to_string(fields) + " fields, lead " +
                                   std::to_string(no_lead ? 0 : lead) + ", length " +
                                   std::to_string(length) + (line_feed ? "" : ", CR alone"));
        }
      }
    }
  }
}

// A line whose CR is the last character of a block has its LF in the next one: a search that
// passes over it must leave the LF to be read with it, not as the start of the next record.
// The line end is put at each place around the end of the first block.
std::string RecordsWithLineEndAt(std::size_t cr_at, std::size_t fields) {
  std::string record = "7";
  for (std::size_t i = 1; i < fields; ++i) record += ";x";
  std::string bytes;
  while (bytes.size() + 2 * record.size() + 4 < cr_at) bytes += record + "\r\n";
  bytes += record + std::string(cr_at - bytes.size() - record.size(), 'y') + "\r\n";
  bytes += "51";
  for (std::size_t i = 1; i < fields; ++i) bytes += ";found";
  return bytes + "\r\n" + record + "\r\n";
}

TEST_P(KeySearch, FindsTheKeyAfterALineEndingAtTheEndOfABlock) {
  for (std::size_t fields = 2; fields <= 4; ++fields) {
    for (std::size_t cr_at = TextFile::kBlockSize - 3; cr_at <= TextFile::kBlockSize + 1; ++cr_at) {
      const std::string bytes = RecordsWithLineEndAt(cr_at, fields);
      ASSERT_EQ(bytes[cr_at], kCarriageReturn);
      ExpectFindsAsReading(bytes, Text("51"), fields,
                           std::to_string(fields) + " fields, CR at " + std::to_string(cr_at));
    }
  }
}

bool KeyIsNot51(std::string_view line, const void*) {
  return !line.starts_with("51;");
}

TEST_P(KeySearch, SkipsRefusedLinesUpToALineEndingAtTheEndOfABlock) {
  for (std::size_t fields = 2; fields <= 4; ++fields) {
    for (std::size_t cr_at = TextFile::kBlockSize - 3; cr_at <= TextFile::kBlockSize + 1; ++cr_at) {
      const std::string bytes = RecordsWithLineEndAt(cr_at, fields);
      MemoryReader skipping(bytes);
      SkipRefusedLines(skipping.Reader(), fields, KeyIsNot51, nullptr);
      // Whatever it passed over in bulk, reading on by the rules comes to the key's line.
      while (!skipping.Reader().AtEndOfData() && ReadField(skipping.Reader()) != Text("51"))
        SkipRecordRest(skipping.Reader(), fields - 2);
      EXPECT_EQ(Unread(skipping.Reader()), bytes.substr(bytes.find("\r\n51;") + 5))
          << fields << " fields, CR at " << cr_at;
    }
  }
}

}  // namespace
}  // namespace trevo
