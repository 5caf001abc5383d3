#pragma once
// Whether a workbook can be written at all, asked before anything is created for it: the
// workbook library loads, or the message that says why not.
#include <optional>
#include <string>

namespace trevo {

std::optional<std::string> XlsxLibraryMissing();

}  // namespace trevo
