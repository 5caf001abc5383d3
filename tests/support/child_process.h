#pragma once
// Running code that may end the process (a run-time error does) in a child, and reading back
// how it ended and what it wrote to standard output.
#include <functional>
#include <string>

namespace trevo::testing {

struct ChildOutcome {
  int exit_code = -1;  // 128 + the signal when a signal ended it
  std::string output;  // everything written to standard output
};

// The exit code of a child whose body returned instead of ending the process.
inline constexpr int kBodyReturned = 222;

ChildOutcome RunInChild(const std::function<void()>& body);

}  // namespace trevo::testing
