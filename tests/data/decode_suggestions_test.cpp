// What a number with a wrong check digit most likely was, for published numbers with one
// typing slip in them, over the bundled data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "checkdigit/number_kind.h"
#include "decode/input/number_input.h"
#include "decode/outcome/number_as_painted.h"
#include "decode/output/others_count.h"
#include "decoding/layouts.h"
#include "decoding/number_decoder.h"
#include "marking/completions.h"
#include "marking/reference_index.h"
#include "marking/slips.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/data/published_numbers.h"

namespace trevo {
namespace {

using testing::DigitsOf;
using testing::NumberOf;

bool Valid(std::string_view number) {
  return ComputeCheckDigit(DigitsOf(number)).valid;
}

struct TypedSlip {
  std::string typed;
  std::string change;  // as the suggestion of the number slipped from describes it
};

// Every number one digit change or one swap of two different neighbours away from `number`.
std::vector<TypedSlip> NeighboursOf(std::string_view number) {
  std::vector<TypedSlip> neighbours;
  for (std::size_t at = 0; at < number.size(); ++at) {
    for (char d = '0'; d <= '9'; ++d) {
      if (d == number[at]) continue;
      std::string typed(number);
      typed[at] = d;
      neighbours.push_back(
          {typed, "cyfra " + std::to_string(at + 1) + ": " + d + " → " + number[at]});
    }
    if (at + 1 == number.size() || number[at] == number[at + 1]) continue;
    std::string typed(number);
    std::swap(typed[at], typed[at + 1]);
    neighbours.push_back(
        {typed, "zamiana cyfr " + std::to_string(at + 1) + " i " + std::to_string(at + 2)});
  }
  return neighbours;
}

// The slips of a right number that its check digit sees.
std::vector<TypedSlip> SlipsOf(std::string_view number) {
  std::vector<TypedSlip> slips = NeighboursOf(number);
  std::erase_if(slips, [](const TypedSlip& slip) { return Valid(slip.typed); });
  return slips;
}

std::size_t RightNeighbours(std::string_view typed) {
  const std::vector<TypedSlip> neighbours = NeighboursOf(typed);
  return static_cast<std::size_t>(std::count_if(neighbours.begin(), neighbours.end(),
                                                [](const TypedSlip& n) { return Valid(n.typed); }));
}

struct SlipCase {
  const char* why;
  const char* typed;
  const char* truth;
  const char* change;
};

void PrintTo(const SlipCase& c, std::ostream* os) {
  *os << c.typed;
}

// Typed with one slip, and the only number of the kind typed one slip away whose every group the
// data knows.
const SlipCase kOnlyKnownCases[] = {
    {"FreightSeriesDigit", "218124012173", "218124712173", "cyfra 7: 0 → 7"},
    {"FreightSeriesSwap", "318009612352", "318006912352", "zamiana cyfr 6 i 7"},
    {"FreightSwapAcrossGroups", "318409670017", "318049670017", "zamiana cyfr 4 i 5"},
    {"FreightCountryDigit", "827767236758", "827067236758", "cyfra 4: 7 → 0"},
    {"CoachCountryDigit", "613720720217", "618720720217", "cyfra 3: 3 → 8"},
    {"CoachSwap", "504580300027", "505480300027", "zamiana cyfr 3 i 4"},
};

class Slips : public ::testing::Test {
 protected:
  const ReferenceIndex* index_ = &testing::BundledReferenceIndex();
};

class OnlyKnownSuggestion : public Slips, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(OnlyKnownSuggestion, ComesFirstWithItsChange) {
  const SlipCase& c = GetParam();
  const RankedSlips found = RankSlips(DigitsOf(c.typed), {}, *index_);
  ASSERT_FALSE(found.ranked.empty());
  EXPECT_EQ(NumberOf(found.ranked.front().digits), c.truth);
  EXPECT_TRUE(found.ranked.front().known);
  EXPECT_EQ(ChangeText(found.ranked.front()), c.change);
  for (std::size_t i = 1; i < found.ranked.size(); ++i)
    EXPECT_FALSE(found.ranked[i].known && found.ranked[i].same_kind)
        << NumberOf(found.ranked[i].digits);
}

INSTANTIATE_TEST_SUITE_P(Published, OnlyKnownSuggestion, ::testing::ValuesIn(kOnlyKnownCases),
                         [](const ::testing::TestParamInfo<SlipCase>& p) {
                           return std::string(p.param.why);
                         });

// A slip of digit 1 that made a freight wagon a tractive unit: the wagon, known to the data,
// still comes, after every number of the kind typed.
TEST_F(Slips, AnotherKindComesAfterTheKindTyped) {
  const RankedSlips found = RankSlips(DigitsOf("938742733613"), {}, *index_);
  const auto truth = std::find_if(found.ranked.begin(), found.ranked.end(), [](const Slip& s) {
    return NumberOf(s.digits) == "438742733613";
  });
  ASSERT_NE(truth, found.ranked.end());
  EXPECT_TRUE(truth->known);
  EXPECT_FALSE(truth->same_kind);
  for (auto before = found.ranked.begin(); before != truth; ++before)
    EXPECT_TRUE(before->same_kind || before->known) << NumberOf(before->digits);
}

// Every slip the check digit sees in every published number: every neighbour with a right check
// digit is there once, the check digit's own fix apart, in its ranks, and the true number is
// among them.
TEST_F(Slips, EverySlipOfEveryPublishedNumber) {
  const testing::BundledDataDir dir;
  NumberDecoder decoder;
  for (const testing::PublishedNumber& published : testing::PublishedNumbers()) {
    const std::string truth(published.number);
    for (const TypedSlip& slip : SlipsOf(truth)) {
      SCOPED_TRACE(slip.typed);
      const RankedSlips found = RankSlips(DigitsOf(slip.typed), {}, *index_);
      EXPECT_EQ(found.ranked.size() + 1, RightNeighbours(slip.typed));
      EXPECT_EQ(found.check_digit_fix.position, 12);
      bool truth_found = NumberOf(found.check_digit_fix.digits) == truth;
      for (std::size_t i = 0; i < found.ranked.size(); ++i) {
        const trevo::Slip& s = found.ranked[i];
        EXPECT_TRUE(ComputeCheckDigit(s.digits).valid) << NumberOf(s.digits);
        EXPECT_EQ(s.known, decoder.FullyKnown(s.digits)) << NumberOf(s.digits);
        if (i > 0) {
          const trevo::Slip& before = found.ranked[i - 1];
          // The kind typed ranks first only when its digits 1-2 fit its digits 5-8.
          const bool same_kind_rank = !found.typed_kind_counts || before.same_kind == s.same_kind;
          EXPECT_TRUE((found.typed_kind_counts && before.same_kind > s.same_kind) ||
                      (same_kind_rank && before.known >= s.known))
              << "out of rank: " << NumberOf(s.digits);
        }
        if (NumberOf(s.digits) == truth) {
          truth_found = true;
          EXPECT_EQ(ChangeText(s), slip.change);
        }
      }
      EXPECT_TRUE(truth_found);
    }
  }
}

TEST(Suggestions, TextListsThemWithTheirChangeAndTheCountOfTheRest) {
  const testing::BundledDataDir dir;
  DecodeOptions options;
  options.operands = {"218124012173"};
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = testing::LinesOf(run.out);
  const auto start = std::find(lines.begin(), lines.end(), " ■ Może chodziło o:");
  ASSERT_NE(start, lines.end()) << run.out;
  // The check digit's own fix, then ten, then the count of the rest.
  ASSERT_EQ(lines.end() - start, 1 + 1 + 10 + 1) << run.out;
  EXPECT_EQ(start[1],
            "     21 81 240 1 217 - 8  cyfra 12: 3 → 8 (tylko cyfra samokontroli) (nie wszystkie "
            "grupy są w bazie)");
  EXPECT_EQ(start[2], "     21 81 247 1 217 - 3  cyfra 7: 0 → 7; Hbbills, wagon kryty specjalny");
  // A swap of neighbours is likelier than any one changed digit of the same rank.
  EXPECT_EQ(start[3],
            "     21 81 240 1 213 - 7  zamiana cyfr 11 i 12 (nie wszystkie grupy są w bazie)");
  EXPECT_EQ(start[4], "     26 81 240 1 217 - 3  cyfra 2: 1 → 6 (nie wszystkie grupy są w bazie)");
  EXPECT_EQ(start[12], "     i 2 inne");
  options.all = true;
  EXPECT_EQ(testing::LinesOf(testing::RunDecodeOn("", options).out).size(), lines.size() + 1);
}

// Digits that cannot be read are completed in JSON as in the text: the first twenty and the
// count of the rest, every one with --all; a line of "?" alone writes little.
TEST(Completions, JsonListsAsManyAsTheTextAndTheCountOfTheRest) {
  const testing::BundledDataDir dir;
  DecodeOptions options;
  options.format = OutputFormat::kJson;
  const struct {
    const char* input;
    bool all;
    std::size_t listed;
    std::size_t more;
  } cases[] = {
      {"3151 5300 1???", false, 20, 80},
      {"3151 5300 1???", true, 100, 0},
      {"31 51 5300 12?-?", false, 10, 0},
  };
  for (const auto& c : cases) {
    options.all = c.all;
    const std::vector<nlohmann::json> objects =
        testing::ParsedJsonLines(testing::RunDecodeOn(std::string(c.input) + "\n", options).out);
    ASSERT_EQ(objects.size(), 1u) << c.input;
    EXPECT_EQ(objects[0]["count"], c.listed + c.more) << c.input;
    EXPECT_EQ(objects[0]["completions"].size(), c.listed) << c.input << " all " << c.all;
    EXPECT_EQ(objects[0]["more_completions"], c.more) << c.input << " all " << c.all;
  }
}

// The count of the rest agrees with its number as Polish wants: 1 alone, 2-4 but not 12-14
// in the teens, and every other number.
TEST(Suggestions, TheCountOfTheRestIsPolish) {
  const std::pair<long long, std::string_view> cases[] = {
      {1, "i 1 inny"},     {2, "i 2 inne"},     {4, "i 4 inne"},       {5, "i 5 innych"},
      {11, "i 11 innych"}, {12, "i 12 innych"}, {14, "i 14 innych"},   {21, "i 21 innych"},
      {22, "i 22 inne"},   {104, "i 104 inne"}, {112, "i 112 innych"}, {1000, "i 1000 innych"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(OthersText(count), text) << count;
}

// Only a check digit that was typed can be wrong: eleven digits get theirs, and a right one
// needs no guesses.
TEST(Suggestions, NoneWithoutAWrongCheckDigit) {
  const testing::BundledDataDir dir;
  DecodeOptions options;
  options.operands = {"21812401217", "218124712173"};
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("Może chodziło o"), std::string::npos) << run.out;
  options.format = OutputFormat::kJson;
  for (const nlohmann::json& object :
       testing::ParsedJsonLines(testing::RunDecodeOn("", options).out)) {
    EXPECT_TRUE(object["suggestions"].empty()) << object;
    EXPECT_EQ(object["more_suggestions"], 0) << object;
  }
}

// A digit dropped or doubled, where the grouping or a check digit set apart shows it: every
// format shows the likeliest number it may be (the summary counts the line apart), ends
// with the same status, and says what is wrong on standard error; eleven digits grouped
// otherwise stay a number whose check digit is worked out.
TEST(DigitSlips, EveryFormatShowsTheLikeliestNumberAndTheSameStatus) {
  const testing::BundledDataDir dir;
  const struct {
    const char* line;
    int status;
    const char* told;   // on standard error, "" for a number
    const char* first;  // the likeliest number offered, "" for none
    std::size_t count;  // of the numbers offered
  } cases[] = {
      // A digit dropped from the serial: either 6 of 664, or the 0 of 640.
      {"37 80 7931 64-2", 1, "grupa „64” jest o cyfrę za krótka: brak jednej cyfry", "378079316642",
       2},
      // The check digit doubled: only the grouping shows it.
      {"37 80 7931 640-22", 1, "grupa „22” jest o cyfrę za długa: o jedną cyfrę za dużo",
       "378079316402", 1},
      {"37 80 7931 6402-2", 1, "o jedną cyfrę za dużo", "378079316022", 2},
      // Digits 1-2 that may stand before digits 5-8 first: 37 before a wagon on bogies, not 03.
      {"3 80 7931 640-2", 1, "grupa „3” jest o cyfrę za krótka", "378079316402", 2},
      // Letters filter the numbers as they filter completions.
      {"37 80 7931 64-2 Zacens", 1, "brak jednej cyfry", "378079316642", 2},
      {"37 80 7931 64-2 Eaos", 1, "żaden numer z tą cyfrą poprawioną nie pasuje do danych", "", 0},
      // Grouped otherwise, a check digit set apart: the digit may be missing anywhere before it.
      {"3780793164-2", 1, "ostatnia stoi osobno jak cyfra samokontroli: brak jednej cyfry",
       "378079316642", 4},
      {"50 80 36-81 04-8", 1, "grupa „04” jest o cyfrę za krótka", "508036810408", 3},
      // A digit that cannot be read in the group is completed as well.
      {"37 80 7931 6?-2", 1, "grupa „6?” jest o cyfrę za krótka", "378079316642", 19},
      {"31 51 5300 123", 0, "", "", 0},
      {"31 51 530 0123", 0, "", "", 0},
  };
  for (const auto& c : cases) {
    const bool slip = *c.told != '\0';
    const std::string first = slip && *c.first != '\0' ? PaintedNumber(DigitsOf(c.first)) : "";
    for (const OutputFormat format :
         {OutputFormat::kText, OutputFormat::kShort, OutputFormat::kJson, OutputFormat::kCsv,
          OutputFormat::kTsv, OutputFormat::kXlsx, OutputFormat::kSummary}) {
      SCOPED_TRACE(std::string(c.line) + " format " + std::to_string(static_cast<int>(format)));
      DecodeOptions options;
      options.format = format;
      if (format == OutputFormat::kXlsx) options.output_file = "slips.xlsx";
      const testing::DecodeRun run = testing::RunDecodeOn(std::string(c.line) + "\n", options);
      EXPECT_EQ(run.status, c.status);
      if (!slip) {
        EXPECT_EQ(run.err, "");
        continue;
      }
      EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
      const std::vector<std::string> lines = testing::LinesOf(run.out);
      switch (format) {
        case OutputFormat::kText: {
          // The numbers follow what was painted.
          const auto listed = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with(" ■ Możliwe numery: ");
          });
          ASSERT_NE(listed, lines.end()) << run.out;
          if (c.count == 0) {
            EXPECT_TRUE(listed->starts_with(" ■ Możliwe numery: brak")) << run.out;
            break;
          }
          EXPECT_EQ(*listed, " ■ Możliwe numery: " + std::to_string(c.count));
          std::string grouped = "     ";
          AppendGroupedNumber(grouped, LayoutOf(KindOf(DigitsOf(c.first))), DigitsOf(c.first));
          ASSERT_EQ(lines.end() - listed, static_cast<std::ptrdiff_t>(c.count + 1)) << run.out;
          EXPECT_TRUE(listed[1].starts_with(grouped)) << run.out;
          break;
        }
        case OutputFormat::kShort:
          ASSERT_EQ(lines.size(), 1u) << run.out;
          EXPECT_TRUE(lines[0].starts_with(std::string(c.line) + "  ")) << run.out;
          if (c.count > 0) {
            EXPECT_NE(lines[0].find(", może " + first), std::string::npos) << run.out;
          }
          break;
        case OutputFormat::kJson: {
          const std::vector<nlohmann::json> objects = testing::ParsedJsonLines(run.out);
          ASSERT_EQ(objects.size(), 1u) << run.out;
          const nlohmann::json& line = objects[0];
          EXPECT_EQ(line["type"], "pattern");
          EXPECT_NE(line["completes"], "unknown_digits");
          // What standard error says starts with the line's message.
          EXPECT_NE(run.err.find(line["message"].get<std::string>()), std::string::npos);
          EXPECT_EQ(line["count"], c.count);
          ASSERT_EQ(line["completions"].size(), c.count);
          if (c.count > 0) {
            EXPECT_EQ(line["completions"][0]["number"], c.first);
          }
          break;
        }
        case OutputFormat::kCsv:
        case OutputFormat::kTsv: {
          // The likeliest number in the suggestion, the message in the error, the row's last two.
          ASSERT_EQ(lines.size(), 2u) << run.out;
          const char delimiter = format == OutputFormat::kCsv ? ',' : '\t';
          std::string cells(1, delimiter);
          cells += first;
          cells += delimiter;
          if (format == OutputFormat::kCsv) cells += '"';  // the message has commas
          EXPECT_NE(lines[1].find(cells), std::string::npos) << lines[1];
          break;
        }
        case OutputFormat::kXlsx: {
          EXPECT_EQ(run.out, "");
          const std::string strings = testing::FirstSheetXml("slips.xlsx");
          if (c.count > 0) {
            EXPECT_NE(strings.find(">" + first + "<"), std::string::npos) << strings;
          }
          EXPECT_NE(strings.find(c.told), std::string::npos) << strings;
          break;
        }
        case OutputFormat::kSummary:
          EXPECT_NE(run.out.find(" ■ Z brakującą lub zbędną cyfrą: 1 ("), std::string::npos)
              << run.out;
          break;
      }
    }
  }
}

// Every published number the data knows, with one digit dropped, doubled or added in a group
// as it is painted: read as a digit missing or extra in that group, and the true number among
// those offered.
TEST_F(Slips, EveryDigitDroppedOrAddedOfEveryPublishedNumber) {
  for (const std::string& truth : testing::DistinctPublishedNumbers()) {
    if (!index_->Known(DigitsOf(truth))) continue;
    const std::string painted = PaintedNumber(DigitsOf(truth));
    std::vector<std::pair<std::string, bool>> typed;  // and whether a digit is missing
    for (std::size_t at = 0; at < painted.size(); ++at) {
      const char digit = painted[at];
      // The check digit dropped is a number without it, which is no slip.
      if (digit < '0' || digit > '9' || at + 1 == painted.size()) continue;
      typed.emplace_back(std::string(painted).erase(at, 1), true);
      const char other = static_cast<char>('0' + (digit - '0' + 3) % 10);
      for (const char extra : {digit, other})
        typed.emplace_back(std::string(painted).insert(at, 1, extra), false);
    }
    for (const auto& [line, missing] : typed) {
      SCOPED_TRACE(line);
      const NumberInput input = ReadNumberInput(line);
      ASSERT_EQ(input.fault, missing ? InputFault::kMissingDigit : InputFault::kExtraDigit);
      EXPECT_TRUE(input.slip_in_group);
      const std::vector<Completion> found = CompleteDigitSlip(
          input.given_digits, missing, input.slip_first, input.slip_end, {}, *index_);
      EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                              [&](const Completion& c) { return NumberOf(c.digits) == truth; }));
    }
  }
}

}  // namespace
}  // namespace trevo
