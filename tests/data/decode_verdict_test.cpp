// One verdict in every format: the same lines, each decoded in every format over the bundled
// data, show what is said of them (right, wrong, painted otherwise, completed, several numbers,
// a digit missing, no number) in that format's own way, and end with the same exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "decode/input/sheet_reader.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"

namespace trevo {
namespace {

// A sheet the command wrote (a file of that name), read back by the program's own reader: each
// row after the header as its cells by column name.
std::vector<std::map<std::string, std::string>> SheetRows(const std::string& name,
                                                          const std::string& bytes,
                                                          char delimiter) {
  std::ofstream(name, std::ios::binary) << bytes;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  SheetReader reader(fd, {.delimiter = delimiter, .header = true});
  const std::vector<std::string> header = reader.Header();
  std::vector<std::map<std::string, std::string>> rows;
  SheetRow row;
  while (reader.Next(row)) {
    std::map<std::string, std::string>& cells = rows.emplace_back();
    for (std::size_t i = 0; i < header.size(); ++i)
      cells[header[i]] = i < row.cells.size() ? row.cells[i] : "";
  }
  ::close(fd);
  return rows;
}

struct VerdictCase {
  const char* name;
  const char* line;
  int status;
  const char* text;   // in the text's output
  const char* shown;  // in the short line; "" where short writes none
  const char* told;   // on standard error in every format; "" for nothing
  bool listed;        // where the numbers are listed (text, JSON), instead of told
  const char* json;   // in the JSON line (its text, not parsed)
  // The sheets' cells: the number, "valid", "completed", "agrees", the start of
  // "disagreement" and of "error".
  const char* number;
  const char* valid;
  const char* completed;
  const char* agrees;
  const char* disagreement;
  const char* error;
  const char* summary;  // the summary's line of it, up to its count
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
  *os << c.name << ": \"" << c.line << "\"";
}

const VerdictCase kVerdictCases[] = {
    {"Right", "31 51 5300 123-7", 0, " = 30 jest poprawna", "31 51 5300 123-7  poprawny  Eaos", "",
     false, R"("valid":true)", "315153001237", "true", "false", "", "", "", " ■ Poprawne: 1"},
    {"WrongCheckDigit", "31 51 5300 123-8", 1, "Cyfra samokontroli: ",
     "31 51 5300 123-8  niepoprawny: cyfra samokontroli 7, może ", "", false, R"("valid":false)",
     "315153001238", "false", "false", "", "", "", " ■ Z błędną cyfrą samokontroli: 1"},
    {"PaintDisagrees", "31 51 5300 123-7 Zacns", 1,
     " ■ Niezgodne z cyframi: litery Zacns, a cyfry 5-8 5300 to Eaos",
     "31 51 5300 123-7  poprawny, niezgodne: litery Zacns ≠ Eaos (cyfry 5-8 5300)  Eaos", "", false,
     R"("agrees":false)", "315153001237", "true", "false", "false",
     "litery Zacns, a cyfry 5-8 5300 to Eaos", "", " ■ Z niezgodnym oznaczeniem: 1"},
    {"PaintAgrees", "31 51 5300 123-7 Eaos", 0,
     " ■ Zgodne z cyframi: ", "31 51 5300 123-7  poprawny  Eaos", "", false, R"("agrees":true)",
     "315153001237", "true", "false", "true", "", "", " ■ Poprawne: 1"},
    // One number fits: that number, said to be completed, right in every format.
    {"OneCompletion", "25 80 4354 0?6-5", 0, " ■ Pasujące numery: 1",
     "25 80 4354 006-5  poprawny, uzupełniony z 25 80 4354 0?6-5  Laadrs", "", false,
     R"("count":1)", "258043540065", "true", "true", "", "", "", " ■ Uzupełnione z „?”: 1"},
    {"SeveralCompletions",
     "31 51 5300 1?"
     "?-7",
     1, " ■ Pasujące numery: 10", "", "nieczytelne cyfry; pasujących numerów: 10", true,
     R"("count":10)", "", "", "", "", "", "nieczytelne cyfry; pasujących numerów: 10",
     " ■ Nie numery: 1"},
    {"DigitMissing", "37 80 7931 64-2", 1, " ■ Możliwe numery: 2",
     "37 80 7931 64-2  brak jednej cyfry, może 37 80 7931 664-2", "brak jednej cyfry", false,
     R"("completes":"missing_digit")", "", "", "", "", "", "11 cyfr w grupach numeru wagonu",
     " ■ Z brakującą lub zbędną cyfrą: 1"},
    {"NoNumber", "pociąg", 1, "", "", "„pociąg” to ani część numeru", false, R"("type":"error")",
     "", "", "", "", "", "„pociąg” to ani część numeru", " ■ Nie numery: 1"},
};

class VerdictInEveryFormat : public ::testing::TestWithParam<VerdictCase> {
 protected:
  testing::DecodeRun Run(OutputFormat format, const std::string& file = "") {
    DecodeOptions options;
    options.format = format;
    if (!file.empty()) options.output_file = file;
    return testing::RunDecodeOn(std::string(GetParam().line) + "\n", options);
  }

  // A sheet's one row as the case expects it.
  static void ExpectRow(const std::map<std::string, std::string>& row) {
    const VerdictCase& c = GetParam();
    EXPECT_EQ(row.at("input"), c.line);
    EXPECT_EQ(row.at("number"), c.number);
    EXPECT_EQ(row.at("valid"), c.valid);
    EXPECT_EQ(row.at("completed"), c.completed);
    EXPECT_EQ(row.at("agrees"), c.agrees);
    EXPECT_TRUE(row.at("disagreement").starts_with(c.disagreement)) << row.at("disagreement");
    EXPECT_EQ(row.at("disagreement").empty(), *c.disagreement == '\0');
    EXPECT_TRUE(row.at("error").starts_with(c.error)) << row.at("error");
    EXPECT_EQ(row.at("error").empty(), *c.error == '\0');
  }

  testing::BundledDataDir data_;
};

TEST_P(VerdictInEveryFormat, IsShownAndEndsTheRunAlike) {
  const VerdictCase& c = GetParam();
  const auto told = [&c](const testing::DecodeRun& run, bool lists = false) {
    if (*c.told == '\0' || (lists && c.listed))
      EXPECT_EQ(run.err, "");
    else
      EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
  };

  const testing::DecodeRun text = Run(OutputFormat::kText);
  EXPECT_EQ(text.status, c.status);
  EXPECT_NE(text.out.find(c.text), std::string::npos) << text.out;
  told(text, true);

  const testing::DecodeRun line = Run(OutputFormat::kShort);
  EXPECT_EQ(line.status, c.status);
  if (*c.shown == '\0')
    EXPECT_EQ(line.out, "");
  else
    EXPECT_TRUE(line.out.starts_with(c.shown)) << line.out;
  told(line);

  const testing::DecodeRun json = Run(OutputFormat::kJson);
  EXPECT_EQ(json.status, c.status);
  ASSERT_EQ(testing::ParsedJsonLines(json.out).size(), 1u) << json.out;
  EXPECT_NE(json.out.find(c.json), std::string::npos) << json.out;
  told(json, true);

  for (const OutputFormat format : {OutputFormat::kCsv, OutputFormat::kTsv}) {
    const bool csv = format == OutputFormat::kCsv;
    SCOPED_TRACE(csv ? "csv" : "tsv");
    const testing::DecodeRun sheet = Run(format);
    EXPECT_EQ(sheet.status, c.status);
    const auto rows = SheetRows(csv ? "out.csv" : "out.tsv", sheet.out, csv ? ',' : '\t');
    ASSERT_EQ(rows.size(), 1u) << sheet.out;
    ExpectRow(rows[0]);
    told(sheet);
  }

  // The workbook read back holds the same cells, and its row is marked unless all is right.
  const testing::DecodeRun workbook = Run(OutputFormat::kXlsx, "out.xlsx");
  EXPECT_EQ(workbook.status, c.status);
  EXPECT_EQ(workbook.out, "");
  const auto rows = SheetRows("back.csv", testing::CommandOutput("xlsx2csv -d , -i out.xlsx"), ',');
  ASSERT_EQ(rows.size(), 1u);
  ExpectRow(rows[0]);
  // A marked row's cells all carry the marked format, its first (the input) too; a plain row's
  // first cell has none.
  const std::string xml = testing::FirstSheetXml("out.xlsx");
  EXPECT_EQ(xml.find(R"(<c r="A2" s=")") != std::string::npos, c.status != 0) << xml;

  const testing::DecodeRun summary = Run(OutputFormat::kSummary);
  EXPECT_EQ(summary.status, c.status);
  // The count whole, with its places after it or none.
  const std::string counted = c.summary;
  EXPECT_TRUE(summary.out.find(counted + "\n") != std::string::npos ||
              summary.out.find(counted + " (") != std::string::npos)
      << summary.out;
  EXPECT_NE(summary.out.find(" ■ Numery przeczytane: 1\n"), std::string::npos) << summary.out;
  told(summary);
}

INSTANTIATE_TEST_SUITE_P(Lines, VerdictInEveryFormat, ::testing::ValuesIn(kVerdictCases),
                         [](const ::testing::TestParamInfo<VerdictCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace trevo
