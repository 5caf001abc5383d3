#pragma once
// The screens' run-time error in the words the decode command uses for the same failure, for
// standard error once the terminal is given back: the file by its full name, the system's
// reason, and the report's number and place.
#include <string>
#include <string_view>

#include "console/runtime_error.h"

namespace trevo {

// `data_prefix` is the folder that holds bazy/ and pomoc/, with its "/". "" for a failure that
// is told by its report line alone (the terminal's own output).
std::string ScreensFailureMessage(const RuntimeErrorReport& report, std::string_view data_prefix);

}  // namespace trevo
