#pragma once
// What was painted beside a number, read for the number: the words settled for its kind, the
// letters explained by the table of that kind, and every check of them against the digits; and
// a marking given alone, read by its form.
#include <optional>
#include <string_view>

#include "checkdigit/check_digit.h"
#include "keepers/keeper_check.h"
#include "marking/consistency.h"
#include "marking/letter_explanation.h"
#include "marking/painted_word.h"
#include "marking/reference_index.h"

namespace trevo {

struct PaintedView {
  PaintedParts parts;
  std::optional<LetterExplanation> letters;
  Consistency consistency;  // empty for digits that cannot all be read
  // The painted keeper as the register of the run has it; none when no keeper is painted.
  std::optional<KeeperFinding> keeper;

  bool Empty() const { return parts.Empty(); }
};

// Beside a complete number.
PaintedView ReadPainted(const PaintedParts& painted, const WagonDigits& digits,
                        const ReferenceIndex& index);

// Beside digits some of which cannot be read: a kind only where digits 1-2 can, else the
// letters' own form, and nothing checked.
PaintedView ReadPaintedBesideUnknown(const PaintedParts& painted, const WagonDigits& pattern);

// Letters alone, by their form: a coach's when they can be nothing else.
LetterExplanation ExplainByForm(const LetterMarking& letters);

// A word given alone as a marking (`trevolankusmirado marking`): its reading, and its letters
// when it has some. A capital alone is a freight category if it can be, else a coach's letter.
struct LettersAlone {
  WordReading reading;
  std::optional<LetterMarking> letters;
};
LettersAlone ReadLettersAlone(std::string_view word);

}  // namespace trevo
