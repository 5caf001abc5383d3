#pragma once
// Every published number of the data tests, with the screen it is typed into there: what a
// second way of decoding must answer exactly as the screens do.
#include <string_view>
#include <vector>

#include "shell/context.h"

namespace trevo::testing {

struct PublishedNumber {
  std::string_view number;
  void (*screen)(Context&);
};

std::vector<PublishedNumber> PublishedNumbers();

}  // namespace trevo::testing
