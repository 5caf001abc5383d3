// Each word of a painted line by its form, alone and beside others: what it is taken for, or
// the fault and the hint its message gives.
#include "marking/painted_word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace trevo {
namespace {

std::string FormName(LetterMarking::Form form) {
  switch (form) {
    case LetterMarking::Form::kFreight: return "freight";
    case LetterMarking::Form::kCoach: return "coach";
    case LetterMarking::Form::kEither: return "either";
  }
  return "";
}

// The parts as one line of text, in a fixed order, or the first fault of the words.
std::string Read(const std::vector<std::string>& words, bool coach_number = false) {
  PaintedParts parts;
  for (const std::string& word : words) {
    // The first fault ends the reading, and its line is the fault's name, a blank and the hint; a
    // fault without a hint therefore leaves a trailing blank, as in "keeper ", which the expected
    // texts must keep.
    const WordReading reading = AddPaintedWord(parts, word);
    if (reading.fault != WordFault::kNone)
      return std::string(WordFaultName(reading.fault)) + " " + reading.hint;
  }
  // Settled only after every word is in, as SettleParts needs; until then a lone "E" would show up
  // in none of the lists printed below.
  SettleParts(parts, coach_number);
  // The order is that of the code and not of the words, and each item ends in "; ", so for "Eaos"
  // followed by "E" the state comes out first.
  std::string out;
  for (const InteroperabilityMark* mark : parts.marks)
    out += "mark " + std::string(mark->mark) + "; ";
  for (const Country* state : parts.authorising_states)
    out += "state " + std::string(state->code) + "; ";
  if (parts.keeper)
    out += "keeper " + std::string(parts.keeper->country->code) + "/" + parts.keeper->keeper + "; ";
  if (parts.letters) {
    out += "letters " + parts.letters->international;
    if (!parts.letters->national.empty()) out += " national " + parts.letters->national;
    out += " " + FormName(parts.letters->form) + "; ";
  }
  return out;
}

// One line of the table: the words in painted order, whether the number beside them is a coach's,
// and the exact text Read has to give.
struct WordCase {
  const char* name;
  std::vector<std::string> words;
  bool coach_number;
  std::string read;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of WordCase; a failure then shows the case's name instead of the bytes of the struct.
void PrintTo(const WordCase& c, std::ostream* os) {
  *os << c.name;
}

class PaintedWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(PaintedWords, AreTakenByTheirForm) {
  EXPECT_EQ(Read(GetParam().words, GetParam().coach_number), GetParam().read);
}

// Several cases differ from another in one thing. "B" is the letters B beside a coach number but
// the state B beside a freight one, and "tu" completes "B10" but is a fault after "Eaos". "EAOS"
// gets a hint while "PKPC" and "RIVX" do not, because only the first spells a marking of the
// tables.
const WordCase kWordCases[] = {
    {"FreightLineWithEverything",
     {"RIV", "PL-PKPC", "Eaos"},
     false,
     "mark RIV; keeper PL/PKPC; letters Eaos freight; "},
    {"NationalSuffix", {"Eaos-x"}, false, "letters Eaos national x freight; "},
    {"CoachLetters", {"WLABmee"}, true, "letters WLABmee coach; "},
    {"CompartmentCount", {"Bc9"}, true, "letters Bc9 coach; "},
    // The Official Journal prints a coach's letters with a blank inside: one marking.
    {"CoachLettersWithABlank", {"B10", "tu"}, true, "letters B10tu coach; "},
    {"CoachLettersWithABlankBesideAKeeper",
     {"B10", "tu", "F-SNCF"},
     true,
     "keeper F/SNCF; letters B10tu coach; "},
    {"SmallLettersAfterFreightLetters", {"Eaos", "tu"}, false, "letter_case Tu"},
    {"CarCarrierIsEitherKind", {"Laeq"}, false, "letters Laeq either; "},
    {"KeeperWithTranslation", {"RUS-RZD/РЖД"}, false, "keeper RUS/RZD; "},
    {"KeeperWithDiacritics", {"CZ-ČD"}, false, "keeper CZ/ČD; "},
    {"SingleLetterKeeperOfBelgium", {"B-B"}, false, "keeper B/B; "},
    {"AuthorisingStates", {"D", "F"}, false, "state D; state F; "},
    // A capital alone is the letter marking when it is one for the kind and no other is there.
    {"BareCategoryOnFreight", {"E"}, false, "letters E freight; "},
    {"BareCapitalBesideMarking", {"Eaos", "E"}, false, "state E; letters Eaos freight; "},
    {"BareSerialOnCoach", {"B"}, true, "letters B coach; "},
    {"BareSerialOnFreight", {"B"}, false, "state B; "},
    {"CapitalsInWrongCase", {"EAOS"}, false, "letter_case Eaos"},
    {"SmallLettersOnly", {"eaos"}, false, "letter_case Eaos"},
    {"SuffixKeptInHint", {"EAOS-x"}, false, "letter_case Eaos-x"},
    {"KeeperWithoutCountry", {"-PKPC"}, false, "keeper_country "},
    {"UnknownCountry", {"XX-ABC"}, false, "country XX"},
    {"KeeperTooLong", {"PL-ABCDEF"}, false, "keeper "},
    {"KeeperTooShort", {"PL-A"}, false, "keeper "},
    {"UnknownInLetters", {"Ea?s"}, false, "unknown_in_letters "},
    {"MarkingTooLong", {"Eaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaas"}, false, "marking_too_long "},
    {"NationalSuffixTooLong", {"Eaos-xxxxxxxxx"}, false, "marking_too_long "},
    {"SecondMarking", {"Eaos", "Zacns"}, false, "repeated Eaos"},
    {"SecondKeeper", {"D-DB", "PL-PKPC"}, false, "repeated D-DB"},
    {"UnknownCapitals", {"PKPC"}, false, "word "},
    {"UnknownMark", {"RIVX"}, false, "word "},
    {"NoWordAtAll", {"abc"}, false, "word "},
};

INSTANTIATE_TEST_SUITE_P(Table, PaintedWords, ::testing::ValuesIn(kWordCases), testing::CaseName());

// The words share one PaintedParts and each must be a fault; that it is still empty at the end
// shows that a refused word leaves nothing behind.
TEST(PaintedWords, MessagesNameTheWord) {
  PaintedParts parts;
  for (const char* word : {"EAOS", "-PKPC", "XX-ABC", "Ea?s", "PKPC", "PL-A"}) {
    const WordReading reading = AddPaintedWord(parts, word);
    ASSERT_NE(reading.fault, WordFault::kNone) << word;
    EXPECT_TRUE(WordFaultMessage(reading).starts_with("„" + std::string(word) + "”")) << word;
  }
  EXPECT_TRUE(parts.Empty());
}

// The second list holds pieces that are no words: a hyphen counts only before a capital, and "ś1"
// fails because its first letter is not an ASCII one.
TEST(PaintedWords, WordsAreToldFromPiecesOfTheNumber) {
  for (const char* word : {"Eaos", "RIV", "-PKPC", "x"}) EXPECT_TRUE(LooksLikeWord(word)) << word;
  for (const char* piece : {"123-7", "12?", "-", "-3", "ś1", "#"})
    EXPECT_FALSE(LooksLikeWord(piece)) << piece;
}

}  // namespace
}  // namespace trevo
