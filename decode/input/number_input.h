#pragma once
// One line of a list, or one argument, read as a wagon number: twelve digits, or eleven with
// the check digit still to be worked out, with spaces, dashes or dots between them, "?" for a
// digit that cannot be read, and around them, in any order, the words painted beside the
// number (interoperability marks, the keeper marking, the letter marking). A list's cell or
// line and an argument all come in here. The spaces and dashes that word processors and web
// pages paste (no-break, figure and narrow no-break spaces, the en dash, the no-break hyphen)
// are blanks and dashes.
#include <cstddef>
#include <string>
#include <string_view>

#include "checkdigit/check_digit.h"
#include "marking/painted_word.h"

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
  kNotText,       // a NUL, a control byte or bytes that are not UTF-8
  kWord,          // a word that is none of those painted beside a number
  kUnknownCount,  // more digits that cannot be read than can be completed
  kExponent,      // a spreadsheet's exponent form ("3,15153E+11"): the digits are lost
  // A digit dropped or doubled, not a check digit left out: eleven or thirteen digits grouped
  // as a painted number is with one group a digit short or over (31 51 5300 12-7,
  // 31 51 5300 123-77), or whose last stands alone after a separator, as a check digit is
  // written (3151530012-7).
  kMissingDigit,
  kExtraDigit,
  // Rows of a sheet: no cell of the row, nor of any row before it, holds a number; the row is
  // beyond the bounds of a sheet's row.
  kNoNumberInRow,
  kRowTooLong,
  kOpenQuote,  // a quote opened in the row and never closed
};

struct NumberInput {
  InputFault fault = InputFault::kNone;
  // With no fault: the twelve digits, the twelfth worked out when it was not given and every
  // other digit is known; '?' for each that cannot be read.
  WagonDigits digits{};
  bool check_digit_given = false;
  int unknown_count = 0;
  // The words painted beside the number, not yet settled for its kind.
  PaintedParts painted;
  // For the message: the digits counted, the character that does not belong, as shown (or the
  // exponent form as given), or the word.
  int digit_count = 0;
  std::string given_digits;  // every digit read, for a missing or extra digit
  // Where the slip is among `given_digits`: the group a digit short or over, or every digit
  // before a check digit set apart. A missing digit goes before one of the digits `slip_first`
  // to `slip_end` (both included: at `slip_end`, just after the group); an extra one is one of
  // the digits `slip_first` to `slip_end - 1`.
  std::size_t slip_first = 0;
  std::size_t slip_end = 0;
  bool slip_in_group = false;  // the grouping showed where, not a check digit set apart
  long long row_lines = 0;     // the lines of the file a row of kOpenQuote took
  std::string character;
  WordReading word;
};

// `line` without its line end; `over_long` when the reader cut it at kLongestNumberLine.
NumberInput ReadNumberInput(std::string_view line, bool over_long = false);

// The Polish message for a fault, and the short English name the JSON gives it.
std::string FaultMessage(const NumberInput& input);
std::string_view FaultName(const NumberInput& input);

}  // namespace trevo
