// The decode command's text and JSON for every published number of the data tests, against
// the work area of the screen the number is typed into: one decoder, not two.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "decode/input/number_input.h"
#include "decoding/number_decoder.h"
#include "entry/wagon_screens.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/data/published_numbers.h"

namespace trevo {
namespace {

constexpr int kFirstWorkRow = 5;
constexpr int kLastWorkRow = 24;
constexpr std::size_t kRowWidth = 80;

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The work area's rows down to the last one written, trailing blanks cut.
std::vector<std::string> WorkArea(const TextPage& page) {
  std::vector<std::string> rows;
  for (int row = kFirstWorkRow; row <= kLastWorkRow; ++row)
    rows.push_back(WithoutTrailingBlanks(page.RowText(row)));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// Lines as a page of 80 columns shows them: a longer line runs over into the rows below.
std::vector<std::string> AsRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    std::string row;
    std::size_t glyphs = 0;
    for (const char byte : line) {
      const bool starts_glyph = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
      if (starts_glyph && glyphs == kRowWidth) {
        rows.push_back(WithoutTrailingBlanks(row));
        row.clear();
        glyphs = 0;
      }
      glyphs += starts_glyph ? 1 : 0;
      row += byte;
    }
    rows.push_back(WithoutTrailingBlanks(row));
  }
  return rows;
}

enum class Kind { kFreight, kPassenger, kTractive, kSpecial };

Kind KindOfNumber(std::string_view number) {
  const int code = (number[0] - '0') * 10 + (number[1] - '0');
  if (code >= 90) return number[4] == '9' ? Kind::kSpecial : Kind::kTractive;
  return code >= 50 && code < 80 ? Kind::kPassenger : Kind::kFreight;
}

// The screen of the number's kind; a tractive unit or special vehicle is typed into the freight
// screen, whose exchange system file says what such a code is.
TextPage ScreenOf(const std::string& number) {
  return testing::CompletedScreen(
      KindOfNumber(number) == Kind::kPassenger ? PassengerWagonScreen : FreightWagonScreen, number);
}

// The text of one number, without its first line (the number grouped).
std::vector<std::string> DecodedLines(const std::string& number) {
  DecodeOptions options;
  options.operands = {number};
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = testing::LinesOf(run.out);
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

class DecodeOutput : public ::testing::TestWithParam<std::string> {
 protected:
  testing::BundledDataDir dir_;
};

TEST_P(DecodeOutput, TextIsTheWorkAreaOfItsScreen) {
  const std::string& number = GetParam();
  const std::vector<std::string> text = AsRows(DecodedLines(number));
  EXPECT_EQ(text, WorkArea(ScreenOf(number)));
}

// The labelled line a JSON line stands for: its meaning, or where that is empty the unit the
// screen prints after the empty value.
std::string LineFromJson(const nlohmann::json& line) {
  std::string meaning = line["meaning"].get<std::string>();
  if (meaning.empty() && line.contains("unit"))
    meaning = " [" + line["unit"].get<std::string>() + "]";
  return WithoutTrailingBlanks(" ■ " + line["label"].get<std::string>() + ": " + meaning);
}

struct GroupSpan {
  std::size_t first;  // digit, from 1
  std::size_t last;
};

std::vector<GroupSpan> GroupsOf(Kind kind) {
  switch (kind) {
    case Kind::kFreight: return {{1, 2}, {3, 4}, {5, 6}, {5, 8}, {9, 11}};
    case Kind::kPassenger: return {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 11}};
    case Kind::kTractive: return {{1, 2}, {3, 4}, {5, 11}};
    case Kind::kSpecial: return {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 11}};
  }
  return {};
}

TEST_P(DecodeOutput, JsonReadsBackAsTheText) {
  const std::string& number = GetParam();
  std::vector<std::string> text = DecodedLines(number);
  DecodeOptions options;
  options.format = OutputFormat::kJson;
  options.operands = {number};
  const std::vector<nlohmann::json> objects =
      testing::ParsedJsonLines(testing::RunDecodeOn("", options).out);
  ASSERT_EQ(objects.size(), 1u);
  const nlohmann::json& object = objects.front();
  EXPECT_EQ(object["argument"], 1);
  EXPECT_EQ(object["input"], number);
  EXPECT_EQ(object["number"], number);
  const Kind kind = KindOfNumber(number);
  constexpr const char* kKindNames[] = {"freight", "passenger", "tractive", "special"};
  EXPECT_EQ(object["kind"], kKindNames[static_cast<int>(kind)]);

  std::vector<std::string> lines;
  const std::vector<GroupSpan> spans = GroupsOf(kind);
  ASSERT_EQ(object["groups"].size(), spans.size()) << object;
  for (std::size_t g = 0; g < spans.size(); ++g) {
    const nlohmann::json& group = object["groups"][g];
    EXPECT_EQ(group["digits"],
              number.substr(spans[g].first - 1, spans[g].last - spans[g].first + 1));
    std::set<std::string> fields;
    for (const nlohmann::json& line : group["lines"]) {
      lines.push_back(LineFromJson(line));
      // An empty value means nothing, whatever its unit: the unit is given apart.
      const std::string meaning = line["meaning"].get<std::string>();
      EXPECT_FALSE(meaning.starts_with(" ")) << line;
      if (line.contains("unit")) {
        const std::string unit = " [" + line["unit"].get<std::string>() + "]";
        EXPECT_TRUE(meaning.empty() || meaning.ends_with(unit)) << line;
      }
      if (line.contains("field")) {
        EXPECT_TRUE(fields.insert(line["field"]).second) << line;
      }
    }
    // The series sheet says which field each of its lines is, and so do a vehicle's own
    // groups (the national block, a special vehicle's digits 6 to 8); nothing else does.
    const bool named = (kind == Kind::kFreight && g == 3) || (kind == Kind::kTractive && g == 2) ||
                       (kind == Kind::kSpecial && (g == 2 || g == 3));
    EXPECT_EQ(fields.size(), named ? group["lines"].size() : 0u) << group;
  }

  const nlohmann::json& check = object["check_digit"];
  EXPECT_EQ(check["given"], number[11] - '0');
  EXPECT_EQ(check["computed"], number[11] - '0');
  EXPECT_EQ(check["valid"], true);
  std::string sum;
  for (const nlohmann::json& term : check["terms"]) sum += (sum.empty() ? "" : "+") + term.dump();
  lines.push_back(" ■ Cyfra samokontroli: " + sum + " = " + check["sum"].dump() + "+" +
                  check["given"].dump() + " = " + check["total"].dump() + " jest poprawna");
  EXPECT_TRUE(object["suggestions"].empty());

  for (std::string& line : text) line = WithoutTrailingBlanks(line);
  EXPECT_EQ(lines, text);
}

INSTANTIATE_TEST_SUITE_P(Published, DecodeOutput,
                         ::testing::ValuesIn(testing::DistinctPublishedNumbers()),
                         [](const ::testing::TestParamInfo<std::string>& p) {
                           return "N" + p.param;
                         });

// What a run wrote, each JSON line without its line number, so that runs over different
// stretches of one list compare.
std::string WithoutLineNumbers(std::string out) {
  for (std::size_t at = 0; (at = out.find(",\"line\":", at)) != std::string::npos;) {
    const std::size_t comma = out.find(',', at + 1);
    out.erase(at + 1, comma - at);
  }
  return out;
}

// A list that runs through more values than the decoder keeps in memory (five thousand series,
// some with a wrong check digit and their suggestions) is decoded as the short lists that stay
// within it decode the same numbers.
TEST(DecodeMemory, ListBeyondTheMemoryDecodesAsShortLists) {
  testing::BundledDataDir dir;
  std::vector<std::string> lines;
  for (int series = 4000; series < 9000; ++series)
    lines.push_back("3151" + std::to_string(series) + std::to_string(100 + series % 900) +
                    (series % 7 == 0 ? std::to_string(series % 10) : ""));
  NumberDecoder decoder;
  for (const std::string& line : lines) decoder.Decode(ReadNumberInput(line).digits);
  ASSERT_GT(decoder.TimesForgotten(), 0u) << "the list stays within the memory";

  constexpr std::size_t kShort = 300;
  for (const bool json : {false, true}) {
    DecodeOptions options;
    options.format = json ? OutputFormat::kJson : OutputFormat::kText;
    std::string list;
    std::string shorts;
    std::string part;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      list += lines[i] + "\n";
      part += lines[i] + "\n";
      if ((i + 1) % kShort != 0 && i + 1 != lines.size()) continue;
      if (!json && !shorts.empty()) shorts += '\n';
      shorts += testing::RunDecodeOn(part, options).out;
      part.clear();
    }
    const std::string whole = testing::RunDecodeOn(list, options).out;
    EXPECT_TRUE(WithoutLineNumbers(whole) == WithoutLineNumbers(shorts))
        << (json ? "JSON" : "text") << " differs";
  }
}

}  // namespace
}  // namespace trevo
