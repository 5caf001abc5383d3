#pragma once
// The decoding of one number as text: the number grouped as its screen shows it, the lines
// its screen prints for the complete number, the check-digit line, and for a wrong check digit
// what the number most likely was.
#include <memory>
#include <string>

#include "decode/number_decoder.h"
#include "decode/number_input.h"
#include "decode/report.h"
#include "decode/suggestions.h"

namespace trevo {

// `suggestions` follow the check-digit line when `check_digit_wrong`.
void AppendTextReport(std::string& out, const NumberInput& input, NumberDecoder& decoder,
                      bool check_digit_wrong, const Suggestions& suggestions, bool coloured);

// The text as the decode command's output: a blank line between numbers, the summary after
// them when asked for.
std::unique_ptr<Report> MakeTextReport(NumberDecoder& decoder, bool coloured);

}  // namespace trevo
