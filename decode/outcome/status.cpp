#include "decode/outcome/status.h"

#include <algorithm>

namespace trevo {

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

Verdict VerdictOf(const Outcome& outcome) {
  return std::visit(
      Overloaded{
          [](const NumberOutcome& number) { return VerdictOf(number.number.verdict); },
          // One number that fits is a NumberOutcome: these are none or several, or a digit
          // missing or extra, whatever numbers it may be.
          [](const CompletionOutcome& completion) {
            return completion.input.fault != InputFault::kNone ? Verdict::kDigitSlip
                                                               : Verdict::kNotOneCompletion;
          },
          [](const FaultOutcome&) { return Verdict::kNoNumber; },
      },
      outcome);
}

Verdict VerdictOf(const NumberVerdict& number) {
  if (number.Wrong()) return Verdict::kWrongCheckDigit;
  // The register's verdict on the keeper is among the disagreements, whatever the digits.
  if (!number.Agrees()) return Verdict::kPaintedDisagrees;
  return Verdict::kSettled;
}

Verdict VerdictOf(const MarkingOutcome& outcome) {
  return std::visit(Overloaded{
                        // A coach's letters have no code: never exactly one.
                        [](const LettersOutcome& letters) {
                          return letters.codes.exact ? Verdict::kSettled : Verdict::kNoExactCode;
                        },
                        [](const FaultOutcome&) { return Verdict::kNoNumber; },
                    },
                    outcome);
}

Verdict VerdictOf(const SourceFailure& failure) {
  return failure.kind == SourceFailure::Kind::kMisused ? Verdict::kMisused
                                                       : Verdict::kInputUnreadable;
}

int StatusOf(Verdict verdict) {
  for (const VerdictStatus& row : kStatusOfVerdict)
    if (row.verdict == verdict) return row.status;
  return kOutputFailure;
}

int WorseStatus(int status, int other) {
  return std::max(status, other);
}

}  // namespace trevo
