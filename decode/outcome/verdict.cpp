/*
 * Condenses the check-digit result, any completion and the painted checks into one NumberVerdict.
 */
#include "decode/outcome/verdict.h"

namespace trevo {

NumberVerdict VerdictOfNumber(bool check_digit_valid, bool worked_out,
                              const WagonDigits* completed_from, const Consistency& consistency) {
  NumberVerdict verdict;
  // Worked out is tested first, so a computed digit never counts as given, even when valid.
  verdict.check_digit = worked_out          ? NumberVerdict::CheckDigit::kWorkedOut
                        : check_digit_valid ? NumberVerdict::CheckDigit::kRight
                                            : NumberVerdict::CheckDigit::kWrong;
  verdict.completed = completed_from != nullptr;
  if (completed_from != nullptr) verdict.pattern = *completed_from;
  // With no checks this stays false while Agrees() is still true.
  verdict.painted_checked = !consistency.checks.empty();
  // Stores addresses of the caller's elements, so those must stay in place while the verdict is
  // used.
  for (const DigitCheck& check : consistency.checks)
    if (!check.agrees) verdict.disagreements.push_back(&check);
  return verdict;
}

}  // namespace trevo
