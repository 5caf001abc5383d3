#pragma once
// One line of a list, or one argument, read as a wagon number: twelve digits, or eleven with
// the check digit still to be worked out, with spaces, dashes or dots between them.
#include <cstddef>
#include <string>
#include <string_view>

#include "checkdigit/check_digit.h"

namespace trevo {

// Longer lines are not numbers, however they go on; a reader keeps no more than this.
inline constexpr std::size_t kLongestNumberLine = 256;

enum class InputFault {
  kNone,
  kEmpty,       // nothing at all where a number was asked for
  kCharacter,   // something that is neither a digit nor a separator
  kSeparator,   // a dash or dot before the first digit or after the last
  kDigitCount,  // neither eleven nor twelve digits
  kTooLong,
  kNotText,  // a NUL, a control byte or bytes that are not UTF-8
  // Rows of a sheet: no cell of the row, nor of any row before it, holds a number; the row is
  // beyond the bounds of a sheet's row.
  kNoNumberInRow,
  kRowTooLong,
};

struct NumberInput {
  InputFault fault = InputFault::kNone;
  // With no fault: the twelve digits, the twelfth worked out when it was not given.
  WagonDigits digits{};
  bool check_digit_given = false;
  // For the message: the digits counted, or the character that does not belong, as shown.
  int digit_count = 0;
  std::string character;
};

// `line` without its line end; `over_long` when the reader cut it at kLongestNumberLine.
NumberInput ReadNumberInput(std::string_view line, bool over_long = false);

// The Polish message for a fault, and the short English name the JSON gives it.
std::string FaultMessage(const NumberInput& input);
std::string_view FaultName(InputFault fault);

}  // namespace trevo
