#pragma once
// The painted words checked against the digits they stand beside: the letters against digits
// 5-8 (the code's own marking in the series data) and the axle letters against digit 1, a
// coach's letters against digits 5-6 (its class and kind), the
// keeper's country against digits 3-4, the interoperability marks against digits 1-2.
#include <cstdint>
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "marking/coach_letters.h"
#include "marking/painted_word.h"
#include "marking/reference_index.h"

namespace trevo {

struct DigitCheck {
  // kKeeper: the keeper marking against the register of keeper markings, which digits do not
  // tell; a check only the command that has a register adds.
  enum class Subject : std::uint8_t { kKind, kLetters, kAxles, kKeeperCountry, kMark, kKeeper };
  Subject subject = Subject::kLetters;
  bool agrees = false;
  std::string digits;  // the digits checked against: "5-8", "1", "3-4", "1-2"
  // What agreed ("litery Eaos"), or the disagreement naming both sides ("litery Zacns, a cyfry
  // 5-8 5300 to Eaos").
  std::string text;
  // The disagreement in short, for a line a number: what was painted ≠ what the digits say, and
  // the digits ("litery Zacns ≠ Eaos (cyfry 5-8 5300)"); empty where the check agrees.
  std::string brief;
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

// Whether painted words agree with a number, as CheckAgainstDigits(...).Agrees() tells it, for
// the many numbers a completion or a ranking of slips tries: the words are settled for each kind
// and their letters grouped once, and no check's text is made.
class DigitAgreement {
 public:
  // `parts` as painted, not yet settled for a kind.
  explicit DigitAgreement(const PaintedParts& parts);
  bool Agrees(const WagonDigits& digits, const ReferenceIndex& index) const;

 private:
  struct Settled {
    Settled(PaintedParts painted, bool coach_number);
    PaintedParts parts;
    std::string letter_key;      // LetterGroupsKey of the letters
    bool bogies = false;         // MarkingMeansBogies of the letters
    CoachLetters coach_letters;  // on a coach number
  };
  Settled freight_;
  Settled coach_;
};

// Whether the letter marking means a wagon on bogies rather than on single axles.
bool MarkingMeansBogies(std::string_view marking);

// Whether digit 1 of a freight number means a wagon on bogies.
bool DigitMeansBogies(const WagonDigits& digits);

// The groups of two freight markings are the same, in whatever order they were written.
bool SameLetters(std::string_view a, std::string_view b);

std::string_view SubjectName(DigitCheck::Subject subject);

}  // namespace trevo
