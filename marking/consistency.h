#pragma once
// The painted words checked against the digits they stand beside: the letters against digits
// 5-8 (the code's own marking in the series data) and the axle letters against digit 1, the
// keeper's country against digits 3-4, the interoperability marks against digits 1-2.
#include <cstdint>
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "marking/painted_word.h"
#include "marking/reference_index.h"

namespace trevo {

struct DigitCheck {
  enum class Subject : std::uint8_t { kKind, kLetters, kAxles, kKeeperCountry, kMark };
  Subject subject = Subject::kLetters;
  bool agrees = false;
  std::string digits;  // the digits checked against: "5-8", "1", "3-4", "1-2"
  // What agreed ("litery Eaos"), or the disagreement naming both sides ("litery Zacns, a cyfry
  // 5-8 5300 to Eaos").
  std::string text;
};

struct Consistency {
  std::vector<DigitCheck> checks;
  bool Agrees() const {
    for (const DigitCheck& check : checks)
      if (!check.agrees) return false;
    return true;
  }
};

// `parts` settled for the kind of `digits`.
Consistency CheckAgainstDigits(const PaintedParts& parts, const WagonDigits& digits,
                               const ReferenceIndex& index);

// Whether the letter marking means a wagon on bogies rather than on single axles.
bool MarkingMeansBogies(std::string_view marking);

// The groups of two freight markings are the same, in whatever order they were written.
bool SameLetters(std::string_view a, std::string_view b);

std::string_view SubjectName(DigitCheck::Subject subject);

}  // namespace trevo
