// The marking's own tables against the bundled files they must agree with: the category letter
// of every digits 5-6 code against rodz_t.txt, each country's digits 3-4 against zarz.txt,
// which first digits mean a wagon on bogies against swm_t.txt, and the letters of the help's
// example as the help explains them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "checkdigit/number_kind.h"
#include "console/cp852_utf8.h"
#include "marking/completions.h"
#include "marking/consistency.h"
#include "marking/letter_explanation.h"
#include "marking/letter_tables.h"
#include "tests/data/bundled_data.h"
#include "tests/data/published_numbers.h"

namespace trevo {
namespace {

// The lines of a two-digit reference file: each code and its text in UTF-8.
std::map<int, std::string> CodedLines(std::string_view file_name) {
  std::map<int, std::string> lines;
  for (const std::string& line :
       testing::SplitLines(testing::ReadBundledBytes("bazy", file_name))) {
    const std::size_t semicolon = line.find(';');
    lines[std::stoi(line.substr(0, semicolon))] = Cp852ToUtf8(line.substr(semicolon + 1));
  }
  return lines;
}

char DigitOf(int value) {
  return static_cast<char>('0' + value);
}

// "E - węglarka zwykła; ...": each of the hundred codes names its category first.
TEST(MarkingTables, CategoryOfDigits56IsTheOneTheDataNames) {
  const std::map<int, std::string> categories = CodedLines("rodz_t.txt");
  ASSERT_EQ(categories.size(), 100u);
  for (const auto& [code, text] : categories) {
    const char category = CategoryOfDigits(DigitOf(code / 10), DigitOf(code % 10));
    EXPECT_EQ(std::string(1, category), text.substr(0, 1)) << code << ": " << text;
    EXPECT_NE(FindWagonCategory(category), nullptr) << code;
  }
}

// A country stands at the digits zarz.txt gives it; one name may say more than the other
// ("Macedonia" and "Macedonia Północna", "Serbia i Czarnogóra" and "Serbia"). A former
// company code is the data's too.
TEST(MarkingTables, CountriesStandAtTheDigitsTheDataGivesThem) {
  const std::map<int, std::string> administrations = CodedLines("zarz.txt");
  std::size_t compared = 0;
  for (const Country& country : kCountries) {
    if (country.number == 0) continue;
    const auto it = administrations.find(country.number);
    ASSERT_NE(it, administrations.end()) << country.code << " " << country.number;
    const std::string_view named = std::string_view(it->second).substr(0, it->second.find(';'));
    EXPECT_TRUE(named.starts_with(country.name) || country.name.starts_with(named))
        << country.code << " " << country.number << ": " << country.name << ", the data: " << named;
    ++compared;
  }
  EXPECT_GT(compared, 60u);
  // An alphabetical code names one country, whatever digits it had over the years.
  std::map<std::string_view, std::string_view> named_by_code;
  for (const Country& country : kCountries)
    EXPECT_EQ(named_by_code.emplace(country.code, country.name).first->second, country.name)
        << country.code;
  for (const FormerCompanyCode& former : kFormerCompanyCodes) {
    const auto it = administrations.find(former.number);
    ASSERT_NE(it, administrations.end()) << former.company;
    EXPECT_NE(it->second.find("dawny kod kolei " + std::string(former.company.substr(0, 3))),
              std::string::npos)
        << former.number << " " << former.company << ", the data: " << it->second;
  }
}

// "na osiach" or "na wózkach" of each exchange code: letters of a wagon on bogies (Eaos) agree
// with the codes on bogies and no other, letters of one on axles (Eos) with the others.
TEST(MarkingTables, BogiesOfDigit1AreTheOnesTheDataNames) {
  const ReferenceIndex& index = testing::BundledReferenceIndex();
  std::size_t compared = 0;
  for (const auto& [code, text] : CodedLines("swm_t.txt")) {
    const bool bogies = text.starts_with("na wózkach");
    if (!bogies && !text.starts_with("na osiach")) continue;
    WagonDigits digits = testing::DigitsOf("00515300123");
    digits[0] = DigitOf(code / 10);
    digits[1] = DigitOf(code % 10);
    digits[11] = RightCheckDigit(digits);
    for (const std::string_view letters : {"Eaos", "Eos"}) {
      PaintedParts parts;
      ASSERT_EQ(AddPaintedWord(parts, letters).fault, WordFault::kNone);
      SettleParts(parts, KindOf(digits) == NumberKind::kPassenger);
      const Consistency consistency = CheckAgainstDigits(parts, digits, index);
      const auto axles = std::find_if(
          consistency.checks.begin(), consistency.checks.end(),
          [](const DigitCheck& check) { return check.subject == DigitCheck::Subject::kAxles; });
      ASSERT_NE(axles, consistency.checks.end()) << code << " " << letters;
      EXPECT_EQ(axles->agrees, bogies == (letters == "Eaos"))
          << code << " (" << text << ") " << letters << ": " << axles->text;
      ++compared;
    }
  }
  EXPECT_GT(compared, 100u);
}

// The help's example of a marking, "5377 = Eanos: węglarka zwykła, 4 osie, ponad 60 t, ...":
// each letter the help words is explained in the help's words.
TEST(MarkingTables, LettersOfTheHelpsExampleAsTheHelpExplainsThem) {
  const std::string help = Cp852ToUtf8(testing::ReadBundledBytes("pomoc", "serie_t.txt"));
  const std::size_t example = help.find("= Eanos: ");
  ASSERT_NE(example, std::string::npos);
  const std::size_t end = help.find("\r\n\r\n", example);
  const std::string said = help.substr(example, end - example);
  LetterMarking marking;
  marking.international = "Eanos";
  const LetterExplanation explanation = ExplainLetters(marking, false);
  ASSERT_EQ(explanation.letters.size(), 5u);
  // The letter, and words of the help that its meaning holds.
  const std::pair<std::string_view, std::string_view> kSaid[] = {
      {"E", "węglarka zwykła"}, {"a", "4 osie"}, {"n", "60 t"}, {"o", "bez wywrotu czołowego"}};
  for (const auto& [letters, words] : kSaid) {
    ASSERT_NE(said.find(words), std::string::npos) << "the help no longer says " << words;
    const std::string_view group = letters;
    const auto meaning =
        std::find_if(explanation.letters.begin(), explanation.letters.end(),
                     [group](const LetterMeaning& m) { return m.letters == group; });
    ASSERT_NE(meaning, explanation.letters.end()) << letters;
    EXPECT_NE(meaning->meaning.find(words), std::string::npos)
        << letters << ": '" << meaning->meaning << "', the help: " << said;
  }
}

}  // namespace
}  // namespace trevo
