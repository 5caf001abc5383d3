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

// The words of the unloading that a letter's meaning must share with the rules: the way of
// unloading, where, how high, and whether the table leaves it uncertain.
constexpr std::string_view kUnloadingWords[] = {"masowy",     "dozowany", "zapewne", "osiowy",
                                                "dwustronny", "górny",    "dolny"};

TEST(LetterExplanations, SayTheUnloadingInTheWordsOfTheRules) {
  std::size_t compared = 0;
  for (const auto& [digit, marking] : DataMarkings()) {
    LetterMarking painted;
    painted.international = marking;
    const LetterExplanation explanation = ExplainLetters(painted, false);
    for (std::size_t i = 1; i < explanation.letters.size(); ++i) {
      const LetterMeaning& meaning = explanation.letters[i];
      const std::string text = testing::TextOfRun(marking[0], explanation.units, meaning.letters);
      for (const std::string_view word : kUnloadingWords) {
        if (text.find(word) == std::string::npos) continue;
        ++compared;
        EXPECT_NE(meaning.meaning.find(word), std::string::npos)
            << marking << " " << meaning.letters << ": '" << meaning.meaning
            << "' lacks the rules' " << word << " ('" << text << "')";
      }
    }
  }
  EXPECT_GT(compared, 100u);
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

// The footnote signs shown beside the explained letter: "ab" for (a) and (b).
std::string SignsShown(const LetterMeaning& meaning) {
  std::string signs;
  for (const std::string& note : meaning.footnotes) {
    if (note.size() > 2 && note[0] == '(' && note[2] == ')') signs += note[1];
  }
  return signs;
}

// The signs the rules put beside `run`: where each footnote is printed, and a rule between
// letters on both sides.
std::string SignsOfRun(char category, testing::WagonBuild build, std::string_view run) {
  std::string signs;
  for (const testing::LetterFootnote& note : testing::FootnotesOf(category, build)) {
    const bool between = note.kind != testing::FootnoteKind::kGauge1520 &&
                         note.kind != testing::FootnoteKind::kGauge1435 &&
                         note.kind != testing::FootnoteKind::kExplains;
    const bool beside =
        testing::ListHas(note.letters, run) || (between && testing::ListHas(note.together, run));
    if (beside && signs.find(note.sign) == std::string::npos) signs += note.sign;
  }
  return signs;
}

// Every run of one to three letters a to s, on a single and an articulated wagon of each
// category, shows exactly the footnote signs the rules read from the tables beside it: none
// that the table prints astray, none missing.
TEST(LetterExplanations, ShowTheFootnotesThatLimitALetter) {
  std::size_t shown = 0;
  for (const char category : std::string_view("EFGHIKLORSTUZ")) {
    for (const auto build : {testing::WagonBuild::kSingle, testing::WagonBuild::kArticulated}) {
      if (build == testing::WagonBuild::kArticulated &&
          testing::FootnotesOf(category, build).empty())
        continue;
      const char units_letter = category == 'L' ? 'a' : 'r';
      for (char letter = 'a'; letter < 't'; ++letter) {
        if (build == testing::WagonBuild::kArticulated && letter == units_letter) continue;
        for (std::size_t times = 1; times <= 3; ++times) {
          const std::string run(times, letter);
          LetterMarking marking;
          marking.international = MarkingWith(category, build, run);
          const LetterExplanation explanation = ExplainLetters(marking, false);
          const std::string expected = SignsOfRun(category, build, run);
          EXPECT_EQ(SignsShown(explanation.letters.back()), expected) << marking.international;
          shown += expected.size();
        }
      }
    }
  }
  EXPECT_GT(shown, 100u);
}

// The category letter of an articulated or multiple wagon names its table's reference wagon: two
// units of 22 to 27 m in every such table (OJ L 144, pp. 88-95), and where the page describes
// the kind as the single wagons' page does (I, p. 90; Z, p. 95), every feature of the single
// reference wagon as well.
TEST(LetterExplanations, NameTheReferenceWagonOfTheTable) {
  for (const char category : std::string_view("FHILSTUZ")) {
    LetterMarking single;
    single.international = std::string(1, category);
    LetterMarking units;
    units.international = MarkingWith(category, testing::WagonBuild::kArticulated, "");
    const std::string single_name = ExplainLetters(single, false).letters[0].meaning;
    const std::string units_name = ExplainLetters(units, false).letters[0].meaning;
    for (const char* feature : {"2 człony", "22-27 m"})
      EXPECT_NE(units_name.find(feature), std::string::npos) << units_name;
    if (category != 'I' && category != 'Z') continue;
    for (std::size_t at = 0; at < single_name.size();) {
      const std::size_t end = std::min(single_name.find(", ", at), single_name.size());
      const std::string feature = single_name.substr(at, end - at);
      at = end + 2;
      EXPECT_NE(units_name.find(feature), std::string::npos)
          << units.international << ": '" << units_name << "' lacks '" << feature << "'";
    }
  }
}

}  // namespace
}  // namespace trevo
