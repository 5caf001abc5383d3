#pragma once
#include <string_view>

#include "shell/context.h"

namespace trevo {

// Shows a help text with the viewer "text.exe" of the help directory "pomoc"; the page comes
// back exactly as it was, and the foreground is LightGray after.
void RunHelpViewer(Context& context, std::string_view help_file_name);

}  // namespace trevo
