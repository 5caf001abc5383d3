// Sheets in and out: CSV and TSV read by their rules into rows that keep their own cells, the
// number found in its column, bad rows kept in place with their error; the short line, the
// summary, and the workbook read back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "decode/input/sheet_reader.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/data/published_numbers.h"
#include "tests/support/tool_on_path.h"

namespace trevo {
namespace {

// A file beside bazy/ in the data directory the test runs in.
void WriteHere(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The rows of the CSV the command wrote, read back by libcsv's rules, the header first.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  WriteHere("out.csv", csv);
  const int fd = ::open("out.csv", O_RDONLY | O_CLOEXEC);
  SheetReader reader(fd, {.delimiter = ',', .header = true});
  std::vector<std::vector<std::string>> rows = {reader.Header()};
  SheetRow row;
  while (reader.Next(row)) rows.push_back(row.cells);
  ::close(fd);
  return rows;
}

struct SheetCase {
  const char* name;
  std::string file;  // its name says whether it is a sheet and which
  std::string bytes;
  std::vector<std::string> extra;  // options: --column
  // Per output row after the header: the row's own cells joined by "|", then the number
  // column, then the error column's first word, then "|+" and each cell after the decoded ones.
  std::vector<std::string> rows;
};

void PrintTo(const SheetCase& c, std::ostream* os) {
  *os << c.name;
}

const SheetCase kSheetCases[] = {
    {"QuotedCellsWithDelimiterAndQuotes",
     "a.csv",
     "numer,uwagi\r\n\"31 51 5300 123-7\",\"pusty, \"\"czysty\"\"\"\r\n",
     {},
     {"31 51 5300 123-7|pusty, \"czysty\"|315153001237|"}},
    // The delimiter is the one outside quotes: a cell's own ";" do not count.
    {"CommaSheetWithSemicolonsInAQuotedCell",
     "q.csv",
     "\"Gdynia; tor 3; stacja\",31 51 5300 123-7\n",
     {},
     {"Gdynia; tor 3; stacja|31 51 5300 123-7|315153001237|"}},
    {"SemicolonSheetWithoutHeader",
     "b.csv",
     "31 51 5300 123-7;Gdynia;pusty\n50 80 36-81 040-8;Kraków;\n",
     {},
     {"31 51 5300 123-7|Gdynia|pusty|315153001237|", "50 80 36-81 040-8|Kraków||508036810408|"}},
    {"TabSheetByItsName",
     "c.tsv",
     "stacja\tnumer\nGdynia\t31 51 5300 123-7\n",
     {},
     {"Gdynia|31 51 5300 123-7|315153001237|"}},
    {"ByteOrderMarkAndCrLf",
     "d.csv",
     "\xEF\xBB\xBFnumer;stacja\r\n315153001237;Gdynia\r\n",
     {},
     {"315153001237|Gdynia|315153001237|"}},
    {"BadRowBetweenGoodOnesKeepsItsPlace",
     "e.csv",
     "numer;stacja\n315153001237;A\n31 51 53x0 123-7;B\n508036810408;C\n",
     {},
     {"315153001237|A|315153001237|", "31 51 53x0 123-7|B||„x”", "508036810408|C|508036810408|"}},
    {"ColumnByNumber",
     "f.csv",
     "315153001237;508036810408\n",
     {"--column", "2"},
     {"315153001237|508036810408|508036810408|"}},
    {"ColumnByName",
     "g.csv",
     "stary;nowy\n315153001237;508036810408\n",
     {"--column", "nowy"},
     {"315153001237|508036810408|508036810408|"}},
    {"RowsBeforeAnyNumberSayThereIsNone",
     "h.csv",
     "x;y\nz;w\nu;v\nt;s\n315153001237;q\n",
     {},
     {"x|y||w", "z|w||w", "u|v||w", "t|s||w", "315153001237|q|315153001237|"}},
    // A cell beyond 64 KiB, read across two blocks of the input: the row is faulty, its cells
    // dropped, and the row after it is read as it stands.
    {"OverlongCellMakesOneFaultyRow",
     "j.csv",
     "numer;x\n315153001237;" + std::string(70000, 'a') + "\n508036810408;b\n",
     {},
     {"|||wiersz", "508036810408|b|508036810408|"}},
    {"QuoteNeverClosedStopsAtTheBound",
     "k.csv",
     "numer;x\n315153001237;\"" + std::string(40000, 'a') + "\n" + std::string(40000, 'b') +
         "\n508036810408;c\n",
     {},
     {"|||cudzysłów", "508036810408|c|508036810408|"}},
    // A quote still open at the end takes the rest of the sheet into one faulty row.
    {"QuoteNeverClosedToTheEnd",
     "o.csv",
     "numer;stacja\n315153001237;A\n315153001237;\"Gdynia;oops\n508036810408;B\n"
     "508036810408;C\n",
     {},
     {"315153001237|A|315153001237|", "|||cudzysłów"}},
    // A first row is a header only when nothing in it may be meant as a number: a mistyped
    // first number is a data row with its error.
    {"MistypedFirstNumberIsNoHeader",
     "p.csv",
     "3151530012;Gdynia;pusty\n315153001237;Tczew;pelny\n",
     {},
     {"3151530012|Gdynia|pusty||10", "315153001237|Tczew|pelny|315153001237|"}},

    // A cell holds what is painted on the wagon, read as a list line or an argument is.
    {"PaintedLineInACell",
     "l.csv",
     "numer;stacja\n\"31 RIV 51 PL-PKPC 5300 123-7 Eaos\";Gdynia\n",
     {},
     {"31 RIV 51 PL-PKPC 5300 123-7 Eaos|Gdynia|315153001237|"}},
    {"ShortRowFilledUp",
     "i.csv",
     "numer;a;b\n315153001237\n",
     {},
     {"315153001237|||315153001237|"}},
    // The decoded columns stay where the first row's cells end: a longer row's further cells
    // follow them, the empty ones at its end dropped.
    {"LongRowKeepsTheDecodedColumnsInPlace",
     "m.csv",
     "numer;stacja\n315153001237;A\n508036810408;B;uwaga;;x\n315153001237;C;;\n",
     {},
     {"315153001237|A|315153001237|", "508036810408|B|508036810408||+uwaga|+|+x",
      "315153001237|C|315153001237|"}},
    // A row is one number: digits that cannot be read leave the row in its place, the count of
    // the numbers that fit in its error.
    {"UnreadableDigitsKeepTheRowsPlace",
     "n.csv",
     "numer;stacja\n315153001237;A\n33 80 78?? 123-8;B\n508036810408;C\n",
     {},
     {"315153001237|A|315153001237|", "33 80 78?? 123-8|B||nieczytelne",
      "508036810408|C|508036810408|"}},
    // ... unless one number fits them: that is the row's number.
    {"OneNumberFittingIsTheRowsNumber",
     "u.csv",
     "numer;stacja\n31 51 5300 12?-7;A\n",
     {},
     {"31 51 5300 12?-7|A|315153001237|"}},
};

class DecodeSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(DecodeSheet, KeepsTheRowsCellsAndFindsTheNumber) {
  const SheetCase& c = GetParam();
  testing::BundledDataDir data;
  WriteHere(c.file, c.bytes);
  DecodeOptions options;
  options.format = OutputFormat::kCsv;
  options.operands = {c.file};
  if (!c.extra.empty()) options.column = c.extra[1];
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  const std::vector<std::vector<std::string>> table = CsvRows(run.out);
  ASSERT_FALSE(table.empty()) << run.err;
  const std::vector<std::string>& header = table.front();
  const auto number =
      static_cast<std::size_t>(std::find(header.begin(), header.end(), "number") - header.begin());
  ASSERT_LT(number, header.size());
  const auto error_at =
      static_cast<std::size_t>(std::find(header.begin(), header.end(), "error") - header.begin());
  ASSERT_LT(error_at, header.size());
  std::vector<std::string> rows;
  for (std::size_t i = 1; i < table.size(); ++i) {
    const std::vector<std::string>& cells = table[i];
    ASSERT_GE(cells.size(), header.size()) << "row " << i;
    std::string row;
    for (std::size_t k = 0; k <= number; ++k) row += cells[k] + "|";
    const std::string& error = cells[error_at];
    row += error.substr(0, error.find(' '));
    for (std::size_t k = header.size(); k < cells.size(); ++k) row += "|+" + cells[k];
    rows.push_back(row);
  }
  EXPECT_EQ(rows, c.rows) << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeSheet, ::testing::ValuesIn(kSheetCases),
                         [](const ::testing::TestParamInfo<SheetCase>& p) {
                           return std::string(p.param.name);
                         });

// Rows that are faulty as a whole: their message says where the row starts and, for a quote
// never closed, how many lines it took; the run ends as for a row that is no number, and the
// rows before it are decoded.
TEST(DecodeSheetFaultyRows, AreToldAndCountedAsOneRowEach) {
  std::string quote_open = "numer;stacja\n";
  for (int i = 0; i < 5; ++i) quote_open += "315153001237;Gdynia\n";
  quote_open += "315153001237;\"Gdynia;oops\n";
  for (int i = 0; i < 194; ++i) quote_open += "315153001237;Tczew\n";
  const struct {
    const char* file;
    std::string bytes;
    std::string told;
    std::size_t decoded;
  } cases[] = {
      {"r.csv", quote_open,
       "r.csv:7: cudzysłów otwarty w tym wierszu nie został zamknięty: wiersz zajął 195 wierszy "
       "pliku",
       5},
      // An over-long first row is no header either.
      {"s.csv", "stacja;" + std::string(70000, 'a') + "\n315153001237;Tczew\n",
       "s.csv:1: wiersz arkusza ma ponad 1024 komórki albo ponad 64 KiB", 1},
  };
  for (const auto& c : cases) {
    testing::BundledDataDir data;
    WriteHere(c.file, c.bytes);
    DecodeOptions options;
    options.format = OutputFormat::kShort;
    options.operands = {c.file};
    const testing::DecodeRun run = testing::RunDecodeOn("", options);
    EXPECT_EQ(run.status, kSomeNumbersWrong) << c.file;
    EXPECT_EQ(run.err, "trevolankusmirado: " + c.told + "\n");
    EXPECT_EQ(testing::LinesOf(run.out).size(), c.decoded) << run.out;
  }
}

// Every line the JSON gives a meaning has its cell in the CSV row, under the JSON's key: a line
// whose key no column takes would leave the sheet without it.
// A cell is quoted when it holds the delimiter, a quote or a line end, each quote doubled; the
// bytes as written, since a lenient reader takes an unquoted quote back unchanged.
TEST(DecodeSheetCells, QuotedWhereTheyMust) {
  testing::BundledDataDir data;
  WriteHere("r.csv", "numer;a;b;c;d\n315153001237;\"z \"\"x\"\"\";p,q;r;\"s\nt\"\n");
  for (const auto& [format, row] :
       {std::pair{OutputFormat::kCsv,
                  "\n315153001237,\"z \"\"x\"\"\",\"p,q\",r,\"s\nt\",315153001237,"},
        std::pair{OutputFormat::kTsv,
                  "\n315153001237\t\"z \"\"x\"\"\"\tp,q\tr\t\"s\nt\"\t315153001237\t"}}) {
    DecodeOptions options;
    options.format = format;
    options.operands = {"r.csv"};
    const testing::DecodeRun run = testing::RunDecodeOn("", options);
    EXPECT_NE(run.out.find(row), std::string::npos) << run.out << run.err;
  }
}

TEST(DecodeSheetColumns, HoldEveryLineTheJsonNames) {
  testing::BundledDataDir data;
  std::string numbers;
  for (const std::string& number : testing::DistinctPublishedNumbers()) numbers += number + "\n";
  DecodeOptions json_options;
  json_options.format = OutputFormat::kJson;
  const std::vector<nlohmann::json> objects =
      testing::ParsedJsonLines(testing::RunDecodeOn(numbers, json_options).out);
  DecodeOptions csv_options;
  csv_options.format = OutputFormat::kCsv;
  const std::vector<std::vector<std::string>> table =
      CsvRows(testing::RunDecodeOn(numbers, csv_options).out);
  ASSERT_EQ(table.size(), objects.size() + 1);
  const std::vector<std::string>& header = table.front();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (const nlohmann::json& group : objects[i]["groups"]) {
      for (const nlohmann::json& line : group["lines"]) {
        // A sheet field shows its unit (" [m]") beside an empty value too.
        std::string meaning = line["meaning"].get<std::string>();
        if (meaning.ends_with(']')) meaning.erase(std::min(meaning.rfind(" ["), meaning.size()));
        if (meaning.empty()) continue;
        const std::string key = line["key"].get<std::string>();
        const auto column = std::find(header.begin(), header.end(), key);
        ASSERT_NE(column, header.end()) << key << " of " << objects[i]["number"];
        EXPECT_FALSE(table[i + 1][static_cast<std::size_t>(column - header.begin())].empty())
            << key << " of " << objects[i]["number"];
      }
    }
  }
}

// A consist of published numbers, one with a wrong check digit and one line that is none.
constexpr const char* kConsist =
    "31 51 5300 123-7\n31 81 6650 286-1\n50 80 36-81 040-8\n92 51 0042 037-9\nxx\n";

// CSV rows end in CR LF, TSV rows in LF; the CSV's delimiter may be chosen and a byte-order
// mark put first, and the cells stay the same.
TEST(DecodeDelimited, RowsDelimitersAndMarkAsAsked) {
  testing::BundledDataDir data;
  DecodeOptions options;
  options.format = OutputFormat::kCsv;
  const std::string csv = testing::RunDecodeOn(kConsist, options).out;
  ASSERT_TRUE(csv.ends_with("\r\n")) << csv;
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), std::count(csv.begin(), csv.end(), '\r'));

  options.format = OutputFormat::kTsv;
  const std::string tsv = testing::RunDecodeOn(kConsist, options).out;
  EXPECT_EQ(tsv.find('\r'), std::string::npos) << tsv;
  EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), std::count(csv.begin(), csv.end(), '\n'));

  options.format = OutputFormat::kCsv;
  options.output_delimiter = ';';
  options.byte_order_mark = true;
  const std::string excel = testing::RunDecodeOn(kConsist, options).out;
  ASSERT_TRUE(excel.starts_with("\xEF\xBB\xBF")) << excel;
  WriteHere("excel.csv", excel);
  const int fd = ::open("excel.csv", O_RDONLY | O_CLOEXEC);
  // The mark is skipped as a sheet's first bytes are.
  SheetReader reader(fd, {.delimiter = ';', .header = true});
  std::vector<std::vector<std::string>> rows = {reader.Header()};
  for (SheetRow row; reader.Next(row);) rows.push_back(row.cells);
  ::close(fd);
  EXPECT_EQ(rows, CsvRows(csv));
}

// A first row that looks like a header is data when the command line says so.
TEST(DecodeSheet, NoHeaderMakesTheFirstRowData) {
  testing::BundledDataDir data;
  WriteHere("bez.csv", "stacja,numer\nGdynia,315153001237\n");
  DecodeOptions options;
  options.format = OutputFormat::kCsv;
  options.operands = {"bez.csv"};
  const std::vector<std::vector<std::string>> told = CsvRows(testing::RunDecodeOn("", options).out);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0][0], "stacja");
  options.header = false;
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  const std::vector<std::vector<std::string>> declared = CsvRows(run.out);
  ASSERT_EQ(declared.size(), 3u) << run.out;
  EXPECT_EQ(declared[0][0], "column_1");
  EXPECT_EQ(declared[1][0], "stacja");
  EXPECT_EQ(run.status, kSomeNumbersWrong);
}

TEST(DecodeShort, OneLineANumberWithTheRightDigitForAWrongOne) {
  testing::BundledDataDir data;
  DecodeOptions options;
  options.format = OutputFormat::kShort;
  const testing::DecodeRun run = testing::RunDecodeOn(kConsist, options);
  EXPECT_EQ(run.status, kSomeNumbersWrong);
  EXPECT_EQ(testing::LinesOf(run.out),
            (std::vector<std::string>{
                "31 51 5300 123-7  poprawny  Eaos  węglarka zwykła  Polska; dawniej zarząd PKP",
                "31 81 6650 286-1  niepoprawny: cyfra samokontroli 0, może 31 31 6650 286-1  "
                "Fals  węglarka specjalna  Austria; dawniej zarząd ÖBB",
                "50 80 36-81 040-8  poprawny  miejsca 1 lub 1/2 klasy  Niemcy; dawniej zarząd DB",
                "92 51 0042 037-9  poprawny  Polska; dawniej zarząd PKP"}));
  EXPECT_NE(run.err.find("(standardowe wejście):5: „xx”"), std::string::npos) << run.err;
}

TEST(DecodeSummary, CountsTheTrain) {
  testing::BundledDataDir data;
  DecodeOptions options;
  options.format = OutputFormat::kSummary;
  const testing::DecodeRun run = testing::RunDecodeOn(kConsist, options);
  EXPECT_EQ(run.out,
            "Podsumowanie\n"
            " ■ Numery przeczytane: 5\n"
            " ■ Poprawne: 3\n"
            " ■ Z błędną cyfrą samokontroli: 1 ((standardowe wejście):2)\n"
            " ■ Nie numery: 1 ((standardowe wejście):5)\n"
            " ■ Poprawne numery według rodzaju:\n"
            "     wagon towarowy: 1\n"
            "     wagon pasażerski: 1\n"
            "     pojazd trakcyjny: 1\n"
            " ■ Według kategorii:\n"
            "     E - węglarka zwykła: 1\n"
            "     miejsca 1 lub 1/2 klasy: 1\n"
            " ■ Według zarządu:\n"
            "     Polska; dawniej zarząd PKP: 2\n"
            "     Niemcy; dawniej zarząd DB: 1\n"
            " ■ Wagony: 2, osie: 4 (liczba osi znana dla 1 z nich)\n");
}

// A tractive unit and a special vehicle (the made-up 99 51 9121 001-3) are two kinds, and
// neither is a wagon.
TEST(DecodeSummary, NamesTractiveUnitsAndSpecialVehiclesApartFromTheWagons) {
  testing::BundledDataDir data;
  DecodeOptions options;
  options.format = OutputFormat::kSummary;
  const testing::DecodeRun run =
      testing::RunDecodeOn("92 51 0042 037-9\n99 51 9121 001-3\n31 51 5300 123-7\n", options);
  const std::string& out = run.out;
  EXPECT_NE(out.find("     pojazd trakcyjny: 1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("     pojazd specjalny: 1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("     wagon towarowy: 1\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" ■ Wagony: 1, osie: 4\n"), std::string::npos) << out;
}

// A line with digits that cannot be read counts alike whether or not the format shows the
// numbers that fit: read, and no one number.
TEST(DecodeSummary, CountsUnreadableDigitsAlikeInEveryFormat) {
  testing::BundledDataDir data;
  const std::string list = "31 51 5300 123-7\n33 80 78?? 123-8\n";
  DecodeOptions options;
  options.format = OutputFormat::kSummary;
  const std::string alone = testing::RunDecodeOn(list, options).out;
  EXPECT_NE(alone.find(" ■ Numery przeczytane: 2\n"), std::string::npos) << alone;
  EXPECT_NE(alone.find(" ■ Nie numery: 1 ((standardowe wejście):2)\n"), std::string::npos) << alone;
  options.format = OutputFormat::kText;
  options.summary = true;
  const std::string text = testing::RunDecodeOn(list, options).out;
  const std::size_t summary = text.find("Podsumowanie\n");
  ASSERT_NE(summary, std::string::npos) << text;
  EXPECT_EQ(text.substr(summary), alone);
}

// The workbook holds the cells of the CSV, row for row, the number with its leading digits as
// text; read back by xlsx2csv as LibreOffice would show it.
TEST(DecodeWorkbook, HoldsTheCellsOfTheCsv) {
  if (!testing::ToolOnPath("xlsx2csv")) GTEST_SKIP() << "xlsx2csv is not installed";
  testing::BundledDataDir data;
  WriteHere("lista.csv", "numer;stacja\n01 51 5300 123-2;Gdynia\nxx;Tczew\n315153001237;A\n");
  DecodeOptions options;
  options.operands = {"lista.csv"};
  options.format = OutputFormat::kCsv;
  const testing::DecodeRun csv = testing::RunDecodeOn("", options);
  options.format = OutputFormat::kXlsx;
  options.output_file = "lista.xlsx";
  const testing::DecodeRun xlsx = testing::RunDecodeOn("", options);
  EXPECT_EQ(xlsx.status, csv.status);
  EXPECT_EQ(xlsx.out, "");
  const std::string back = testing::CommandOutput("xlsx2csv -d , -i lista.xlsx");
  std::string expected = csv.out;
  // xlsx2csv ends lines with LF.
  std::erase(expected, '\r');
  EXPECT_EQ(back, expected);
  EXPECT_NE(back.find(",015153001232,"), std::string::npos) << back;
  // The number's column (the third) carries the text format itself, beside its cells, so that
  // a number typed into it later keeps its digits too.
  const std::string sheet = testing::FirstSheetXml("lista.xlsx");
  const std::size_t column = sheet.find(R"(<col min="3" max="3")");
  ASSERT_NE(column, std::string::npos) << sheet;
  EXPECT_NE(sheet.substr(column, sheet.find("/>", column) - column).find(R"( style=")"),
            std::string::npos)
      << sheet;
}

TEST(DecodeWorkbook, WantsAFile) {
  DecodeOptions options;
  options.format = OutputFormat::kXlsx;
  const testing::DecodeRun run = testing::RunDecodeOn("315153001237\n", options);
  EXPECT_EQ(run.status, kUsageError);
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace trevo
