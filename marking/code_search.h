#pragma once
// From letters to numbers: the digit 5-8 codes whose marking is the letters given, or, with
// none, the codes whose marking holds all of them, fewest extra letters first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "marking/reference_index.h"

namespace trevo {

struct CodeRange {
  std::int32_t low = 0;
  std::int32_t high = 0;
  std::string marking;
  std::string types;
  int extra_letters = 0;  // letters of the marking beyond those searched for
};

struct CodeSearch {
  bool exact = false;
  std::vector<CodeRange> ranges;  // neighbouring codes of one marking joined
};

// A type number as digits 5-8 show it: "0651".
std::string CodeDigits(std::int32_t type_number);

// `international` is a freight marking without a national suffix.
CodeSearch FindCodes(std::string_view international, const ReferenceIndex& index);

}  // namespace trevo
