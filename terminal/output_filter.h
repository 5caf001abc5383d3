#pragma once
// Curses switches to the terminal's alternate screen on start and back on end; this program
// stays on the normal screen, so those strings are taken out of what curses writes.
#include <span>
#include <string>
#include <string_view>

namespace trevo {

// `output` without any occurrence of the `unwanted` strings (empty ones are skipped).
std::string WithoutSequences(std::string_view output, std::span<const std::string> unwanted);

}  // namespace trevo
