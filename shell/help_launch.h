#pragma once
#include <string_view>

#include "shell/context.h"

namespace trevo {

inline constexpr const char* kHelpDirectory = "pomoc";

// Shows a help text with the viewer "text.exe" of the help directory "pomoc"; the page comes
// back exactly as it was, and the foreground is LightGray after.
void RunHelpViewer(Context& context, std::string_view help_file_name);

}  // namespace trevo
