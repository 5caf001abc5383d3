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
  return std::visit(Overloaded{
                        [](const NumberOutcome& number) {
                          if (number.number.check_digit_wrong) return Verdict::kWrongCheckDigit;
                          if (!number.painted.consistency.Agrees())
                            return Verdict::kPaintedDisagrees;
                          return Verdict::kSettled;
                        },
                        [](const CompletionOutcome& completion) {
                          if (completion.input.fault != InputFault::kNone)
                            return Verdict::kDigitSlip;
                          if (completion.completions.size() != 1) return Verdict::kNotOneCompletion;
                          // The register's verdict on the keeper holds whatever the digits.
                          if (!completion.painted.consistency.Agrees())
                            return Verdict::kPaintedDisagrees;
                          return Verdict::kSettled;
                        },
                        [](const FaultOutcome&) { return Verdict::kNoNumber; },
                    },
                    outcome);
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
