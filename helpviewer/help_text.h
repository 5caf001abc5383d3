#pragma once
// A help text as the viewer shows it: code page 852 bytes cut into screen lines of at most 80
// characters.
#include <string>
#include <string_view>
#include <vector>

#include "console/page_geometry.h"

namespace trevo::viewer {

inline constexpr std::size_t kScreenWidth = kColumns;

using ScreenLines = std::vector<std::string>;

// Any of CR LF, CR or LF ends a line; a byte 26 ends the text, as DOS editors leave it. Tabs
// stop every 8 columns, and a line too long for the screen goes on in the next screen line.
ScreenLines SplitIntoScreenLines(std::string_view bytes);

struct LoadedText {
  ScreenLines lines;
  int error = 0;  // errno of the failed open or read, 0 when the text was read
};

// Reads at most kMaxHelpBytes of the file; a longer file ends with a line telling so.
inline constexpr std::size_t kMaxHelpBytes = 1 << 20;
LoadedText LoadHelpText(const std::string& path);

}  // namespace trevo::viewer
