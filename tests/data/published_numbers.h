#pragma once
// Every published number of the data tests, with the screen it is typed into there: what a
// second way of decoding must answer exactly as the screens do.
#include <string>
#include <string_view>
#include <vector>

#include "checkdigit/check_digit.h"
#include "shell/context.h"

namespace trevo::testing {

struct PublishedNumber {
  std::string_view number;
  void (*screen)(Context&);
};

std::vector<PublishedNumber> PublishedNumbers();

// Each number once, in the order of PublishedNumbers.
std::vector<std::string> DistinctPublishedNumbers();

// The number with its check digit one higher, 9 becoming 0: wrong, and one slip away.
std::string WithWrongCheckDigit(std::string_view number);

// The twelve characters of a number as the decoding takes them, and back.
WagonDigits DigitsOf(std::string_view number);
std::string NumberOf(const WagonDigits& digits);

}  // namespace trevo::testing
