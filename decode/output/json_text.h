#pragma once
// A JSON string written into text that is being made by hand around nlohmann's: as nlohmann
// writes it (no ASCII escapes of what needs none, UTF-8 as it is, invalid bytes replaced),
// cheaply for the texts that need no escaping, which are nearly all.
#include <string>
#include <string_view>

namespace trevo {

void AppendJsonString(std::string& out, std::string_view text);

}  // namespace trevo
