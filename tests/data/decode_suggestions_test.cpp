// What a number with a wrong check digit most likely was, for published numbers with one
// typing slip in them, over the bundled data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "decode/number_decoder.h"
#include "decode/suggestions.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/data/published_numbers.h"

namespace trevo {
namespace {

WagonDigits DigitsOf(std::string_view number) {
  WagonDigits digits{};
  std::copy(number.begin(), number.end(), digits.begin());
  return digits;
}

std::string NumberOf(const WagonDigits& digits) {
  return std::string(digits.begin(), digits.end());
}

bool Valid(std::string_view number) {
  return ComputeCheckDigit(DigitsOf(number)).valid;
}

struct Slip {
  std::string typed;
  std::string change;  // as the suggestion of the number slipped from describes it
};

// Every number one digit change or one swap of two different neighbours away from `number`.
std::vector<Slip> NeighboursOf(std::string_view number) {
  std::vector<Slip> neighbours;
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
std::vector<Slip> SlipsOf(std::string_view number) {
  std::vector<Slip> slips = NeighboursOf(number);
  std::erase_if(slips, [](const Slip& slip) { return Valid(slip.typed); });
  return slips;
}

std::size_t RightNeighbours(std::string_view typed) {
  const std::vector<Slip> neighbours = NeighboursOf(typed);
  return static_cast<std::size_t>(std::count_if(neighbours.begin(), neighbours.end(),
                                                [](const Slip& n) { return Valid(n.typed); }));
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

// Typed with one slip, and the only number one slip away whose every group the data knows.
const SlipCase kOnlyKnownCases[] = {
    {"FreightSeriesDigit", "218124012173", "218124712173", "cyfra 7: 0 → 7"},
    {"FreightSeriesSwap", "318009612352", "318006912352", "zamiana cyfr 6 i 7"},
    {"FreightSwapAcrossGroups", "318409670017", "318049670017", "zamiana cyfr 4 i 5"},
    {"FreightCountryDigit", "827767236758", "827067236758", "cyfra 4: 7 → 0"},
    {"CoachCountryDigit", "613720720217", "618720720217", "cyfra 3: 3 → 8"},
    {"CoachSwap", "504580300027", "505480300027", "zamiana cyfr 3 i 4"},
    {"FirstDigitMadeItATractiveUnit", "938742733613", "438742733613", "cyfra 1: 9 → 4"},
};

class OnlyKnownSuggestion : public ::testing::TestWithParam<SlipCase> {
 protected:
  testing::BundledDataDir dir_;
  NumberDecoder decoder_;
};

TEST_P(OnlyKnownSuggestion, ComesFirstWithItsChange) {
  const SlipCase& c = GetParam();
  const Suggestions found = SuggestFor(DigitsOf(c.typed), decoder_);
  ASSERT_FALSE(found.shown.empty());
  EXPECT_EQ(NumberOf(found.shown.front().digits), c.truth);
  EXPECT_TRUE(found.shown.front().known);
  EXPECT_EQ(ChangeText(found.shown.front()), c.change);
  for (std::size_t i = 1; i < found.shown.size(); ++i)
    EXPECT_FALSE(found.shown[i].known) << NumberOf(found.shown[i].digits);
}

INSTANTIATE_TEST_SUITE_P(Published, OnlyKnownSuggestion, ::testing::ValuesIn(kOnlyKnownCases),
                         [](const ::testing::TestParamInfo<SlipCase>& p) {
                           return std::string(p.param.why);
                         });

// Every slip the check digit sees in every published number: what is shown is right and in its
// ranks, nothing is lost from the count, and the true number is shown whenever no more than
// the shown fully known numbers compete with it.
TEST(Suggestions, EverySlipOfEveryPublishedNumber) {
  const testing::BundledDataDir dir;
  NumberDecoder decoder;
  for (const testing::PublishedNumber& published : testing::PublishedNumbers()) {
    const std::string truth(published.number);
    const bool truth_known = decoder.FullyKnown(DigitsOf(truth));
    for (const Slip& slip : SlipsOf(truth)) {
      SCOPED_TRACE(slip.typed);
      const Suggestions found = SuggestFor(DigitsOf(slip.typed), decoder);
      ASSERT_LE(found.shown.size(), kMostSuggestions);
      EXPECT_EQ(found.shown.size() + found.more, RightNeighbours(slip.typed));
      std::size_t known = 0;
      bool truth_shown = false;
      for (std::size_t i = 0; i < found.shown.size(); ++i) {
        const Suggestion& s = found.shown[i];
        EXPECT_TRUE(ComputeCheckDigit(s.digits).valid) << NumberOf(s.digits);
        EXPECT_EQ(s.known, decoder.FullyKnown(s.digits)) << NumberOf(s.digits);
        if (s.known) {
          EXPECT_EQ(known, i) << "a fully known number after one that is not";
          ++known;
        }
        if (NumberOf(s.digits) == truth) {
          truth_shown = true;
          EXPECT_EQ(ChangeText(s), slip.change);
        }
      }
      if (truth_known && known < kMostSuggestions) {
        EXPECT_TRUE(truth_shown);
      }
      if (truth_known && known == 1) {
        EXPECT_EQ(NumberOf(found.shown.front().digits), truth);
      }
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
  ASSERT_EQ(lines.end() - start, 1 + 10 + 1) << run.out;
  EXPECT_EQ(start[1], "     21 81 247 1 217 - 3  cyfra 7: 0 → 7");
  EXPECT_EQ(start[2], "     91 81 2401 217 - 3  cyfra 1: 2 → 9 (nie wszystkie grupy są w bazie)");
  EXPECT_EQ(start[11], "     i 3 innych");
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

}  // namespace
}  // namespace trevo
