#pragma once
// The standard Luhn scheme over a digit string, counted from the right: a statement of the
// check-digit rule independent of the program's own, for the tests to check it against.
#include <cstddef>
#include <string>

namespace trevo::testing {

inline bool LuhnValid(const std::string& number) {
  int sum = 0;
  for (std::size_t i = 0; i < number.size(); ++i) {
    int d = number[number.size() - 1 - i] - '0';
    if (i % 2 == 1) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  return sum % 10 == 0;
}

inline char LuhnCheckDigit(const std::string& first_eleven) {
  for (char d = '0'; d <= '9'; ++d)
    if (LuhnValid(first_eleven + d)) return d;
  return '?';
}

}  // namespace trevo::testing
