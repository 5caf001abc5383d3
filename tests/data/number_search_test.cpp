// Numbers found from what can be read, over the published numbers and the bundled data: the
// data's own answer to "is every group known" the same as the screens' items give; completions
// of hidden digits that always hold the true number; slips ranked by the letters painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "checkdigit/number_kind.h"
#include "decoding/number_decoder.h"
#include "marking/coach_letters.h"
#include "marking/completions.h"
#include "marking/consistency.h"
#include "marking/reference_index.h"
#include "marking/slips.h"
#include "tests/data/bundled_data.h"
#include "tests/data/published_numbers.h"

namespace trevo {
namespace {

using testing::DigitsOf;
using testing::NumberOf;

class NumberSearch : public ::testing::Test {
 protected:
  // What is painted beside a published freight number: the letters its code has in the data
  // and the keeper's country of digits 3-4.
  PaintedParts PaintedBeside(const WagonDigits& digits) const {
    PaintedParts parts;
    if (KindOf(digits) == NumberKind::kFreight) {
      const SeriesLine* line = index_->SeriesOf(digits);
      if (line != nullptr && !line->whole_category) AddPaintedWord(parts, line->marking);
    }
    const int country = (digits[2] - '0') * 10 + (digits[3] - '0');
    for (const Country& c : kCountries)
      if (c.number == country) {
        AddPaintedWord(parts, std::string(c.code) + "-XYZ");
        break;
      }
    return parts;
  }
  const ReferenceIndex* index_ = &testing::BundledReferenceIndex();
};

TEST_F(NumberSearch, KnownAsTheScreensItemsTellIt) {
  testing::BundledDataDir dir;
  NumberDecoder decoder;
  std::size_t compared = 0;
  for (const testing::PublishedNumber& published : testing::PublishedNumbers()) {
    const WagonDigits truth = DigitsOf(published.number);
    // The number and every number one digit away: known and unknown groups of every kind.
    for (std::size_t at = 0; at < truth.size(); ++at) {
      for (char d = '0'; d <= '9'; ++d) {
        WagonDigits digits = truth;
        digits[at] = d;
        EXPECT_EQ(index_->Known(digits), decoder.FullyKnown(digits)) << NumberOf(digits);
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 1000u);
}

// Hidden digits by where they stand: together, and spread over the groups.
std::vector<std::vector<std::size_t>> HiddenPlaces(std::size_t count) {
  std::vector<std::vector<std::size_t>> places;
  for (std::size_t first = 0; first + count <= 12; ++first) {
    std::vector<std::size_t> together;
    std::vector<std::size_t> spread;
    for (std::size_t k = 0; k < count; ++k) {
      together.push_back(first + k);
      spread.push_back((first + 3 * k) % 12);
    }
    places.push_back(together);
    std::sort(spread.begin(), spread.end());
    if (std::unique(spread.begin(), spread.end()) == spread.end()) places.push_back(spread);
  }
  return places;
}

TEST_F(NumberSearch, CompletionsHoldTheTrueNumber) {
  for (const testing::PublishedNumber& published : testing::PublishedNumbers()) {
    const WagonDigits truth = DigitsOf(published.number);
    if (!index_->Known(truth)) continue;
    // Letters of the data that the number itself contradicts (an example of the check digit
    // with no wagon behind it) were never painted beside it.
    const PaintedParts painted = PaintedBeside(truth);
    const bool painted_fits = CheckAgainstDigits(painted, truth, *index_).Agrees();
    for (std::size_t count = 1; count <= kMostUnknownDigits; ++count) {
      for (const std::vector<std::size_t>& places : HiddenPlaces(count)) {
        WagonDigits pattern = truth;
        for (const std::size_t at : places) pattern[at] = kUnknownDigit;
        SCOPED_TRACE(NumberOf(pattern));
        for (const PaintedParts& parts :
             {PaintedParts{}, painted_fits ? painted : PaintedParts{}}) {
          const std::vector<Completion> found = Complete(pattern, true, parts, *index_);
          const auto it = std::find_if(found.begin(), found.end(),
                                       [&](const Completion& c) { return c.digits == truth; });
          ASSERT_NE(it, found.end());
          for (const Completion& c : found) {
            EXPECT_TRUE(ComputeCheckDigit(c.digits).valid) << NumberOf(c.digits);
            EXPECT_TRUE(index_->Known(c.digits)) << NumberOf(c.digits);
          }
        }
      }
    }
  }
}

TEST_F(NumberSearch, LettersLeaveTheOneNumberThatFits) {
  // 33 80 78?? 123-8 with Zacns: of the codes 7800 to 7899 with a right check digit, only one
  // is marked so.
  PaintedParts parts;
  AddPaintedWord(parts, "Zacns");
  const std::vector<Completion> found = Complete(DigitsOf("338078??1238"), true, parts, *index_);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(NumberOf(found[0].digits), "338078291238");
  EXPECT_EQ(found[0].series->marking, "Zacns");
  EXPECT_GT(Complete(DigitsOf("338078??1238"), true, {}, *index_).size(), 1u);
}

TEST_F(NumberSearch, CoachLettersLeaveTheCodesOfTheirClass) {
  // 61 51 ??-90 001-0 with Bmnu: second class seats, or a code that names no class.
  PaintedParts parts;
  AddPaintedWord(parts, "Bmnu");
  std::vector<std::string> found;
  for (const Completion& c : Complete(DigitsOf("6151??900010"), true, parts, *index_))
    found.push_back(NumberOf(c.digits));
  EXPECT_EQ(found, (std::vector<std::string>{"615129900010", "615186900010"}));
}

TEST_F(NumberSearch, CheckDigitUnknownOrNotGivenIsWorkedOut) {
  const std::vector<Completion> unknown = Complete(DigitsOf("3151530012??"), true, {}, *index_);
  const std::vector<Completion> eleven = Complete(DigitsOf("3151530012?0"), false, {}, *index_);
  ASSERT_EQ(unknown.size(), 10u);
  ASSERT_EQ(eleven.size(), 10u);
  for (std::size_t i = 0; i < unknown.size(); ++i) EXPECT_EQ(unknown[i].digits, eleven[i].digits);
}

// A slip in digits 5-8 to a code of other letters: the true number is first, or shares the
// first rank (consistent, of the kind typed, known) with numbers that nothing painted tells
// apart from it, and every one before it is of that rank.
TEST_F(NumberSearch, SlipsInTheLettersCodeRankTheTrueNumberFirst) {
  std::size_t slips = 0;
  std::size_t first = 0;
  for (const testing::PublishedNumber& published : testing::PublishedNumbers()) {
    const WagonDigits truth = DigitsOf(published.number);
    if (KindOf(truth) != NumberKind::kFreight || !index_->Known(truth)) continue;
    const PaintedParts painted = PaintedBeside(truth);
    if (!CheckAgainstDigits(painted, truth, *index_).Agrees()) continue;
    for (std::size_t at = 4; at < 8; ++at) {
      for (char d = '0'; d <= '9'; ++d) {
        WagonDigits typed = truth;
        typed[at] = d;
        const SeriesLine* line = index_->SeriesOf(typed);
        // A slip to a code of the same marking the letters cannot see.
        if (ComputeCheckDigit(typed).valid ||
            (line != nullptr && line->marking == index_->SeriesOf(truth)->marking))
          continue;
        SCOPED_TRACE(NumberOf(typed));
        const RankedSlips ranked = RankSlips(typed, painted, *index_);
        const auto at_truth = std::find_if(ranked.ranked.begin(), ranked.ranked.end(),
                                           [&](const Slip& s) { return s.digits == truth; });
        ASSERT_NE(at_truth, ranked.ranked.end());
        EXPECT_TRUE(at_truth->consistent && at_truth->same_kind && at_truth->known);
        for (auto before = ranked.ranked.begin(); before != at_truth; ++before)
          EXPECT_TRUE(before->consistent && before->same_kind && before->known)
              << NumberOf(before->digits);
        if (at_truth == ranked.ranked.begin()) ++first;
        ++slips;
      }
    }
  }
  EXPECT_GT(slips, 100u);
  // Most of the time the letters alone pick the number out.
  EXPECT_GT(first * 2, slips);
}

// Every substitution and neighbour swap of every published number, the check digit's own
// substitutions aside (their fix stands apart): how often the true number comes first among the
// suggestions and how often among the ten shown, with the letters and keeper painted beside
// it and with nothing painted.
struct RankFigures {
  std::size_t slips = 0;
  std::size_t first = 0;
  std::size_t shown = 0;
};

TEST_F(NumberSearch, TheTrueNumberOfARealSlipRanksHigh) {
  constexpr std::size_t kShown = 10;
  RankFigures with_letters;
  RankFigures without_letters;
  for (const std::string& number : testing::DistinctPublishedNumbers()) {
    const WagonDigits truth = DigitsOf(number);
    std::vector<WagonDigits> typed_numbers;
    for (std::size_t at = 0; at + 1 < truth.size(); ++at) {
      for (char d = '0'; d <= '9'; ++d) {
        WagonDigits typed = truth;
        typed[at] = d;
        if (d != truth[at]) typed_numbers.push_back(typed);
      }
      WagonDigits swapped = truth;
      std::swap(swapped[at], swapped[at + 1]);
      if (swapped != truth) typed_numbers.push_back(swapped);
    }
    for (const WagonDigits& typed : typed_numbers) {
      if (ComputeCheckDigit(typed).valid) continue;
      for (RankFigures* figures : {&with_letters, &without_letters}) {
        const PaintedParts painted =
            figures == &with_letters ? PaintedBeside(truth) : PaintedParts{};
        const std::vector<Slip> ranked = RankSlips(typed, painted, *index_).ranked;
        const auto at_truth = std::find_if(ranked.begin(), ranked.end(),
                                           [&](const Slip& s) { return s.digits == truth; });
        // Left out only when what is painted beside it disagrees with it.
        ++figures->slips;
        if (at_truth == ranked.begin()) ++figures->first;
        if (at_truth - ranked.begin() < static_cast<std::ptrdiff_t>(kShown)) ++figures->shown;
      }
    }
  }
  // Shares the ranking reached; a change that ranks worse shows here.
  EXPECT_GE(with_letters.first * 100, with_letters.slips * 48);
  EXPECT_GE(with_letters.shown * 1000, with_letters.slips * 985);
  EXPECT_GE(without_letters.first * 100, without_letters.slips * 19);
  EXPECT_GE(without_letters.shown * 100, without_letters.slips * 90);
  for (const RankFigures* figures : {&with_letters, &without_letters})
    std::printf("%s: %zu slips, first %zu (%.1f%%), among the ten shown %zu (%.1f%%)\n",
                figures == &with_letters ? "with letters" : "without letters", figures->slips,
                figures->first,
                100.0 * static_cast<double>(figures->first) / static_cast<double>(figures->slips),
                figures->shown,
                100.0 * static_cast<double>(figures->shown) / static_cast<double>(figures->slips));
}

// Letters whose axle reading denies digit 1, and a slip elsewhere: no slip agrees with all
// that is painted, and one that agrees with the letters on digits 5-8 stands above those that
// agree only on the axles or the kind.
TEST_F(NumberSearch, WithNoSlipAgreeingTheLettersOfDigitsFiveToEightLead) {
  std::size_t judged = 0;
  for (const testing::PublishedNumber& published : testing::PublishedNumbers()) {
    const WagonDigits truth = DigitsOf(published.number);
    if (KindOf(truth) != NumberKind::kFreight || !index_->Known(truth)) continue;
    PaintedParts painted;
    AddPaintedWord(painted, index_->SeriesOf(truth)->marking);
    WagonDigits typed = truth;
    typed[0] = DigitMeansBogies(truth) ? '2' : '3';
    for (std::size_t at = 8; at < 11; ++at) {
      for (char d = '0'; d <= '9'; ++d) {
        typed[at] = d;
        if (ComputeCheckDigit(typed).valid) continue;
        const RankedSlips ranked = RankSlips(typed, painted, *index_);
        const auto letters_agree = [&](const Slip& slip) {
          for (const DigitCheck& check : CheckAgainstDigits(painted, slip.digits, *index_).checks)
            if (check.subject == DigitCheck::Subject::kLetters) return check.agrees;
          return false;
        };
        if (ranked.ranked.empty() || ranked.ranked.front().consistent ||
            std::none_of(ranked.ranked.begin(), ranked.ranked.end(), letters_agree))
          continue;
        EXPECT_TRUE(letters_agree(ranked.ranked.front())) << NumberOf(typed);
        ++judged;
      }
      typed[at] = truth[at];
    }
  }
  EXPECT_GT(judged, 20u);
}

// Slips of real numbers: a swap of neighbours is as likely as any one changed
// digit, and a typed kind whose digits 1-2 do not fit its digits 5-8 ranks nothing.
TEST_F(NumberSearch, RealSlipsComeNearTheTop) {
  const struct {
    const char* typed;
    const char* truth;
    std::ptrdiff_t at_most;  // the place the true number may come at, from 0
  } cases[] = {
      {"317535471023", "317535471203", 2},  // digits 10 and 11 swapped
      {"058539438533", "508539438533", 0},  // digits 1 and 2 swapped: 05 only before category I
      {"315153001238", "315153010238", 1},  // digits 8 and 9 swapped
  };
  for (const auto& c : cases) {
    const std::vector<Slip> ranked = RankSlips(DigitsOf(c.typed), {}, *index_).ranked;
    const auto truth = std::find_if(ranked.begin(), ranked.end(),
                                    [&](const Slip& s) { return NumberOf(s.digits) == c.truth; });
    ASSERT_NE(truth, ranked.end()) << c.typed;
    EXPECT_LE(truth - ranked.begin(), c.at_most) << c.typed;
  }
}

TEST_F(NumberSearch, TheCheckDigitFixStandsApartAndInconsistentSlipsGo) {
  PaintedParts parts;
  AddPaintedWord(parts, "Eaos");
  const RankedSlips ranked = RankSlips(DigitsOf("315153001238"), parts, *index_);
  EXPECT_EQ(NumberOf(ranked.check_digit_fix.digits), "315153001237");
  EXPECT_FALSE(ranked.left_out.empty());
  for (const Slip& slip : ranked.left_out) EXPECT_FALSE(slip.consistent) << NumberOf(slip.digits);
  for (const Slip& slip : ranked.ranked) {
    EXPECT_TRUE(slip.consistent) << NumberOf(slip.digits);
    EXPECT_NE(slip.position, 12) << NumberOf(slip.digits);
  }
}

TEST_F(NumberSearch, SlipsOfTheKindTypedComeBeforeOthers) {
  const RankedSlips ranked = RankSlips(DigitsOf("218124012170"), {}, *index_);
  bool other_kind_seen = false;
  for (const Slip& slip : ranked.ranked) {
    if (!slip.same_kind) other_kind_seen = true;
    if (other_kind_seen) {
      EXPECT_FALSE(slip.same_kind) << NumberOf(slip.digits);
    }
  }
}

// Every number one slip away whose check digit is right, found by trying every digit in every
// place and every swap of neighbours: the slips worked out from the sum must be exactly those.
TEST_F(NumberSearch, SlipsAreEveryNumberOneSlipAwayWithARightCheckDigit) {
  std::size_t compared = 0;
  for (const testing::PublishedNumber& published : testing::PublishedNumbers()) {
    const WagonDigits truth = DigitsOf(published.number);
    for (std::size_t at = 0; at < truth.size(); ++at) {
      WagonDigits typed = truth;
      typed[at] = static_cast<char>('0' + (typed[at] - '0' + 3) % 10);
      if (ComputeCheckDigit(typed).valid) continue;
      std::vector<std::string> tried;
      for (std::size_t place = 0; place < typed.size(); ++place) {
        for (char d = '0'; d <= '9'; ++d) {
          WagonDigits changed = typed;
          changed[place] = d;
          if (d != typed[place] && ComputeCheckDigit(changed).valid)
            tried.push_back(NumberOf(changed));
        }
        if (place + 1 == typed.size() || typed[place] == typed[place + 1]) continue;
        WagonDigits swapped = typed;
        std::swap(swapped[place], swapped[place + 1]);
        if (ComputeCheckDigit(swapped).valid) tried.push_back(NumberOf(swapped));
      }
      const RankedSlips ranked = RankSlips(typed, {}, *index_);
      std::vector<std::string> worked_out = {NumberOf(ranked.check_digit_fix.digits)};
      for (const std::vector<Slip>* slips : {&ranked.ranked, &ranked.left_out})
        for (const Slip& slip : *slips) worked_out.push_back(NumberOf(slip.digits));
      std::sort(tried.begin(), tried.end());
      std::sort(worked_out.begin(), worked_out.end());
      EXPECT_EQ(worked_out, tried) << NumberOf(typed);
      ++compared;
    }
  }
  EXPECT_GT(compared, 100u);
}

// Every combination of the hidden digits tried in turn and judged by the checks that write the
// messages: the completions, worked out from the sum and judged without messages, must be the
// same numbers in the same order, whatever is painted beside them.
TEST_F(NumberSearch, CompletionsAreEveryCombinationThatPassesTheChecks) {
  struct Case {
    const char* pattern;
    std::vector<std::string> painted;
  };
  const Case cases[] = {
      {"338078??1238", {"Zacns"}},
      {"3?5?5300?237", {"Eaos", "PL-PKPC"}},
      {"31??5300123?", {"TEN", "Eaos"}},
      {"?1??5300123?", {"Eaos"}},  // digit 1 against the axles of the letters
      {"?1?053001237", {"D-DB"}},
      {"3180?3?7?23?", {"D-DB"}},
      {"5?51??7?0123", {"WLABmee", "RIC"}},
      {"6151??900010", {"Bmnu"}},
      {"6151??900010", {}},
      {"????53001237", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    PaintedParts parts;
    for (const std::string& word : c.painted) AddPaintedWord(parts, word);
    const WagonDigits pattern = DigitsOf(c.pattern);
    std::vector<std::size_t> hidden;
    for (std::size_t at = 0; at < pattern.size(); ++at)
      if (pattern[at] == kUnknownDigit) hidden.push_back(at);
    std::vector<std::string> tried;
    std::size_t combinations = 1;
    for (std::size_t k = 0; k < hidden.size(); ++k) combinations *= 10;
    for (std::size_t n = 0; n < combinations; ++n) {
      WagonDigits digits = pattern;
      std::size_t rest = n;
      for (auto at = hidden.rbegin(); at != hidden.rend(); ++at, rest /= 10)
        digits[*at] = static_cast<char>('0' + rest % 10);
      PaintedParts settled = parts;
      SettleParts(settled, KindOf(digits) == NumberKind::kPassenger);
      // A reserved coach code confirms no letters painted.
      const bool reserved_under_letters = settled.letters &&
                                          KindOf(digits) == NumberKind::kPassenger &&
                                          IsReservedCoachCode(index_->CoachType(digits));
      if (ComputeCheckDigit(digits).valid && index_->Known(digits) &&
          CheckAgainstDigits(settled, digits, *index_).Agrees() && !reserved_under_letters)
        tried.push_back(NumberOf(digits));
    }
    std::vector<std::string> completed;
    for (const Completion& completion : Complete(pattern, true, parts, *index_))
      completed.push_back(NumberOf(completion.digits));
    EXPECT_EQ(completed, tried);
  }
}

}  // namespace
}  // namespace trevo
