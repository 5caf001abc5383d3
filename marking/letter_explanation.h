#pragma once
// What each letter of a letter marking means, by the table of its category (a freight wagon's
// category letter, then its index letters, a group such as "kk" as one) or by the coach table,
// with the footnotes that limit a letter; national letters are said to be national.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "marking/painted_word.h"

namespace trevo {

struct LetterMeaning {
  enum class Source : std::uint8_t {
    kCategory,      // the category letter of a freight marking
    kSerial,        // a coach's serial letters
    kIndex,         // an index letter of the table
    kCompartments,  // a coach's number of compartments
    kNational,      // t to z of a freight marking, or after the hyphen
    kNotInTable,    // letters the table of the category does not have
  };
  std::string letters;  // "E", "kk", "WL", "9", "-x"
  Source source = Source::kIndex;
  std::string meaning;                 // "" for letters not in the table
  std::vector<std::string> footnotes;  // "(b) Tylko wagony na tor 1520 mm"
};

struct LetterExplanation {
  bool coach = false;
  // An articulated or multiple freight wagon: the letters of its own table come first.
  bool units = false;
  std::vector<LetterMeaning> letters;
};

LetterExplanation ExplainLetters(const LetterMarking& marking, bool coach);

// Whether a freight marking is that of an articulated or multiple wagon.
bool IsUnitsMarking(std::string_view marking);

}  // namespace trevo
