#pragma once
// Directories of a test's own, removed afterwards, and the program installed into one as a
// user installs it.
#include <filesystem>

#include "tests/support/temp_dir.h"

namespace trevo::e2e {

using scratch::TempDir;

// `cmake --install` of the build tree into `prefix`; the program it puts on PATH.
std::filesystem::path InstallInto(const std::filesystem::path& prefix);

}  // namespace trevo::e2e
