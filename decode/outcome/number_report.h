#pragma once
// What the decoding of one input line is, for whatever writes it: the input, the lines of its
// items and the check digit. Each output format is a Writer that writes these values;
// none decodes anything of its own.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checkdigit/check_digit.h"
#include "decode/input/number_input.h"
#include "decode/input/source.h"
#include "decode/outcome/verdict.h"
#include "decoding/layouts.h"
#include "decoding/number_decoder.h"
#include "marking/code_search.h"
#include "marking/completions.h"
#include "marking/marking_for_number.h"
#include "marking/slips.h"

namespace trevo {

// A number as the writers are handed it: the decoded value and what came with its input.
struct ReportedNumber {
  InputPlace place;
  std::string_view given;  // the input as it came
  const NumberInput& input;
  DecodedNumber decoded;
  // What the number most likely was, when its check digit is wrong; null otherwise.
  const RankedSlips* slips;
  const PaintedView& painted;
  // The reference data in memory, for the slips; null when there are none.
  const ReferenceIndex* index;
  SheetCells sheet;
  // What is said of it, in every format alike (set by its outcome).
  NumberVerdict verdict;
};

// Every item of the number, from the decoder's memory where it can.
ReportedNumber DecodeNumber(NumberDecoder& decoder, InputPlace place, std::string_view given,
                            const NumberInput& input, const CheckDigitResult& check,
                            const RankedSlips* slips, const PaintedView& painted,
                            const ReferenceIndex* index);

// A line with digits that cannot be read: the numbers that fit it. Or a line with a digit
// missing or extra (`input.fault` says which): the numbers it may be, likeliest first.
struct CompletedLine {
  InputPlace place;
  std::string_view given;
  const NumberInput& input;
  const PaintedView& painted;
  const std::vector<Completion>& completions;
  const ReferenceIndex& index;
  SheetCells sheet;
  std::string_view message;  // for a digit missing or extra: what standard error says
};

// Whether the line's numbers stand for a digit missing or extra rather than unreadable digits.
inline bool IsDigitSlip(const CompletedLine& line) {
  return line.input.fault != InputFault::kNone;
}

// Letters looked up for the codes that have them (`trevolankusmirado marking`).
struct MarkingAnswer {
  InputPlace place;
  std::string_view given;
  const LetterMarking& letters;
  const LetterExplanation& explanation;
  bool coach;
  const CodeSearch& codes;  // empty for coach letters
};

// An input that is no number.
struct FaultyInput {
  InputPlace place;
  std::string_view given;
  const NumberInput& input;
  SheetCells sheet;
  // What standard error says of it: its fault's message, or for digits that cannot be read in
  // a format with room for one number only, how many numbers fit.
  std::string_view message;
};

}  // namespace trevo
