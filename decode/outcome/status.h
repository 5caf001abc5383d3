#pragma once
// The whole exit-status policy of decode and marking: what each outcome, each failure of an
// input and each failure of the run says of it, and the status that says so. A run ends with
// the worst status of all it met (decode/process/exit_status.h: the higher, the worse).
#include <array>

#include "decode/input/source.h"
#include "decode/outcome/outcome.h"
#include "decode/process/exit_status.h"

namespace trevo {

enum class Verdict {
  kSettled,           // a right number (completed or not), freight letters with an exact code
  kWrongCheckDigit,   // the check digit given is not the number's
  kPaintedDisagrees,  // what was painted beside the number disagrees with its digits
  kNotOneCompletion,  // unreadable digits that none or several numbers fit
  kDigitSlip,         // a digit missing or extra, whatever numbers it may be
  kNoNumber,          // a line, an argument or a row that is no number, letters no marking
  kNoExactCode,       // letters that no code has exactly (a coach's have no code)
  kMisused,           // the command line asks the impossible (of a sheet, of the output)
  kDataUnreadable,    // the reference data could not be read
  kInputUnreadable,   // an input could not be opened or read
  kOutputUnwritable,  // the output could not be written
};

struct VerdictStatus {
  Verdict verdict;
  int status;
};

inline constexpr std::array<VerdictStatus, 11> kStatusOfVerdict = {{
    {Verdict::kSettled, kAllNumbersRight},
    {Verdict::kWrongCheckDigit, kSomeNumbersWrong},
    {Verdict::kPaintedDisagrees, kSomeNumbersWrong},
    {Verdict::kNotOneCompletion, kSomeNumbersWrong},
    {Verdict::kDigitSlip, kSomeNumbersWrong},
    {Verdict::kNoNumber, kSomeNumbersWrong},
    {Verdict::kNoExactCode, kSomeNumbersWrong},
    {Verdict::kMisused, kUsageError},
    {Verdict::kDataUnreadable, kReferenceDataFailure},
    {Verdict::kInputUnreadable, kInputFailure},
    {Verdict::kOutputUnwritable, kOutputFailure},
}};

Verdict VerdictOf(const NumberVerdict& number);
Verdict VerdictOf(const Outcome& outcome);
Verdict VerdictOf(const MarkingOutcome& outcome);
Verdict VerdictOf(const SourceFailure& failure);

int StatusOf(Verdict verdict);
template <typename Judged>
int StatusOf(const Judged& judged) {
  return StatusOf(VerdictOf(judged));
}

// The status of a run that has met both.
int WorseStatus(int status, int other);

}  // namespace trevo
