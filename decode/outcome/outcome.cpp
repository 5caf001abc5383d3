/*
 * Turns one input into one outcome: a decoded number, a list of numbers that may fit, or a fault.
 * Interpret sorts an input by fault first, then by digits that cannot be read, and only then
 * decodes it as complete; a line that one number fits goes through CompletedNumber and ends as a
 * number too. The paths share the decoder and the reference index, which outcomes point to, so
 * outcomes must not outlive their Interpreter. InterpretMarking takes letters alone, and the
 * functions at the end make the writers' views.
 */
#include "decode/outcome/outcome.h"

#include <algorithm>
#include <utility>

#include "console/polish_count.h"
#include "console/termination.h"
#include "decode/outcome/number_as_painted.h"
#include "marking/completions.h"

namespace trevo {

// Members are initialised in declaration order, so number, declared last, can refer to the others
// already in place. As the parameters have other names, input and painted in the call mean the
// members, not the moved-from arguments.
NumberOutcome::NumberOutcome(const Input& in, NumberInput read, const CheckDigitResult& check,
                             PaintedView view, std::optional<RankedSlips> ranked,
                             NumberDecoder& decoder, const ReferenceIndex* reference,
                             std::optional<CompletionOutcome> completion)
    : input(std::move(read)),
      painted(std::move(view)),
      slips(std::move(ranked)),
      completed_from(std::move(completion)),
      number(DecodeNumber(decoder, in.place, in.given, input, check, slips ? &*slips : nullptr,
                          painted, reference)) {
  number.sheet = in.sheet;
  // The check digit was worked out, not read, when the line gave none or when digit 12, at index
  // 11, was among the unreadable ones.
  const bool worked_out = !input.check_digit_given ||
                          (completed_from && completed_from->input.digits[11] == kUnknownDigit);
  number.verdict = VerdictOfNumber(number.decoded.Check().valid, worked_out,
                                   completed_from ? &completed_from->input.digits : nullptr,
                                   painted.consistency);
}

namespace {

constexpr std::size_t kMostDigitSlipNumbers = 10;

// The message of a digit missing or extra, with the likeliest numbers it may be.
std::string DigitSlipMessage(const NumberInput& input, const std::vector<Completion>& found) {
  std::string text = FaultMessage(input);
  if (found.empty()) return text + "; żaden numer z tą cyfrą poprawioną nie pasuje do danych";
  text += "; może: ";
  // At most ten are written: of 13 found, ten are named and the remaining 3 are counted in
  // brackets.
  for (std::size_t i = 0; i < found.size() && i < kMostDigitSlipNumbers; ++i) {
    if (i > 0) text += ", ";
    text += PaintedNumber(found[i].digits);
  }
  if (found.size() > kMostDigitSlipNumbers)
    text += " (i " +
            PolishCount(static_cast<long long>(found.size() - kMostDigitSlipNumbers),
                        {"inny", "inne", "innych"}) +
            ")";
  return text;
}

}  // namespace

Interpreter::Interpreter(bool completions_listed) : completions_listed_(completions_listed) {}
// The budget is kept as well as passed on, because Index() hands it to the reference index later;
// it must outlive the Interpreter.
Interpreter::Interpreter(bool completions_listed, CacheBudget& budget)
    : budget_(&budget), decoder_(budget), completions_listed_(completions_listed) {}
Interpreter::~Interpreter() = default;

// Built once and not replaced, so the pointers to it in outcomes stay good.
const ReferenceIndex& Interpreter::Index() {
  if (!index_)
    index_ = std::make_unique<ReferenceIndex>(ReferenceIndex::Reading::kWhenAsked, budget_);
  return *index_;
}

Outcome Interpreter::Interpret(const Input& in) {
  // A termination noted while the last number was decoded: no other is started.
  EndIfTerminating();
  NumberInput input;
  // A fault the source has already found stands, and the text is then not parsed.
  if (in.fault == InputFault::kNone)
    input = ReadNumberInput(in.given, in.over_long);
  else
    input.fault = in.fault;
  input.row_lines = in.row_lines;
  if (input.fault == InputFault::kMissingDigit || input.fault == InputFault::kExtraDigit)
    return DigitSlipOutcome(std::move(input));
  if (input.fault != InputFault::kNone) {
    // Composed first, because input is moved from in the return.
    std::string message = FaultMessage(input);
    return FaultOutcome{std::move(input), std::move(message)};
  }
  if (input.unknown_count > 0) {
    const ReferenceIndex& index = Index();
    std::vector<Completion> found =
        Complete(input.digits, input.check_digit_given, input.painted, index);
    // One number fits: it is that number, in every format, and it says it was completed.
    if (found.size() == 1) return CompletedNumber(in, std::move(input), std::move(found));
    // A row of a sheet is one number: the numbers that fit go to the user instead, and the row
    // keeps its place with that said in its error.
    if (!completions_listed_) {
      std::string message =
          "nieczytelne cyfry; pasujących numerów: " + std::to_string(found.size()) +
          " (wypisują je formaty text i json)";
      return FaultOutcome{std::move(input), std::move(message)};
    }
    PaintedView view = ReadPaintedBesideUnknown(input.painted, input.digits);
    if (keepers_ != nullptr) CheckPaintedKeeper(view, *keepers_);
    // No number fitting is not a fault here: the empty list goes out as a CompletionOutcome.
    return CompletionOutcome{std::move(input), std::move(view), std::move(found), &index, {}};
  }
  // Worked out once: the decoded number and every writer take it from here.
  const CheckDigitResult check = ComputeCheckDigit(input.digits);
  const bool wrong = input.check_digit_given && !check.valid;
  const bool painted = !input.painted.Empty();
  // Both later uses of *index lie behind wrong or painted, so it is not null there; bare digits
  // with a right or absent check digit do without the reference data.
  const ReferenceIndex* index = wrong || painted ? &Index() : nullptr;
  PaintedView view = painted ? ReadPainted(input.painted, input.digits, *index) : PaintedView{};
  if (keepers_ != nullptr) CheckPaintedKeeper(view, *keepers_);
  std::optional<RankedSlips> slips;
  if (wrong) slips = RankSlips(input.digits, input.painted, *index);
  // Built in place inside the variant, since a NumberOutcome could not be moved into it.
  return Outcome(std::in_place_type<NumberOutcome>, in, std::move(input), check, std::move(view),
                 std::move(slips), decoder_, index);
}

Outcome Interpreter::CompletedNumber(const Input& in, NumberInput input,
                                     std::vector<Completion> found) {
  const ReferenceIndex& index = Index();
  // A copy, because input goes on into completed_from with its unreadable digits as they were.
  NumberInput completed = input;
  completed.digits = found.front().digits;
  completed.unknown_count = 0;
  PaintedView completed_view = completed.painted.Empty()
                                   ? PaintedView{}
                                   : ReadPainted(completed.painted, completed.digits, index);
  PaintedView view = ReadPaintedBesideUnknown(input.painted, input.digits);
  if (keepers_ != nullptr) {
    // Each view has its own list of checks, so a keeper's disagreement has to be added to both.
    CheckPaintedKeeper(completed_view, *keepers_);
    CheckPaintedKeeper(view, *keepers_);
  }
  const CheckDigitResult check = ComputeCheckDigit(completed.digits);
  return Outcome(
      std::in_place_type<NumberOutcome>, in, std::move(completed), check, std::move(completed_view),
      std::nullopt, decoder_, &index,
      CompletionOutcome{std::move(input), std::move(view), std::move(found), &index, {}});
}

// A digit missing or extra is told in every format, with the numbers it may be.
Outcome Interpreter::DigitSlipOutcome(NumberInput input) {
  const ReferenceIndex& index = Index();
  std::vector<Completion> found =
      CompleteDigitSlip(input.given_digits, input.fault == InputFault::kMissingDigit,
                        input.slip_first, input.slip_end, input.painted, index);
  std::string message = DigitSlipMessage(input, found);
  // Digits 1-2 say the kind unless the slip may be among them.
  WagonDigits pattern = input.digits;
  // slip_first counts from 0: 0 or 1 blanks digit 1 in the pattern, while 2 leaves both digits
  // standing. The pattern is a copy, so input.digits stays as read.
  if (input.slip_first < 2) pattern[0] = kUnknownDigit;
  PaintedView view = ReadPaintedBesideUnknown(input.painted, pattern);
  if (keepers_ != nullptr) CheckPaintedKeeper(view, *keepers_);
  return CompletionOutcome{std::move(input), std::move(view), std::move(found), &index,
                           std::move(message)};
}

MarkingOutcome Interpreter::InterpretMarking(std::string_view given) {
  EndIfTerminating();
  LettersAlone alone = ReadLettersAlone(given);
  // There are two ways to fail: the reading has a fault of its own, or it has none but gave no
  // letters, and then a kNotLetters reading is made from the whole text.
  if (alone.reading.fault != WordFault::kNone || !alone.letters) {
    NumberInput input;
    input.fault = InputFault::kWord;
    input.word = alone.reading.fault != WordFault::kNone
                     ? std::move(alone.reading)
                     : WordReading{WordFault::kNotLetters, std::string(given), {}};
    std::string message = FaultMessage(input);
    return FaultOutcome{std::move(input), std::move(message)};
  }
  LettersOutcome outcome;
  outcome.letters = std::move(*alone.letters);
  outcome.coach = outcome.letters.form == LetterMarking::Form::kCoach;
  outcome.explanation = ExplainByForm(outcome.letters);
  // Coach letters skip the search, so they do not cause the reference index to be made.
  if (!outcome.coach) outcome.codes = FindCodes(outcome.letters.international, Index());
  return outcome;
}

// The view refers into the outcome, which must outlive it. The index can be dereferenced because
// each CompletionOutcome made above sets it.
CompletedLine CompletedLineOf(const Input& in, const CompletionOutcome& outcome) {
  return {in.place,       in.given, outcome.input,  outcome.painted, outcome.completions,
          *outcome.index, in.sheet, outcome.message};
}

FaultyInput FaultyInputOf(const Input& in, const FaultOutcome& outcome) {
  return {in.place, in.given, outcome.input, in.sheet, outcome.message};
}

MarkingAnswer MarkingAnswerOf(const Input& in, const LettersOutcome& outcome) {
  return {in.place, in.given, outcome.letters, outcome.explanation, outcome.coach, outcome.codes};
}

}  // namespace trevo
