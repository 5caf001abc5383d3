#pragma once
// Output pinned to a file in tests/golden: what the program gave when the file was taken, which
// a change of how it is built must give again byte for byte. TREVO_UPDATE_GOLDEN=1 in the
// environment writes the files anew instead of comparing; a missing file always fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "console/text_page.h"

namespace trevo::testing {

::testing::AssertionResult MatchesGolden(std::string_view actual,
                                         const std::filesystem::path& golden);

// Every cell of the page, blanks included: its rows as glyphs, each followed by its attributes
// as runs ("1F*22 17*58"), then the cursor and the current attribute.
std::string PageGoldenText(const TextPage& page);

}  // namespace trevo::testing
