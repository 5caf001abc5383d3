/*
 * Turns the words collected beside a number, or a marking given alone, into a settled and
 * explained reading. Both readers for a number copy the painted parts, settle undecided capitals
 * for the number's kind and then explain the letters; only the reader of a complete number goes on
 * to check the parts against the digits. Settling has to come first, because it may create the
 * very letter marking that the later steps read.
 */
#include "marking/marking_for_number.h"

#include <utility>

#include "checkdigit/number_kind.h"
#include "marking/completions.h"

namespace trevo {

namespace {

void Explain(PaintedView& view, bool coach_number) {
  if (!view.parts.letters) return;
  const LetterMarking& letters = *view.parts.letters;
  const bool coach = letters.form == LetterMarking::Form::kCoach ||
                     (letters.form == LetterMarking::Form::kEither && coach_number);
  view.letters = ExplainLetters(letters, coach);
}

}  // namespace

PaintedView ReadPainted(const PaintedParts& painted, const WagonDigits& digits,
                        const ReferenceIndex& index) {
  PaintedView view{painted, std::nullopt, {}, std::nullopt};
  const bool coach_number = KindOf(digits) == NumberKind::kPassenger;
  SettleParts(view.parts, coach_number);
  Explain(view, coach_number);
  view.consistency = CheckAgainstDigits(view.parts, digits, index);
  return view;
}

PaintedView ReadPaintedBesideUnknown(const PaintedParts& painted, const WagonDigits& pattern) {
  PaintedView view{painted, std::nullopt, {}, std::nullopt};
  // KindOf does plain arithmetic on digits 1 and 2, so an unreadable one would give a meaningless
  // code; without both, the form of the letters decides.
  const bool kind_known = pattern[0] != kUnknownDigit && pattern[1] != kUnknownDigit;
  bool coach_number = false;
  if (kind_known)
    coach_number = KindOf(pattern) == NumberKind::kPassenger;
  else if (view.parts.letters)
    coach_number = view.parts.letters->form == LetterMarking::Form::kCoach;
  SettleParts(view.parts, coach_number);
  Explain(view, coach_number);
  return view;
}

LetterExplanation ExplainByForm(const LetterMarking& letters) {
  return ExplainLetters(letters, letters.form == LetterMarking::Form::kCoach);
}

LettersAlone ReadLettersAlone(std::string_view word) {
  PaintedParts parts;
  LettersAlone alone{AddPaintedWord(parts, word), std::nullopt};
  // SettleParts empties the undecided list, so the coach's reading needs its own copy made
  // beforehand.
  PaintedParts as_coach = parts;
  SettleParts(parts, false);
  SettleParts(as_coach, true);
  if (!parts.letters) parts = std::move(as_coach);
  alone.letters = std::move(parts.letters);
  return alone;
}

}  // namespace trevo
