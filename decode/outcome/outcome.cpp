#include "decode/outcome/outcome.h"

#include <algorithm>
#include <utility>

#include "console/termination.h"
#include "decode/outcome/number_as_painted.h"
#include "marking/completions.h"

namespace trevo {

NumberOutcome::NumberOutcome(const Input& in, NumberInput read, PaintedView view,
                             std::optional<RankedSlips> ranked, NumberDecoder& decoder,
                             const ReferenceIndex* reference)
    : input(std::move(read)),
      painted(std::move(view)),
      slips(std::move(ranked)),
      number(DecodeNumber(decoder, in.place, in.given, input, slips ? &*slips : nullptr, painted,
                          reference)) {
  number.sheet = in.sheet;
}

namespace {

constexpr std::size_t kMostDigitSlipNumbers = 10;

// The numbers one inserted digit (before the check digit) or one removed digit would make of
// what was read, filtered as completions are: a right check digit, groups the data knows, what
// is painted agreeing; in the order of the number.
std::vector<WagonDigits> DigitSlipNumbers(const NumberInput& input, const ReferenceIndex& index) {
  const std::string& given = input.given_digits;
  std::vector<WagonDigits> found;
  const bool missing = input.fault == InputFault::kMissingDigit;
  const std::size_t places = missing ? given.size() : given.size() - 1;
  for (std::size_t at = 0; at < places; ++at) {
    std::string made = given;
    if (missing)
      made.insert(at, 1, kUnknownDigit);
    else
      made.erase(at, 1);
    WagonDigits pattern{};
    std::copy(made.begin(), made.end(), pattern.begin());
    for (const Completion& completion : Complete(pattern, true, input.painted, index))
      found.push_back(completion.digits);
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

std::string DigitSlipText(const NumberInput& input, const ReferenceIndex& index) {
  const std::vector<WagonDigits> found = DigitSlipNumbers(input, index);
  if (found.empty()) return "; żaden numer z tą cyfrą poprawioną nie pasuje do danych";
  std::string text = "; może: ";
  for (std::size_t i = 0; i < found.size() && i < kMostDigitSlipNumbers; ++i) {
    if (i > 0) text += ", ";
    text += PaintedNumber(found[i]);
  }
  if (found.size() > kMostDigitSlipNumbers)
    text += " (i " + std::to_string(found.size() - kMostDigitSlipNumbers) + " innych)";
  return text;
}

}  // namespace

Interpreter::Interpreter(bool completions_listed) : completions_listed_(completions_listed) {}
Interpreter::Interpreter(bool completions_listed, CacheBudget& budget)
    : budget_(&budget), decoder_(budget), completions_listed_(completions_listed) {}
Interpreter::~Interpreter() = default;

const ReferenceIndex& Interpreter::Index() {
  if (!index_)
    index_ = std::make_unique<ReferenceIndex>(ReferenceIndex::Reading::kWhenAsked, budget_);
  return *index_;
}

Outcome Interpreter::Interpret(const Input& in) {
  // A termination noted while the last number was decoded: no other is started.
  EndIfTerminating();
  NumberInput input;
  if (in.fault == InputFault::kNone)
    input = ReadNumberInput(in.given, in.over_long);
  else
    input.fault = in.fault;
  input.row_lines = in.row_lines;
  if (input.fault != InputFault::kNone) {
    std::string message = FaultMessage(input);
    if (input.fault == InputFault::kMissingDigit || input.fault == InputFault::kExtraDigit)
      message += DigitSlipText(input, Index());
    return FaultOutcome{std::move(input), std::move(message)};
  }
  if (input.unknown_count > 0) {
    const ReferenceIndex& index = Index();
    std::vector<Completion> found =
        Complete(input.digits, input.check_digit_given, input.painted, index);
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
    return CompletionOutcome{std::move(input), std::move(view), std::move(found), &index};
  }
  const bool wrong = input.check_digit_given && !ComputeCheckDigit(input.digits).valid;
  const bool painted = !input.painted.Empty();
  const ReferenceIndex* index = wrong || painted ? &Index() : nullptr;
  PaintedView view = painted ? ReadPainted(input.painted, input.digits, *index) : PaintedView{};
  if (keepers_ != nullptr) CheckPaintedKeeper(view, *keepers_);
  std::optional<RankedSlips> slips;
  if (wrong) slips = RankSlips(input.digits, input.painted, *index);
  return Outcome(std::in_place_type<NumberOutcome>, in, std::move(input), std::move(view),
                 std::move(slips), decoder_, index);
}

MarkingOutcome Interpreter::InterpretMarking(std::string_view given) {
  EndIfTerminating();
  LettersAlone alone = ReadLettersAlone(given);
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
  if (!outcome.coach) outcome.codes = FindCodes(outcome.letters.international, Index());
  return outcome;
}

CompletedLine CompletedLineOf(const Input& in, const CompletionOutcome& outcome) {
  return {in.place, in.given, outcome.input, outcome.painted, outcome.completions, *outcome.index};
}

FaultyInput FaultyInputOf(const Input& in, const FaultOutcome& outcome) {
  return {in.place, in.given, outcome.input, in.sheet, outcome.message};
}

MarkingAnswer MarkingAnswerOf(const Input& in, const LettersOutcome& outcome) {
  return {in.place, in.given, outcome.letters, outcome.explanation, outcome.coach, outcome.codes};
}

}  // namespace trevo
