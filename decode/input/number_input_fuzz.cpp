// libFuzzer target: any bytes as one line of a list, read as a number with what is painted
// beside it. The reader must keep its bounds, and every marking it takes must be explained and
// checked without fault against any digits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "decode/input/number_input.h"
#include "marking/completions.h"
#include "marking/letter_explanation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > trevo::kLongestNumberLine) return 0;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const trevo::NumberInput input = trevo::ReadNumberInput(line);
  if (input.fault != trevo::InputFault::kNone) {
    if (trevo::FaultMessage(input).empty()) std::abort();
    return 0;
  }
  if (input.digit_count != 11 && input.digit_count != 12) std::abort();
  if (input.unknown_count > trevo::kMostUnknownDigits) std::abort();
  for (const char c : input.digits)
    if ((c < '0' || c > '9') && c != trevo::kUnknownDigit) std::abort();
  if (const auto& letters = input.painted.letters) {
    if (letters->international.empty() || letters->international.size() > trevo::kLongestMarking ||
        letters->national.size() > trevo::kLongestNationalSuffix)
      std::abort();
    for (const bool coach : {false, true}) {
      const trevo::LetterExplanation explanation = trevo::ExplainLetters(*letters, coach);
      if (explanation.letters.empty()) std::abort();
    }
  }
  return 0;
}
