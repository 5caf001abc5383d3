// The key;text and key;item;item files of "bazy": their line structure, their keys, and that
// every meaning, printed under the label the screens use, stays on one row.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp852.h"
#include "console/cp852_utf8.h"
#include "decoding/layouts.h"
#include "entry/console_sink.h"
#include "lookup/reference_file.h"
#include "lookup/text_file.h"
#include "tests/data/bundled_data.h"
#include "tests/support/fake_terminal.h"

namespace trevo {
namespace {

using testing::BundledDataDir;

struct KeyedRecord {
  std::string key;
  std::string first;
  std::string second;
};

// Read as the lookups read them: key and (for three-field files) first item with ReadField,
// the rest of the line with ReadRestOfLine.
std::vector<KeyedRecord> ReadKeyedRecords(std::string_view file_name, bool pair) {
  ReferenceFile file(file_name, 0x00FF);
  TextFile& reader = file.Reader();
  std::vector<KeyedRecord> records;
  while (!reader.AtEndOfData()) {
    KeyedRecord record;
    record.key = ReadField(reader).View();
    if (pair) record.first = ReadField(reader).View();
    record.second = ReadRestOfLine(reader).View();
    records.push_back(record);
  }
  file.Close();
  return records;
}

std::set<std::string> Codes(int low, int high) {
  std::set<std::string> codes;
  for (int n = low; n <= high; ++n) codes.insert({char('0' + n / 10), char('0' + n % 10)});
  return codes;
}

struct KeyedFile {
  const char* name;
  bool pair;
  std::set<std::string> allowed;  // keys a number of that kind can have
  bool complete;                  // every allowed key must be present
};

void PrintTo(const KeyedFile& f, std::ostream* os) {
  *os << f.name;
}

// Both exchange files hold every code: a number of the other screen's kind, or of a tractive
// unit, must be told for what it is rather than decoded as if it belonged there.
const KeyedFile kKeyedFiles[] = {
    {"swm_t.txt", false, Codes(0, 99), true},
    {"swm_p.txt", false, Codes(0, 99), true},
    {"zarz.txt", false, Codes(0, 99), false},
    {"rodz_t.txt", false, Codes(0, 99), true},
    {"typ.txt", true, Codes(0, 99), false},
    {"pr_og_p.txt", true, Codes(0, 99), true},
    // A special vehicle's digits 5 and 6 (5 is always 9), and its digits 7 and 8.
    {"psp_6.txt", false, Codes(90, 99), true},
    {"psp_78.txt", false, Codes(0, 99), true},
};

class KeyedFileTest : public ::testing::TestWithParam<KeyedFile> {
 protected:
  BundledDataDir dir_;
};

TEST_P(KeyedFileTest, EveryLineEndsInCrLfAndHoldsNoControlBytes) {
  EXPECT_EQ(testing::LineStructureFault(testing::ReadBundledBytes("bazy", GetParam().name)), "");
}

TEST_P(KeyedFileTest, KeysAreTwoDigitCodesOfTheFilesKindEachOnce) {
  const KeyedFile& f = GetParam();
  const auto raw_lines = testing::SplitLines(testing::ReadBundledBytes("bazy", f.name));
  const auto records = ReadKeyedRecords(f.name, f.pair);
  // A line the readers split differently from its CR LF would shift every later record.
  ASSERT_EQ(records.size(), raw_lines.size());
  std::set<std::string> seen;
  for (const auto& r : records) {
    EXPECT_TRUE(f.allowed.contains(r.key)) << "key '" << Cp852ToUtf8(r.key) << "'";
    // The lookups stop at the first match: a second line with the same key is never shown.
    EXPECT_TRUE(seen.insert(r.key).second) << "duplicate key " << r.key;
    EXPECT_FALSE((f.pair ? r.first : r.second).empty()) << "no meaning for " << r.key;
  }
  if (f.complete) {
    EXPECT_EQ(seen, f.allowed);
  }
}

std::string CaseName(const ::testing::TestParamInfo<KeyedFile>& p) {
  const std::string name = p.param.name;
  return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Bazy, KeyedFileTest, ::testing::ValuesIn(kKeyedFiles), CaseName);

// The screen items that read each file, by the first of their two digits: the labels are
// the screens' own.
struct FileItem {
  const char* file;
  bool pair;
  DecodingItem item;
  int first_digit;
};

const FileItem kFileItems[] = {
    {"swm_t.txt", false, kFreightLayout.items[0].decode, 1},
    {"zarz.txt", false, kFreightLayout.items[1].decode, 3},
    {"rodz_t.txt", false, kFreightLayout.items[2].decode, 5},
    {"swm_p.txt", false, kPassengerLayout.items[0].decode, 1},
    {"typ.txt", true, kPassengerLayout.items[2].decode, 5},
    {"pr_og_p.txt", true, kPassengerLayout.items[3].decode, 7},
    {"psp_6.txt", false, kSpecialLayout.items[2].decode, 5},
    {"psp_78.txt", false, kSpecialLayout.items[3].decode, 7},
};

TEST(ReferenceTexts, EveryMeaningFitsOneRowUnderItsLabel) {
  BundledDataDir dir;
  for (const FileItem& f : kFileItems) {
    for (const auto& record : ReadKeyedRecords(f.file, f.pair)) {
      ASSERT_EQ(record.key.size(), 2u) << f.file;
      WagonDigits digits{};
      digits[static_cast<std::size_t>(f.first_digit - 1)] = record.key[0];
      digits[static_cast<std::size_t>(f.first_digit)] = record.key[1];
      testing::FakeTerminal terminal;
      Console console(terminal);
      ConsoleSink sink(console);
      console.MoveCursor(1, 5);
      f.item(sink, digits);
      // A text that runs past column 79 wraps (or, at 80, leaves an empty row behind it).
      EXPECT_EQ(console.CursorRow(), f.pair ? 7 : 6) << f.file << " " << record.key << ":\n"
                                                     << console.Page().Dump();
    }
  }
}

// The edition the data names (shown by --version) is the sources the data was taken from: every
// decision and leaflet it numbers is one that the table of bazy/ZRODLA.md gives as a file's
// source.
TEST(DataEdition, NamesOnlyTheSourcesTheDataWasTakenFrom) {
  const std::string edition = Cp852ToUtf8(testing::ReadBundledBytes("bazy", "wydanie.txt"));
  std::string sources;  // the Source column of the table, row by row
  std::istringstream note(testing::ReadBundledBytes("bazy", "ZRODLA.md"));
  for (std::string line; std::getline(note, line);) {
    if (line.starts_with("| ") && line.ends_with(" |"))
      sources += line.substr(line.rfind(" | ", line.size() - 3)) + "\n";
  }
  ASSERT_FALSE(sources.empty());
  const std::regex numbered(R"(\b\d{3}-\d+\b|\b\d{4}/\d+\b)");
  int named = 0;
  for (auto it = std::sregex_iterator(edition.begin(), edition.end(), numbered);
       it != std::sregex_iterator(); ++it) {
    EXPECT_NE(sources.find(it->str()), std::string::npos)
        << it->str() << " is named in wydanie.txt, but no file of the data is taken from it";
    ++named;
  }
  EXPECT_GE(named, 2);
}

}  // namespace
}  // namespace trevo
