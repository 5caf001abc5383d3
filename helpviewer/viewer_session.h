#pragma once
// The viewer from start to end, on any terminal: a real one in the program, a scripted one in
// the tests.
#include <optional>
#include <string_view>

#include "console/terminal_port.h"

namespace trevo::viewer {

inline constexpr int kExitShown = 0;
inline constexpr int kExitUnreadable = 1;
inline constexpr int kExitNoFileName = 2;

// Shows the named file of the current directory until Esc, q or Enter. A missing name or a
// file that cannot be read is told on the screen until a key, and gives a non-zero exit code.
int RunViewer(TerminalPort& terminal, std::optional<std::string_view> file_name);

// The Polish sentence for why a file could not be read.
std::string_view FailureMessage(int error);

}  // namespace trevo::viewer
