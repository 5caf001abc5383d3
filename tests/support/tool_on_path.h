#pragma once
// Whether a program that a test runs besides ours is installed: a test that needs one that is
// missing (a distributor's build without it) is skipped, saying which, instead of failing.
#include <string_view>

namespace trevo::testing {

// An executable file named `name` in a folder of PATH.
bool ToolOnPath(std::string_view name);

}  // namespace trevo::testing
