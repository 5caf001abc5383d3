#pragma once
// The screens, loaded from their module when they are asked for (app/screens_entry.h).
#include <string>

namespace trevo {

// Loads the module at `module_path` and runs the screens in it; a module that cannot be loaded
// is told on standard error and ends the program with status 1.
int RunScreensFromModule(const std::string& module_path, const std::string& data_directory);

// What the terminal named by TERM says of colours, asked through the module; false where the
// module cannot be loaded.
bool TerminalHasColoursFromModule(const std::string& module_path);

}  // namespace trevo
