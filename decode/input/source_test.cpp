// The sources as a table of bytes and options against the inputs they yield: what each input
// says, where it is from, the sheet row it stands in, and why a source stops early.
#include "decode/input/source.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/memory_file.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

// An input as plain values, to compare and print.
struct Seen {
  // The trailing defaults keep a list's case down to a line number and its text, as in {5, "x"}:
  // no fault, not cut, no cells and no columns. A fault or a cut line has to be spelled out before
  // any cells can be given.
  Seen(long long line_, std::string given_, InputFault fault_ = InputFault::kNone,
       bool over_long_ = false, std::vector<std::string> cells_ = {},
       std::vector<std::string> columns_ = {})
      : line(line_),
        given(std::move(given_)),
        fault(fault_),
        over_long(over_long_),
        cells(std::move(cells_)),
        columns(std::move(columns_)) {}

  long long line = 0;
  std::string given;
  InputFault fault = InputFault::kNone;
  bool over_long = false;
  std::vector<std::string> cells;
  std::vector<std::string> columns;  // the names its cells take in a table

  // Every member is compared, so a case that leaves cells or columns out asserts that the input
  // had none; nothing is skipped for being unset.
  bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Seen;
// without it a failed comparison could not show the fields by name. The fault is printed as the
// enumerator's number.
void PrintTo(const Seen& seen, std::ostream* os) {
  *os << "{" << seen.line << " \"" << seen.given << "\" fault " << static_cast<int>(seen.fault)
      << (seen.over_long ? " over long" : "") << " cells";
  for (const std::string& cell : seen.cells) *os << " [" << cell << "]";
  *os << " columns";
  for (const std::string& cell : seen.columns) *os << " [" << cell << "]";
  *os << "}";
}

struct Drained {
  std::vector<Seen> inputs;
  // Empty when the source simply came to its end.
  std::optional<SourceFailure> failure;
};

// Runs a source to its end and keeps copies of what it yielded. An Input is only valid until the
// next one, since its views and pointers lead into the source's own buffers, so text, cells and
// names are copied within the same turn of the loop. `file` is the name the source was opened
// under, which each place must repeat.
Drained Drain(Source& source, std::string_view file) {
  Drained drained;
  Input input;
  while (source.Next(input)) {
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // Drained cannot do.
    EXPECT_EQ(input.place.file, file);
    Seen seen(input.place.number, std::string(input.given), input.fault, input.over_long);
    // Null for a list or an argument, so the cells of Seen stay empty there, and a case without
    // cells matches.
    if (input.sheet.cells != nullptr) seen.cells = *input.sheet.cells;
    if (input.sheet.columns != nullptr) seen.columns = *input.sheet.columns;
    drained.inputs.push_back(std::move(seen));
  }
  // Asked only after Next has said false, as the interface of Source requires.
  drained.failure = source.Failure();
  return drained;
}

struct StreamCase {
  // The misuse message comes last and defaults to "", so the cases of sources that read to their
  // end do not mention it.
  StreamCase(const char* name_, std::string bytes_, std::string file_, SourceOptions options_,
             std::vector<Seen> inputs_, std::string misuse_ = "")
      : name(name_),
        bytes(std::move(bytes_)),
        file(std::move(file_)),
        options(std::move(options_)),
        inputs(std::move(inputs_)),
        misuse(std::move(misuse_)) {}

  const char* name;
  std::string bytes;
  std::string file;  // as named: .csv and .tsv are sheets
  SourceOptions options;
  std::vector<Seen> inputs;
  std::string misuse;  // the message of a source refused for what it is asked; "" for none
};

void PrintTo(const StreamCase& c, std::ostream* os) {
  *os << c.name;
}

// With `header` false the optional stays empty, which has the reader tell the header from the
// rows; storing false instead would declare that there is none. The format is always set, so a
// case that wants the file's name to decide passes kByName.
SourceOptions Options(InputFormat format, bool header = false,
                      std::optional<std::string> column = std::nullopt) {
  SourceOptions options;
  options.format = format;
  // A header declared, or told from the rows.
  if (header) options.header = true;
  options.column = std::move(column);
  return options;
}

// It must be longer than kLongestNumberLine + 1, or the expected substr would be the whole line
// and the case would not show a cut. It also has to be defined above kStreamCases, whose
// initializer reads it: objects of one file at this scope are initialized in the order of their
// definitions.
const std::string kLong(300, '7');
const std::vector<std::string> kStationHeader = {"numer", "stacja"};

const StreamCase kStreamCases[] = {
    {"ListLinesSkippedAndKept",
     "315153001237\n\n# komentarz\n 31 51 5300 123-7 \r\nx",
     "lista.txt",
     {},
     {{1, "315153001237"}, {4, " 31 51 5300 123-7 "}, {5, "x"}}},
    {"ListByteOrderMarkIsNoPartOfTheLine",
     "\xEF\xBB\xBF"
     "315153001237\n",
     "",
     {},
     {{1, "315153001237"}}},
    // One byte past the longest a number line can be: enough to tell that it is longer.
    {"ListLongLineCutAndMarked",
     kLong + "\n315153001237\n",
     "",
     {},
     {{1, kLong.substr(0, kLongestNumberLine + 1), InputFault::kNone, true}, {2, "315153001237"}}},
    {"SheetHeaderToldNumberColumnFound",
     "numer;stacja\n315153001237;Gdynia\n",
     "skład.csv",
     {},
     {{2, "315153001237", InputFault::kNone, false, {"315153001237", "Gdynia"}, kStationHeader}}},
    {"SheetColumnByName",
     "numer;stacja\n315153001237;Gdynia\n",
     "skład.csv",
     Options(InputFormat::kByName, false, "stacja"),
     {{2, "Gdynia", InputFault::kNone, false, {"315153001237", "Gdynia"}, kStationHeader}}},
    {"SheetTabsByName",
     "Gdynia\t315153001237\n",
     "skład.tsv",
     {},
     {{1,
       "315153001237",
       InputFault::kNone,
       false,
       {"Gdynia", "315153001237"},
       {"column_1", "column_2"}}}},
    // The columns are the sheet's, not its first row's: a faulty first row has no cells, and a
    // row longer than the header adds unnamed ones.
    {"SheetWidthPastAFaultyFirstRow",
     "\"Gdynia;315153001237\n",
     "skład.csv",
     Options(InputFormat::kByName, false),
     {{1, "", InputFault::kOpenQuote, false, {}, {}}}},
    {"SheetWidthFromTheFirstRowWithCells",
     std::string(70000, ';') + "\nGdynia;315153001237;tor 3\n",
     "skład.csv",
     Options(InputFormat::kByName, false),
     {{1, "", InputFault::kRowTooLong, false, {}, {"column_1", "column_2", "column_3"}},
      {2,
       "315153001237",
       InputFault::kNone,
       false,
       {"Gdynia", "315153001237", "tor 3"},
       {"column_1", "column_2", "column_3"}}}},
    {"SheetHeaderShorterThanItsRows",
     "stacja;tor\nGdynia;3;315153001237\n",
     "skład.csv",
     Options(InputFormat::kByName, true),
     {{2,
       "315153001237",
       InputFault::kNone,
       false,
       {"Gdynia", "3", "315153001237"},
       {"stacja", "tor", "column_3"}}}},
    {"SheetRowsBeforeANumberHaveNone",
     "stacja;numer\nGdynia;pusty\nGdańsk;315153001237\nSopot;pusty\n",
     "skład.csv",
     Options(InputFormat::kByName, true),
     {{2, "", InputFault::kNoNumberInRow, false, {"Gdynia", "pusty"}, {"stacja", "numer"}},
      {3,
       "315153001237",
       InputFault::kNone,
       false,
       {"Gdańsk", "315153001237"},
       {"stacja", "numer"}},
      {4, "pusty", InputFault::kNone, false, {"Sopot", "pusty"}, {"stacja", "numer"}}}},
    {"ListReadAsSheetWhenAsked",
     "a,b\n315153001237,c\n",
     "lista.txt",
     Options(InputFormat::kSheet, true),
     {{2, "315153001237", InputFault::kNone, false, {"315153001237", "c"}, {"a", "b"}}}},
    {"SheetReadAsListWhenAsked",
     "a;315153001237\n",
     "skład.csv",
     Options(InputFormat::kList),
     {{1, "a;315153001237"}}},
    {"SheetColumnTheHeaderLacks",
     "numer;stacja\n315153001237;Gdynia\n",
     "skład.csv",
     Options(InputFormat::kByName, false, "nope"),
     {},
     "skład.csv: w nagłówku arkusza nie ma kolumny „nope”"},
    {"SheetColumnZero",
     "315153001237\n",
     "",
     Options(InputFormat::kSheet, false, "0"),
     {},
     "standardowe wejście: kolumny liczy się od 1"},
};

class StreamSources : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamSources, YieldTheInputsOfTheirBytes) {
  const StreamCase& c = GetParam();
  // Declared before the source, and so destroyed after it: StreamSource reads the descriptor
  // without owning it.
  const testing::MemoryFile file("source", c.bytes);
  // The source keeps a view of the name, not a copy; c.file belongs to the test's parameter and
  // outlives it.
  const std::unique_ptr<Source> source = StreamSource(file.Fd(), c.file, c.options);
  const Drained drained = Drain(*source, c.file);
  EXPECT_EQ(drained.inputs, c.inputs);
  if (c.misuse.empty()) {
    // The message after << is evaluated only when the expectation fails, which is when the failure
    // holds a value to dereference.
    EXPECT_FALSE(drained.failure.has_value()) << drained.failure->message;
  } else {
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(drained.failure.has_value());
    EXPECT_EQ(drained.failure->kind, SourceFailure::Kind::kMisused);
    EXPECT_EQ(drained.failure->message, c.misuse);
  }
}

// The generator puts the case's name in the test's name in place of an index. GoogleTest wants
// these names unique within the suite and made of letters, digits and underscores, which binds the
// names in the table.
INSTANTIATE_TEST_SUITE_P(Bytes, StreamSources, ::testing::ValuesIn(kStreamCases),
                         [](const ::testing::TestParamInfo<StreamCase>& p) {
                           return std::string(p.param.name);
                         });

// The inputs go on into outputs that must be UTF-8. A sheet is read as its bytes are written
// (UTF-8, or CP1250 when asked for or found, which is said once), and a row that is neither
// ends it with its place and byte; a list's line that is neither is no number, its bytes shown
// escaped.
struct EncodingCase {
  const char* name;
  std::string bytes;
  std::string file;
  // Without `tell`, which the test sets itself on a copy.
  SourceOptions options;
  std::vector<Seen> inputs;
  std::string unreadable;  // why the source ended early; "" for no such end
  // The messages given to `tell`, in order; an empty list asserts that nothing was said.
  std::vector<std::string> told;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
  *os << c.name;
}

// The format is left to the file's name, so in the cases below "s.csv" is read as a sheet, and
// "lista.txt" and "" as lists.
SourceOptions Reading(TextEncoding encoding, bool header = false) {
  SourceOptions options = Options(InputFormat::kByName, header);
  options.encoding = encoding;
  return options;
}

// \xf1 is ń in CP1250. The escape ends at the s because that is no hex digit; a letter from a to f
// there would be taken into it.
const std::string kCp1250Sheet = "Numer;Stacja\r\n31 51 5300 123-7;Gda\xf1sk\r\n";
const Seen kGdansk{2,
                   "31 51 5300 123-7",
                   InputFault::kNone,
                   false,
                   {"31 51 5300 123-7", "Gdańsk"},
                   {"Numer", "Stacja"}};
// What follows the input's name in the message, compared whole, so a change to the wording in
// source.cpp has to be made here too.
const std::string kFoundCp1250 =
    ": bajty spoza UTF-8 wyglądają na CP1250 (Windows, Europa Środkowa) i tak są czytane; "
    "--encoding cp1250 albo utf-8 rozstrzyga to z góry";
// The ending for a cell that is not UTF-8 but would convert from CP1250. The endings for the other
// two situations are written out in their cases.
const std::string kSaveAsUtf8 =
    " nie jest znakiem UTF-8; zapisz arkusz jako CSV UTF-8 albo podaj --encoding cp1250";

const EncodingCase kEncodingCases[] = {
    {"Cp1250SheetFound",
     kCp1250Sheet,
     "s.csv",
     Reading(TextEncoding::kDetect),
     {kGdansk},
     "",
     {"s.csv" + kFoundCp1250}},
    {"Cp1250SheetAskedFor",
     kCp1250Sheet,
     "s.csv",
     Reading(TextEncoding::kCp1250),
     {kGdansk},
     "",
     {}},
    {"Cp1250SheetRefusedAsUtf8",
     kCp1250Sheet,
     "s.csv",
     Reading(TextEncoding::kUtf8),
     {},
     "s.csv:2: kolumna 2 („Stacja”): bajt \\xF1" + kSaveAsUtf8,
     {}},
    {"Utf8SheetBrokenLater",
     "Numer;Stacja\n31 51 5300 123-7;Gdańsk\n31 51 5300 123-7;Gda\xf1sk\n315153001237;Gdynia\n",
     "s.csv",
     Reading(TextEncoding::kDetect),
     {{2,
       "31 51 5300 123-7",
       InputFault::kNone,
       false,
       {"31 51 5300 123-7", "Gdańsk"},
       {"Numer", "Stacja"}}},
     "s.csv:3: kolumna 2 („Stacja”): bajt \\xF1" + kSaveAsUtf8,
     {}},
    // UTF-8 beside the broken byte: a UTF-8 file damaged, not one in CP1250.
    {"BrokenByteBesideUtf8",
     "Numer;Stacja\n31 51 5300 123-7;Łódź \xf1\n",
     "s.csv",
     Reading(TextEncoding::kDetect),
     {},
     "s.csv:2: kolumna 2 („Stacja”): bajt \\xF1 nie jest znakiem UTF-8 ani CP1250; zapisz arkusz "
     "jako CSV UTF-8",
     {}},
    {"HeaderNotUtf8",
     "Numer;Sta\xf1\n315153001237;x\n",
     "s.csv",
     Reading(TextEncoding::kUtf8, true),
     {},
     "s.csv:1: kolumna 2: bajt \\xF1" + kSaveAsUtf8,
     {}},
    {"ByteCp1250Lacks",
     "Numer;Stacja\n31 51 5300 123-7;Gda\x81sk\n",
     "s.csv",
     Reading(TextEncoding::kCp1250),
     {},
     "s.csv:2: kolumna 2 („Stacja”): bajt \\x81 nie jest znakiem CP1250; sprawdź, w jakim "
     "kodowaniu zapisano arkusz",
     {}},
    {"ByteOfNeither",
     "Numer;Stacja\n31 51 5300 123-7;Gda\x81sk\n",
     "s.csv",
     Reading(TextEncoding::kDetect),
     {},
     "s.csv:2: kolumna 2 („Stacja”): bajt \\x81 nie jest znakiem UTF-8 ani CP1250; zapisz arkusz "
     "jako CSV UTF-8",
     {}},
    {"Cp1250ListFound",
     "# Gda\xf1sk\n31 51 5300 123-7 Gda\xf1sk\n",
     "lista.txt",
     Reading(TextEncoding::kDetect),
     {{2, "31 51 5300 123-7 Gdańsk"}},
     "",
     {"lista.txt" + kFoundCp1250}},
    // Bytes of no text are not taken for CP1250's.
    {"BinaryListLineStaysNoText",
     "\xff\xfe\n315153001237\n",
     "lista.txt",
     Reading(TextEncoding::kDetect),
     {{1, "\\xFF\\xFE", InputFault::kNotText}, {2, "315153001237"}},
     "",
     {}},
    // Cut at its bound inside a letter: still too long, and what is kept is UTF-8.
    {"ListLineCutInsideALetter",
     [] {
       std::string line;
       // ą takes two bytes, C4 85, so the line is 400 bytes long, well past the bound.
       for (int i = 0; i < 200; ++i) line += "ą";
       return line + "\n";
     }(),
     "",
     Reading(TextEncoding::kUtf8),
     {{1,
       [] {
         std::string kept;
         // 128 letters fill 256 bytes; the one byte kept past the bound is the C4 that begins
         // letter 129, and it is shown escaped. The expected fault stays kNone, since a cut line
         // is marked too long and not kNotText.
         for (int i = 0; i < 128; ++i) kept += "ą";
         return kept + "\\xC4";
       }(),
       InputFault::kNone, true}},
     "",
     {}},
};

class EncodedSources : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodedSources, YieldOnlyUtf8) {
  const EncodingCase& c = GetParam();
  const testing::MemoryFile file("source", c.bytes);
  // Declared before the source, whose callback holds a reference to it.
  std::vector<std::string> told;
  SourceOptions options = c.options;
  // The view is of a string that lives only for the call, so the message is copied into the
  // vector.
  options.tell = [&told](std::string_view message) { told.emplace_back(message); };
  const std::unique_ptr<Source> source = StreamSource(file.Fd(), c.file, options);
  const Drained drained = Drain(*source, c.file);
  EXPECT_EQ(drained.inputs, c.inputs);
  // Comparing the whole list also checks that the notice comes once, not for each converted line.
  EXPECT_EQ(told, c.told);
  if (c.unreadable.empty()) {
    EXPECT_FALSE(drained.failure.has_value()) << drained.failure->message;
  } else {
    ASSERT_TRUE(drained.failure.has_value());
    EXPECT_EQ(drained.failure->kind, SourceFailure::Kind::kUnreadable);
    EXPECT_EQ(drained.failure->message, c.unreadable);
  }
}

INSTANTIATE_TEST_SUITE_P(Bytes, EncodedSources, ::testing::ValuesIn(kEncodingCases),
                         [](const ::testing::TestParamInfo<EncodingCase>& p) {
                           return std::string(p.param.name);
                         });

// An operand is a number, standard input, or a file opened from the caller's folder; one that
// cannot be opened is a source without inputs that says why.
TEST(OpenSource, TellsNumbersFilesAndStandardInputApart) {
  const testing::ScratchDir dir;
  dir.WriteFile("lista.txt", "315153001237\n");
  const testing::MemoryFile standard_input("stdin", "x\ny\n");

  // The spaces stay in the number as given. No standard input is needed here, so -1 stands in its
  // place.
  const std::unique_ptr<Source> number = OpenSource("31 51 5300 123-7", 3, {}, -1, AT_FDCWD);
  Input input;
  ASSERT_TRUE(number->Next(input));
  EXPECT_EQ(input.place.from, InputPlace::From::kArgument);
  // The argument's own number, 3, is the place; for files and standard input below it is the line
  // that counts.
  EXPECT_EQ(input.place.number, 3);
  EXPECT_EQ(input.given, "31 51 5300 123-7");
  // An argument is a single input, so the second call already says the end.
  EXPECT_FALSE(number->Next(input));

  const std::unique_ptr<Source> file = OpenSource("lista.txt", 1, {}, -1, AT_FDCWD);
  // The parentheses around the vector keep the commas in its braces from splitting the macro's
  // arguments.
  EXPECT_EQ(Drain(*file, "lista.txt").inputs, (std::vector<Seen>{{1, "315153001237"}}));

  const std::unique_ptr<Source> piped = OpenSource("-", 2, {}, standard_input.Fd(), AT_FDCWD);
  // "x" and "y" are no numbers, yet come without a fault: a source hands on the text and leaves
  // judging it to others. The lines count from 1 although the operand is argument 2, and the
  // file's name is empty.
  EXPECT_EQ(Drain(*piped, "").inputs, (std::vector<Seen>{{1, "x"}, {2, "y"}}));
}

TEST(OpenSource, SaysWhyAnInputCannotBeRead) {
  const testing::ScratchDir dir;
  // Opening a directory for reading succeeds on Linux and only the read fails, with EISDIR, so
  // this operand goes through the failure of a read and not that of an open.
  dir.MakeDir("katalog");
  // The endings come from strerror, so they are the system's English texts and depend on the
  // locale. "katalog.csv" is not created, so it fails at the open as "brak.txt" does, before its
  // name could make it a sheet.
  const struct {
    std::string operand;
    std::string message;
  } cases[] = {
      {"brak.txt", "nie można otworzyć pliku brak.txt: No such file or directory"},
      {"katalog", "katalog to katalog, a nie lista numerów"},
      {"katalog.csv", "nie można otworzyć pliku katalog.csv: No such file or directory"},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<Source> source = OpenSource(c.operand, 1, {}, -1, AT_FDCWD);
    const Drained drained = Drain(*source, c.operand);
    // All the cases share one test, so the operand is printed to tell which of them failed.
    EXPECT_TRUE(drained.inputs.empty()) << c.operand;
    // A failure here leaves the whole test, and the cases after it are not run.
    ASSERT_TRUE(drained.failure.has_value()) << c.operand;
    EXPECT_EQ(drained.failure->kind, SourceFailure::Kind::kUnreadable) << c.operand;
    EXPECT_EQ(drained.failure->message, c.message);
  }
}

}  // namespace
}  // namespace trevo
