#pragma once
// The words painted beside a wagon number, each recognised by its form: the interoperability
// marks ("RIV", "TEN"), the letters of the states that authorised the wagon ("D"), the keeper
// marking (country code, hyphen, keeper: "PL-PKPC") and the letter marking ("Eaos", "Eaos-x",
// "WLABmee").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marking/letter_tables.h"

namespace trevo {

// Longest letter marking taken, international letters and national ones apart.
inline constexpr std::size_t kLongestMarking = 16;
inline constexpr std::size_t kLongestNationalSuffix = 8;

struct LetterMarking {
  enum class Form : std::uint8_t { kFreight, kCoach, kEither };
  std::string international;  // "Eaos", "WLABmee"
  std::string national;       // "x" of "Eaos-x", without its hyphen
  Form form = Form::kFreight;
};

struct KeeperMarking {
  std::string written;  // "PL-PKPC" as painted
  const Country* country = nullptr;
  std::string keeper;  // "PKPC"
};

struct PaintedParts {
  std::vector<const InteroperabilityMark*> marks;
  std::vector<const Country*> authorising_states;  // in the order painted
  std::optional<KeeperMarking> keeper;
  std::optional<LetterMarking> letters;
  // A capital alone that is both a country's code and a letter marking ("D", "E"): which one
  // it is depends on the kind of the number (SettleParts).
  std::vector<char> undecided;

  bool Empty() const {
    return marks.empty() && authorising_states.empty() && !keeper && !letters && undecided.empty();
  }
};

enum class WordFault : std::uint8_t {
  kNone,
  kNotAWord,
  kLetterCase,
  kKeeperWithoutCountry,
  kUnknownCountry,
  kKeeperForm,
  kUnknownInLetters,
  kMarkingTooLong,
  kRepeated,
  kNotLetters,  // a word of another kind where letters were asked for
};

struct WordReading {
  WordFault fault = WordFault::kNone;
  std::string word;
  std::string hint;  // the form the word probably meant, or what it repeats
};

// The letter marking as painted: "Eaos", "Eaos-x".
std::string WrittenLetters(const LetterMarking& letters);

// Whether a blank-free piece of a line is a word at all rather than a part of the number: it
// starts with a Latin letter, or with a hyphen and a capital (a keeper without its country).
bool LooksLikeWord(std::string_view piece);

// Adds one word to `parts`; a fault leaves `parts` as they were.
WordReading AddPaintedWord(PaintedParts& parts, std::string_view word);

// Once the kind of the number is known, an undecided capital becomes the letter marking when it
// is one for the kind and stands alone (no other marking, no other state), a state otherwise.
void SettleParts(PaintedParts& parts, bool coach_number);

std::string WordFaultMessage(const WordReading& reading);
std::string_view WordFaultName(WordFault fault);

const Country* FindCountry(std::string_view code);
const InteroperabilityMark* FindInteroperabilityMark(std::string_view mark);

// The coach marking split into its serial letters ("WL", "AB") and what follows them; false
// when it does not start with serial letters of the table.
bool SplitCoachSerials(std::string_view marking, std::vector<std::string_view>& serials,
                       std::string_view& rest);

}  // namespace trevo
