#pragma once
// Help texts laid out for a terminal of 80 columns.
#include <cstddef>
#include <string>
#include <string_view>

namespace trevo {

inline constexpr std::size_t kHelpWidth = 80;

// `text` with its words wrapped at `width` columns (a UTF-8 character is one column); a line
// end in `text` stays one, so paragraphs stay apart.
std::string WrappedText(std::string_view text, std::size_t width);

}  // namespace trevo
