#pragma once
// What the decode command says when the reference data cannot be read: the folder or file by
// its full name, the reason, and the screens' error number and place for the same failure.
#include <string>
#include <string_view>

#include "console/runtime_error.h"

namespace trevo {

// `data_prefix` is the folder that holds bazy/, with its "/".
std::string ReferenceFailureMessage(const RuntimeErrorReport& report, std::string_view data_prefix);

}  // namespace trevo
