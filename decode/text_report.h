#pragma once
// The decoding of one number as text: the number grouped as its screen shows it, the lines
// its screen prints for the complete number, the check-digit line, and for a wrong check digit
// what the number most likely was.
#include <string>

#include "decode/number_decoder.h"
#include "decode/number_input.h"
#include "decode/suggestions.h"

namespace trevo {

void AppendTextReport(std::string& out, const NumberInput& input, NumberDecoder& decoder,
                      const Suggestions& suggestions, bool coloured);

}  // namespace trevo
