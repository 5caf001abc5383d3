// The letter explanations against the independent statement of the rules (letter_rules.cpp):
// every marking of the series data explained group by group as the rules read it, national
// letters as national, letters no table defines as such, and the figures a letter's meaning
// gives (axles, load limit, length) the ones the rules give for that wagon.
#include "marking/letter_explanation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "marking/reference_index.h"
#include "series/series_record.h"
#include "tests/data/bundled_data.h"
#include "tests/data/letter_footnotes.h"
#include "tests/data/letter_rules.h"

namespace trevo {
namespace {

using testing::RunStanding;

// Every marking of a series line of its own, with its category digit.
std::set<std::pair<int, std::string>> DataMarkings() {
  testing::BundledDataDir dir;
  const ReferenceIndex index;
  std::set<std::pair<int, std::string>> markings;
  for (int type = 0; type < 10000; ++type) {
    const SeriesLine* line = index.SeriesOfType(type);
    if (line != nullptr && !line->whole_category) markings.emplace(type / 1000, line->marking);
  }
  return markings;
}

RunStanding StandingOf(LetterMeaning::Source source) {
  switch (source) {
    case LetterMeaning::Source::kNational: return RunStanding::kNational;
    case LetterMeaning::Source::kNotInTable: return RunStanding::kUndefined;
    default: return RunStanding::kSpelled;
  }
}

// The runs of digits in a text: "poniżej 7,70" gives 7 and 70.
std::multiset<std::string> Figures(std::string_view text) {
  std::multiset<std::string> figures;
  std::string figure;
  for (const char c : std::string(text) + " ") {
    if (c >= '0' && c <= '9') {
      figure += c;
    } else if (!figure.empty()) {
      figures.insert(figure);
      figure.clear();
    }
  }
  return figures;
}

// The field of a single wagon's sheet that a group speaks of, where the rules give a figure.
std::optional<Field> FigureField(std::string_view group, int category_digit, char category) {
  if (group == "k" || group == "kk" || group == "n") return Field::kMaxLoad;
  if (category == 'I' && (group == "b" || group == "bb" || group == "m")) return Field::kLoadArea;
  if (category_digit < 7 && (group == "m" || group == "mm" || group == "mmm"))
    return Field::kLength;
  if (group == "a" || group == "aa" || group == "aaa") return Field::kAxleCount;
  return std::nullopt;
}

// The rules give f (traffic with Great Britain) to every category; the 2011 table of R has no f,
// which the explanation says.
bool TableLacks(char category, std::string_view group) {
  return category == 'R' && group == "f";
}

TEST(LetterExplanations, ReadEveryMarkingOfTheDataAsTheRulesDo) {
  const auto markings = DataMarkings();
  ASSERT_GT(markings.size(), 1000u);
  for (const auto& [digit, marking] : markings) {
    LetterMarking painted;
    painted.international = marking;
    const LetterExplanation explanation = ExplainLetters(painted, false);
    const std::vector<testing::StoodRun> stood = testing::StandingOfRuns(digit, marking);
    EXPECT_EQ(explanation.units, testing::IsUnitsWagonByRules(marking)) << marking;
    ASSERT_EQ(explanation.letters.size(), stood.size() + 1) << marking;
    EXPECT_EQ(explanation.letters[0].source, LetterMeaning::Source::kCategory) << marking;
    const testing::DecodedMarking decoded = testing::DecodeMarking(digit, marking);
    for (std::size_t i = 0; i < stood.size(); ++i) {
      const LetterMeaning& meaning = explanation.letters[i + 1];
      EXPECT_EQ(meaning.letters, stood[i].run) << marking;
      if (stood[i].standing == RunStanding::kUnexplained) continue;  // the series check's fault
      if (TableLacks(marking[0], meaning.letters)) {
        EXPECT_EQ(meaning.source, LetterMeaning::Source::kNotInTable) << marking;
        continue;
      }
      EXPECT_EQ(StandingOf(meaning.source), stood[i].standing) << marking << " " << meaning.letters;
      const auto field = FigureField(meaning.letters, digit, marking[0]);
      if (!field || explanation.units) continue;
      for (const std::string& figure : Figures(decoded.Field(*field)))
        EXPECT_TRUE(Figures(meaning.meaning).contains(figure))
            << marking << " " << meaning.letters << ": '" << meaning.meaning
            << "' lacks the rules' " << figure;
    }
  }
}

}  // namespace
}  // namespace trevo

namespace trevo {
namespace {

// A marking of `category` that carries `letter`, of an articulated wagon for that build.
std::string MarkingWith(char category, testing::WagonBuild build, std::string_view letter) {
  std::string marking(1, category);
  if (build == testing::WagonBuild::kArticulated) marking += category == 'L' ? "aa" : "rr";
  return marking + std::string(letter);
}

bool HasSign(const LetterMeaning& meaning, char sign) {
  const std::string wanted = std::string("(") + sign + ")";
  for (const std::string& note : meaning.footnotes)
    if (note.starts_with(wanted)) return true;
  return false;
}

// Every footnote the rules read from the tables stands beside each letter it speaks of.
TEST(LetterExplanations, ShowTheFootnotesThatLimitALetter) {
  std::size_t shown = 0;
  for (const char category : std::string_view("EFGHIKLORSTUZ")) {
    for (const auto build : {testing::WagonBuild::kSingle, testing::WagonBuild::kArticulated}) {
      for (const testing::LetterFootnote& note : testing::FootnotesOf(category, build)) {
        std::string letters(note.letters);
        if (note.kind != testing::FootnoteKind::kGauge1520 &&
            note.kind != testing::FootnoteKind::kGauge1435 &&
            note.kind != testing::FootnoteKind::kExplains)
          letters += " " + std::string(note.together);
        for (std::size_t at = 0; at < letters.size();) {
          const std::size_t end = std::min(letters.find(' ', at), letters.size());
          const std::string letter = letters.substr(at, end - at);
          at = end + 1;
          if (letter.empty()) continue;
          LetterMarking marking;
          marking.international = MarkingWith(category, build, letter);
          const LetterExplanation explanation = ExplainLetters(marking, false);
          EXPECT_TRUE(HasSign(explanation.letters.back(), note.sign))
              << marking.international << ": no footnote (" << note.sign << ") " << note.text;
          ++shown;
        }
      }
    }
  }
  EXPECT_GT(shown, 100u);
}

}  // namespace
}  // namespace trevo
