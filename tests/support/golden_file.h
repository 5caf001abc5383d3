#pragma once
// Output pinned to a file in tests/golden: what the program gave when the file was taken, which
// a change of how it is built must give again byte for byte. TREVO_UPDATE_GOLDEN=1 in the
// environment writes the files anew instead of comparing; a missing file always fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "console/text_page.h"

namespace trevo::testing {

// How a golden file holds the output. Laid out, a file's diff says what changed: JSON Lines with
// one key a line, terminal colours as named markers ("⟦bold green⟧"). A layout is undone before
// the comparison, and refused for output it would not give back exactly, so every layout
// compares the very bytes the program wrote.
enum class GoldenLayout { kBytes, kJsonKeyPerLine, kColourMarkers };

// `bytes` as the golden file holds them, and the file's text back as bytes.
std::string LaidOut(std::string_view bytes, GoldenLayout layout);
std::string Unlaid(std::string_view text, GoldenLayout layout);

::testing::AssertionResult MatchesGolden(std::string_view actual,
                                         const std::filesystem::path& golden,
                                         GoldenLayout layout = GoldenLayout::kBytes);

// Every cell of the page, blanks included: its rows as glyphs, each followed by its attributes
// as runs ("1F*22 17*58"), then the cursor and the current attribute.
std::string PageGoldenText(const TextPage& page);

}  // namespace trevo::testing
