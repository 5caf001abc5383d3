// The writers fed outcomes made over small reference files, their output read back by readers
// of their own: every JSON line parsed, every CSV and TSV row split by libcsv, never by the
// program's own sheet reader.
#include <csv.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "decode/outcome/outcome.h"
#include "decode/output/json_line.h"
#include "decode/output/marking_writers.h"
#include "decode/output/number_columns.h"
#include "decode/output/table_writer.h"
#include "decode/output/writer.h"
#include "decode/process/reference_failure.h"
#include "tests/support/reference_fixture.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows and cells as libcsv reads them, quotes undone.
Rows ReadBack(const std::string& text, char delimiter) {
  csv_parser parser{};
  EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI), 0);
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  // A tab is a delimiter, not a blank to be trimmed.
  csv_set_space_func(&parser, [](unsigned char c) { return c == ' ' ? CSV_SPACE : 0; });
  struct Reading {
    Rows rows;
    std::vector<std::string> row;
  } reading;
  const auto on_cell = [](void* cell, std::size_t size, void* data) {
    static_cast<Reading*>(data)->row.emplace_back(static_cast<const char*>(cell), size);
  };
  const auto on_row = [](int, void* data) {
    auto* r = static_cast<Reading*>(data);
    r->rows.push_back(std::move(r->row));
    r->row.clear();
  };
  EXPECT_EQ(csv_parse(&parser, text.data(), text.size(), on_cell, on_row, &reading), text.size())
      << csv_strerror(csv_error(&parser));
  EXPECT_EQ(csv_fini(&parser, on_cell, on_row, &reading), 0);
  csv_free(&parser);
  return reading.rows;
}

class Writers : public ::testing::Test {
 protected:
  Writers() { testing::WriteIndexedReferenceFixture(dir_); }

  // Each input's outcome written as `writer` writes it, one after another.
  static std::string Written(Writer& writer, const std::vector<Input>& inputs) {
    Interpreter interpreter(writer.ListsCompletions());
    std::string out;
    for (const Input& input : inputs) {
      const Outcome outcome = interpreter.Interpret(input);
      if (const auto* number = std::get_if<NumberOutcome>(&outcome))
        writer.AppendNumber(out, number->number);
      else if (const auto* completion = std::get_if<CompletionOutcome>(&outcome))
        writer.AppendCompletions(out, CompletedLineOf(input, *completion));
      else
        writer.AppendFault(out, FaultyInputOf(input, std::get<FaultOutcome>(outcome)));
    }
    EXPECT_FALSE(writer.Finish(out, nullptr).has_value());
    return out;
  }

  testing::ScratchDir dir_;
  ReferenceFailuresThrown failures_{""};
};

std::size_t ColumnOf(const std::vector<std::string>& header, std::string_view name) {
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// A sheet's own cells come back as they were, quotes, delimiters and line ends in them
// included, the decoded columns after them, and a row that is no number keeps its place.
TEST_F(Writers, SheetRowsReadBackAsTheyCame) {
  const std::vector<std::string> header = {"numer", "uwagi"};
  const std::vector<std::vector<std::string>> rows = {
      {std::string(testing::kFreightNumber), "przy \"rampie\""},
      {"pociąg", "a,b;c\td"},
      {"315106511234", "dwie\r\nlinie"},
  };
  for (const char delimiter : {',', '\t'}) {
    std::vector<Input> inputs;
    for (std::size_t i = 0; i < rows.size(); ++i)
      inputs.push_back({{InputPlace::From::kLine, static_cast<long long>(i + 2), "skład.csv"},
                        rows[i][0],
                        {&rows[i], &header}});
    const std::unique_ptr<Writer> writer =
        MakeWriter(delimiter == ',' ? OutputFormat::kCsv : OutputFormat::kTsv, {});
    const Rows back = ReadBack(Written(*writer, inputs), delimiter);
    ASSERT_EQ(back.size(), rows.size() + 1);
    std::vector<std::string> expected_header = header;
    for (const std::string_view name : ColumnNames()) expected_header.emplace_back(name);
    EXPECT_EQ(back[0], expected_header);
    const std::size_t error = ColumnOf(back[0], "error");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      ASSERT_EQ(back[i + 1].size(), expected_header.size()) << "row " << i;
      EXPECT_EQ(back[i + 1][0], rows[i][0]);
      EXPECT_EQ(back[i + 1][1], rows[i][1]);
    }
    EXPECT_EQ(back[1][error], "");
    EXPECT_NE(back[2][error], "");
    EXPECT_EQ(back[1][ColumnOf(back[0], "check_digit")], "3");
  }
}

// A cell is quoted for its own delimiter, a quote or a line end alone, wherever it stands; the
// other delimiters and the bytes beyond ASCII leave it as it is.
TEST(DelimitedCell, QuotedExactlyWhereItMustBe) {
  struct Case {
    char delimiter;
    std::string_view cell;
    std::string_view written;
  };
  const Case cases[] = {
      {',', "Polska; zarząd PKP\t", "Polska; zarząd PKP\t"},
      {',', ",na początku", "\",na początku\""},
      {',', "na końcu,", "\"na końcu,\""},
      {',', R"(przy "rampie")", R"("przy ""rampie""")"},
      {',', "dwie\r\nlinie", "\"dwie\r\nlinie\""},
      {',', "\xFF\x80\xC5\x9B", "\xFF\x80\xC5\x9B"},
      {'\t', "a,b;c", "a,b;c"},
      {'\t', "a\tb", "\"a\tb\""},
      {';', "a,b", "a,b"},
      {';', "a;b", "\"a;b\""},
      {',', "", ""},
  };
  for (const Case& c : cases) {
    std::string out = "x";
    AppendDelimitedCell(out, c.cell, CellQuoting(c.delimiter));
    EXPECT_EQ(out, "x" + std::string(c.written)) << c.cell;
  }
}

// Every JSON line parses back to what it was made of: where the input came from, what it said
// (line ends of other readers and bytes that are not UTF-8 included), and what it is.
TEST_F(Writers, JsonLinesParseBackToTheirOutcomes) {
  const std::string separated = "31 51\xE2\x80\xA8x";
  const std::string not_utf8 = "pociąg\xFF";
  const std::vector<Input> inputs = {
      {{InputPlace::From::kArgument, 1, ""}, testing::kFreightNumber, {}},
      {{InputPlace::From::kLine, 2, "lista.txt"}, separated, {}},
      {{InputPlace::From::kLine, 3, "lista.txt"}, not_utf8, {}},
      {{InputPlace::From::kArgument, 4, ""}, "3151065????3", {}},
  };
  const std::unique_ptr<Writer> writer = MakeWriter(OutputFormat::kJson, {});
  const std::string out = Written(*writer, inputs);
  EXPECT_EQ(out.find("\xE2\x80\xA8"), std::string::npos) << "a raw U+2028 ends a line for some";
  std::vector<nlohmann::json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(nlohmann::json::parse(out.substr(start, end - start)));
  ASSERT_EQ(lines.size(), inputs.size());

  EXPECT_EQ(lines[0]["argument"], 1);
  EXPECT_EQ(lines[0]["input"], testing::kFreightNumber);
  EXPECT_TRUE(lines[0]["groups"].is_array());
  EXPECT_FALSE(lines[0]["groups"].empty());

  EXPECT_EQ(lines[1]["file"], "lista.txt");
  EXPECT_EQ(lines[1]["line"], 2);
  EXPECT_EQ(lines[1]["input"], separated);
  EXPECT_TRUE(lines[1]["error"]["fault"].is_string());
  EXPECT_FALSE(lines[1]["error"]["message"].get<std::string>().empty());

  EXPECT_EQ(lines[2]["input"], "pociąg\xEF\xBF\xBD") << "invalid UTF-8 becomes U+FFFD";

  // As many numbers as the text shows, and the count of them all.
  EXPECT_EQ(lines[3]["unknown_digits"], 4);
  EXPECT_EQ(lines[3]["completions"].size(), kMostCompletions);
  EXPECT_EQ(lines[3]["count"].get<std::size_t>(),
            kMostCompletions + lines[3]["more_completions"].get<std::size_t>());
  EXPECT_GT(lines[3]["more_completions"], 0);
}

TEST_F(Writers, MarkingAnswersAndFaultsAsJson) {
  Interpreter interpreter(false);
  const std::unique_ptr<MarkingWriter> writer = MakeMarkingWriter(true, {});
  std::string out;
  const Input letters{{InputPlace::From::kArgument, 1, ""}, "Eaos", {}};
  const MarkingOutcome answer = interpreter.InterpretMarking(letters.given);
  ASSERT_TRUE(std::holds_alternative<LettersOutcome>(answer));
  writer->AppendAnswer(out, MarkingAnswerOf(letters, std::get<LettersOutcome>(answer)));
  const Input word{{InputPlace::From::kArgument, 2, ""}, "x1", {}};
  const MarkingOutcome fault = interpreter.InterpretMarking(word.given);
  ASSERT_TRUE(std::holds_alternative<FaultOutcome>(fault));
  writer->AppendFault(out, FaultyInputOf(word, std::get<FaultOutcome>(fault)));

  const std::size_t end = out.find('\n');
  ASSERT_NE(end, std::string::npos);
  const nlohmann::json first = nlohmann::json::parse(out.substr(0, end));
  const nlohmann::json second = nlohmann::json::parse(out.substr(end + 1));
  EXPECT_EQ(first["input"], "Eaos");
  EXPECT_EQ(first["exact"], false);
  EXPECT_TRUE(first["codes"].is_array());
  EXPECT_EQ(second["argument"], 2);
  EXPECT_EQ(second["error"]["message"], std::get<FaultOutcome>(fault).message);
}

// The streaming writer against nlohmann-json's own writing of the same tree: nesting, empty
// containers, every kind of value, strings that need escapes and bytes that are not UTF-8.
TEST(JsonLine, WritesWhatNlohmannWritesForTheSameTree) {
  using json = nlohmann::ordered_json;
  const std::string tricky = "a\"b\\c\x01\n\xC5\x82\xFF\xE2\x80\xA8";
  const std::vector<std::string> words = {"", tricky, "Gdańsk"};
  const json tree = {
      {"place", 3},
      {"empty", json::object()},
      {"none", json::array()},
      {"nested", {{"list", {json::object(), json::array(), 1, -2}}, {"no", nullptr}}},
      {"words", words},
      {"yes", true},
      {"tricky", tricky}};
  std::string streamed;
  JsonLine line(streamed);
  line.Open()
      .Key<"place">()
      .Number(3)
      .Key<"empty">()
      .Open()
      .Close()
      .Key<"none">()
      .OpenArray()
      .Close();
  line.Key<"nested">().Open().Key<"list">().OpenArray().Open().Close().OpenArray().Close();
  line.Number(1).Number(-2).Close().Key<"no">().Null().Close();
  line.Key<"words">().Strings(words).Key<"yes">().Bool(true).Key<"tricky">().String(tricky).Close();
  line.End();
  std::string dumped = tree.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
  // What other readers take for a line end is escaped in a line.
  const std::string separator = "\xE2\x80\xA8";
  for (std::size_t at; (at = dumped.find(separator)) != std::string::npos;)
    dumped.replace(at, separator.size(), "\\u2028");
  EXPECT_EQ(streamed, dumped);
}

}  // namespace
}  // namespace trevo
