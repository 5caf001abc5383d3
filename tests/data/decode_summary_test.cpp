// The summary of a run, as text and as the JSON line a program reads, over the bundled data:
// each input counted once, by its verdict, with its place; both written from the same counts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "decode/input/source.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"

namespace trevo {
namespace {

// The counts an input may be counted in besides the right ones, by their JSON key, and the
// title of each in the text. A count of nothing has no line of the text but these two.
struct CountLine {
  std::string_view key;
  std::string_view title;
  bool always = false;
};

constexpr CountLine kCountLines[] = {
    {"wrong", " ■ Z błędną cyfrą samokontroli: ", true},
    {"disagreeing", " ■ Z niezgodnym oznaczeniem: "},
    {"digit_missing_or_extra", " ■ Z brakującą lub zbędną cyfrą: "},
    {"not_numbers", " ■ Nie numery: ", true},
    {"completed", " ■ Uzupełnione z „?”: "},
    {"keepers_disagreeing", " ■ Dysponenci niezgodni z wykazem: "},
};

// A count and its places as the text names them.
struct Counted {
  long long count = 0;
  std::vector<std::string> places;
  bool operator==(const Counted&) const = default;
};

void PrintTo(const Counted& c, std::ostream* os) {
  *os << c.count << " (";
  for (const std::string& place : c.places) *os << place << "; ";
  *os << ")";
}

// " ■ Title: 3 (a, b i 1 inny)" read back: the count and the places.
Counted CountedInText(const std::string& text, const CountLine& line) {
  const std::size_t at = text.find(std::string("\n") + std::string(line.title));
  if (at == std::string::npos) return {};
  const std::size_t from = at + 1 + line.title.size();
  const std::string rest = text.substr(from, text.find('\n', from) - from);
  Counted counted{std::stoll(rest), {}};
  const std::size_t open = rest.find(" (");
  if (open == std::string::npos) return counted;
  std::string places = rest.substr(open + 2, rest.size() - open - 3);
  // "… lista.txt:100 i 2 inne": the places past those named are counted.
  long long others = 0;
  if (const std::size_t more = places.rfind(" i "); more != std::string::npos) {
    others = std::stoll(places.substr(more + 3));
    places.resize(more);
  }
  for (std::size_t start = 0;;) {
    const std::size_t comma = places.find(", ", start);
    counted.places.push_back(places.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 2;
  }
  EXPECT_EQ(others + static_cast<long long>(counted.places.size()), counted.count) << rest;
  return counted;
}

// The JSON's places, named as the text names them: the two must name the same inputs.
Counted CountedInJson(const nlohmann::json& summary, std::string_view key) {
  const std::string name(key);
  Counted counted{summary.at(name).get<long long>(), {}};
  for (const nlohmann::json& place : summary.at("places").at(name)) {
    InputPlace input;
    if (place.contains("argument")) {
      input.from = InputPlace::From::kArgument;
      input.number = place["argument"];
    } else {
      input.number = place.at("line");
    }
    const std::string file = place.value("file", "");
    input.file = file;
    counted.places.push_back(PlaceText(input));
  }
  return counted;
}

// The tallies of the text under `title` ("     E - węglarka zwykła: 2" each).
std::map<std::string, long long> TalliesInText(const std::string& text, std::string_view title) {
  std::map<std::string, long long> tallies;
  std::size_t at = text.find(std::string(title) + "\n");
  if (at == std::string::npos) return tallies;
  at = text.find('\n', at) + 1;
  while (text.compare(at, 5, "     ") == 0) {
    const std::size_t end = text.find('\n', at);
    const std::string line = text.substr(at + 5, end - at - 5);
    const std::size_t colon = line.rfind(": ");
    tallies[line.substr(0, colon)] = std::stoll(line.substr(colon + 2));
    at = end + 1;
  }
  return tallies;
}

struct SummaryCase {
  const char* name;
  std::string list;                   // lista.txt, read before the arguments when not empty
  std::vector<std::string> operands;  // after lista.txt
  long long right;
  std::map<std::string, Counted> counted;       // by JSON key; every other count is 0
  std::map<std::string, long long> categories;  // by letter (a coach's class by its name)
  std::map<std::string, long long> countries;   // by digits 3-4
  bool with_register = false;  // keepers checked against keepers/testdata's register
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
  *os << c.name;
}

std::string ManyBadLines(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += "pociąg\n";
  return list;
}

std::vector<std::string> Lines(const char* file, int from, int to) {
  std::vector<std::string> places;
  for (int line = from; line <= to; ++line)
    places.push_back(std::string(file) + ":" + std::to_string(line));
  return places;
}

const SummaryCase kSummaryCases[] = {
    // The check digit is right and the letters are another code's: not a right number.
    {"PaintThatDisagreesIsNotRight",
     "31 51 5300 123-7 Zacns\n31 51 5300 123-7 Zacns\n31 51 5300 123-7 Zacns\n",
     {},
     0,
     {{"disagreeing", {3, Lines("lista.txt", 1, 3)}}},
     {},
     {}},
    {"EachVerdictApartWithItsPlace",
     "31 51 5300 123-7 Eaos\n31 51 5300 123-8\npociąg\n50 80 36-81 040-8\n",
     {"61 51 19-90 001-2 Bmnu", "31 51 5300 12?-?", "92 51 0042 037-9"},
     3,
     // An argument's place is its place among all operands, lista.txt the first.
     {{"wrong", {1, {"lista.txt:2"}}},
      {"disagreeing", {1, {"argument 2"}}},
      {"not_numbers", {2, {"lista.txt:3", "argument 3"}}}},
     {{"E", 1}, {"miejsca 1 lub 1/2 klasy", 1}},
     {{"51", 2}, {"80", 1}}},
    // A wrong check digit is the verdict, whatever the letters say besides.
    {"AWrongCheckDigitIsCountedOnce",
     "31 51 5300 123-8 Zacns\n",
     {"318053776148"},
     1,
     {{"wrong", {1, {"lista.txt:1"}}}},
     {{"E", 1}},
     {{"80", 1}}},
    // The one number that fits a line's "?" is a number in every format, by its verdict; a line
    // that several fit is none.
    {"TheOneNumberFittingUnreadableDigitsIsANumber",
     "25 80 4354 0?6-5\n61 51 ?\?-90 001-0 Bmnu\n",
     {},
     1,
     {{"completed", {1, {"lista.txt:1"}}}, {"not_numbers", {1, {"lista.txt:2"}}}},
     {{"L", 1}},
     {{"80", 1}}},
    // A digit short or over is neither right nor no number, whichever numbers it may be.
    {"ADigitMissingOrExtraIsCountedApart",
     "37 80 7931 64-2\n",
     {"31 51 5300 123-7 Eaos", "31 51 5300 1237 1"},
     1,
     {{"digit_missing_or_extra", {2, {"lista.txt:1", "argument 3"}}}},
     {{"E", 1}},
     {{"51", 1}}},
    // Past the places kept, the text says how many more; the JSON's count says it.
    {"PlacesPastTheBoundAreCounted",
     ManyBadLines(102),
     {},
     0,
     {{"not_numbers", {102, Lines("lista.txt", 1, 100)}}},
     {},
     {}},
    // A keeper the register denies makes the marking disagree; it is counted apart besides,
    // a wrong check digit's too.
    {"KeepersTheRegisterDeniesDisagree",
     "",
     {"31 51 5300 123-7 PL-PKPC", "31 51 5300 123-7 PL-XYZQ", "31 51 5300 123-8 PL-OLDK"},
     1,
     {{"disagreeing", {1, {"argument 2"}}},
      {"wrong", {1, {"argument 3"}}},
      {"keepers_disagreeing", {2, {"argument 2", "argument 3"}}}},
     {{"E", 1}},
     {{"51", 1}},
     true},
};

class DecodeSummaryTable : public ::testing::TestWithParam<SummaryCase> {
 protected:
  testing::DecodeRun Run(OutputFormat format) const {
    const SummaryCase& c = GetParam();
    DecodeOptions options;
    options.format = format;
    options.summary = true;
    if (!c.list.empty()) {
      std::ofstream("lista.txt", std::ios::binary) << c.list;
      options.operands.emplace_back("lista.txt");
    }
    options.operands.insert(options.operands.end(), c.operands.begin(), c.operands.end());
    if (c.with_register)
      options.keepers_file = std::string(TREVO_SOURCE_DIR) + "/keepers/testdata/vkm-register.csv";
    return testing::RunDecodeOn("", options);
  }

  testing::BundledDataDir data_;
};

TEST_P(DecodeSummaryTable, TextAndJsonCountTheSame) {
  const SummaryCase& c = GetParam();
  const testing::DecodeRun text_run = Run(OutputFormat::kSummary);
  const testing::DecodeRun json_run = Run(OutputFormat::kJson);
  EXPECT_EQ(text_run.status, json_run.status);
  const std::string& text = text_run.out;
  const std::vector<nlohmann::json> lines = testing::ParsedJsonLines(json_run.out);
  ASSERT_FALSE(lines.empty());
  ASSERT_EQ(lines.back()["type"], "summary") << json_run.out;
  const nlohmann::json& json = lines.back()["summary"];

  long long read = c.right;
  for (const CountLine& line : kCountLines) {
    const auto expected = c.counted.find(std::string(line.key));
    const Counted wanted = expected == c.counted.end() ? Counted{} : expected->second;
    // Counted besides a verdict, not instead of one.
    if (line.key != "keepers_disagreeing" && line.key != "completed") read += wanted.count;
    EXPECT_EQ(CountedInJson(json, line.key), wanted) << line.key;
    if (wanted.count == 0 && !line.always)
      EXPECT_EQ(text.find(line.title), std::string::npos) << text;
    else
      EXPECT_EQ(CountedInText(text, line), wanted) << text;
  }
  EXPECT_EQ(json["read"], read);
  EXPECT_NE(text.find(" ■ Numery przeczytane: " + std::to_string(read) + "\n"), std::string::npos)
      << text;
  EXPECT_EQ(json["right"], c.right);
  EXPECT_NE(text.find(" ■ Poprawne: " + std::to_string(c.right) + "\n"), std::string::npos) << text;
  // The first keys keep their meaning: the places as texts for people.
  EXPECT_EQ(json["wrong_places"], CountedInJson(json, "wrong").places);
  EXPECT_EQ(json["not_number_places"], CountedInJson(json, "not_numbers").places);
  EXPECT_EQ(json["keeper_places"], CountedInJson(json, "keepers_disagreeing").places);

  // The tallies by code, each with its name; the text shows them as the data names them.
  std::map<std::string, long long> categories;
  std::map<std::string, long long> category_labels;
  for (const auto& [code, tally] : json["categories"].items()) {
    categories[code] = tally["count"];
    const std::string name = tally["name"];
    std::string label = code;
    if (code != name) label.append(" - ").append(name);
    category_labels[label] = tally["count"];
    EXPECT_EQ(json["by_category"][label], tally["count"]) << label;
  }
  EXPECT_EQ(categories, c.categories);
  EXPECT_EQ(TalliesInText(text, " ■ Według kategorii:"), category_labels);
  std::map<std::string, long long> countries;
  std::map<std::string, long long> country_names;
  for (const auto& [code, tally] : json["countries"].items()) {
    countries[code] = tally["count"];
    country_names[tally["name"]] = tally["count"];
    EXPECT_EQ(json["by_country"][tally["name"].get<std::string>()], tally["count"]);
  }
  EXPECT_EQ(countries, c.countries);
  EXPECT_EQ(TalliesInText(text, " ■ Według zarządu:"), country_names);
  // Every right number has a kind.
  long long kinds = 0;
  for (const auto& [kind, count] : json["by_kind"].items()) kinds += count.get<long long>();
  EXPECT_EQ(kinds, c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeSummaryTable, ::testing::ValuesIn(kSummaryCases),
                         [](const ::testing::TestParamInfo<SummaryCase>& p) {
                           return std::string(p.param.name);
                         });

// A file's name is outside text: in the summary's places it reaches a terminal escaped, so
// that a name holding a control sequence cannot retitle the window or clear the screen.
TEST(DecodeSummary, PlacesShowAFileNameWithItsControlsEscaped) {
  testing::BundledDataDir data;
  const std::string name = "\x1b]2;PWNED\x07\x1b[2J.txt";
  std::ofstream(name, std::ios::binary) << "31 51 5300 123-8\n";
  DecodeOptions options;
  options.format = OutputFormat::kSummary;
  options.summary = true;
  options.operands.push_back(name);
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x07'), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" ■ Z błędną cyfrą samokontroli: 1 (\\x1B]2;PWNED\\x07\\x1B[2J.txt:1)\n"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace trevo
