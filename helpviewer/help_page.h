#pragma once
// What the viewer's screen shows: the file name on the top row, the text on rows 2 to 24 and
// the keys on row 25.
#include <string_view>

#include "console/text_page.h"
#include "helpviewer/help_text.h"
#include "helpviewer/pager.h"

namespace trevo::viewer {

inline constexpr std::uint8_t kBarAttribute = MakeAttribute(kBlack, kLightGray);
inline constexpr std::uint8_t kTextAttribute = MakeAttribute(kWhite, kBlue);

void DrawHelpPage(TextPage& page, std::string_view file_name, const ScreenLines& lines,
                  const Pager& pager);

// Why the text cannot be shown, in place of the text.
void DrawFailurePage(TextPage& page, std::string_view file_name, std::string_view message);

}  // namespace trevo::viewer
