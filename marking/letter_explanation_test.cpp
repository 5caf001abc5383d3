// The letters of a marking each explained once, by the table of its kind: groups as one, the
// articulated table first for an articulated wagon, national letters said to be national, and
// letters of no table said so.
#include "marking/letter_explanation.h"

#include <gtest/gtest.h>

#include <string>

namespace trevo {
namespace {

char SourceMark(LetterMeaning::Source source) {
  switch (source) {
    case LetterMeaning::Source::kCategory: return 'C';
    case LetterMeaning::Source::kSerial: return 'S';
    case LetterMeaning::Source::kIndex: return 'i';
    case LetterMeaning::Source::kCompartments: return '#';
    case LetterMeaning::Source::kNational: return 'N';
    case LetterMeaning::Source::kNotInTable: return '?';
  }
  return ' ';
}

// "E:C a:i o:i s:i": each explained group and where its meaning came from.
std::string Groups(const LetterExplanation& explanation) {
  std::string out;
  for (const LetterMeaning& meaning : explanation.letters) {
    if (!out.empty()) out += ' ';
    out += meaning.letters + ":" + SourceMark(meaning.source);
    if (!meaning.footnotes.empty()) out += "+" + std::to_string(meaning.footnotes.size());
  }
  return out;
}

LetterExplanation Explain(std::string international, std::string national, bool coach) {
  LetterMarking marking;
  marking.international = std::move(international);
  marking.national = std::move(national);
  return ExplainLetters(marking, coach);
}

TEST(LetterExplanation, GroupsSourcesAndFootnotes) {
  struct Case {
    const char* international;
    const char* national;
    bool coach;
    const char* groups;
  };
  const Case cases[] = {
      {"Eaos", "", false, "E:C a:i o:i s:i"},
      {"Habbiillnss", "", false, "H:C a:i bb:i ii:i+1 ll:i+1 n:i ss:i"},
      {"Eaos", "x", false, "E:C a:i o:i s:i -x:N"},
      {"Ksuw", "", false, "K:C s:i u:N w:N"},
      // E has no lll; a group is never split into letters the table has.
      {"Elll", "", false, "E:C lll:?"},
      // The articulated and multiple wagons' tables have no load letters.
      {"Laeks", "", false, "L:C a:i e:i+1 k:? s:i"},
      {"Lkks", "", false, "L:C kk:i s:i"},
      {"WLABmee", "", true, "WL:S AB:S m:i ee:i"},
      {"Bc9", "", true, "B:S c:i 9:#"},
      {"Bx", "", true, "B:S x:N"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Groups(Explain(c.international, c.national, c.coach)), c.groups) << c.international;
}

TEST(LetterExplanation, ArticulatedWagonReadsItsOwnTableFirst) {
  const LetterExplanation single = Explain("Fmms", "", false);
  const LetterExplanation units = Explain("Fmmrrs", "", false);
  EXPECT_FALSE(single.units);
  EXPECT_TRUE(units.units);
  // mm of a single F is no letter at all; of a multiple F wagon it is two short units.
  EXPECT_EQ(single.letters[1].source, LetterMeaning::Source::kNotInTable);
  EXPECT_EQ(units.letters[1].meaning, "2 człony, lu <22 m");
  EXPECT_TRUE(IsUnitsMarking("Laaeg"));
  EXPECT_FALSE(IsUnitsMarking("Eaos"));
}

}  // namespace
}  // namespace trevo
