#pragma once
// A JSON string as nlohmann-json writes it (no ASCII escapes of what needs none, UTF-8 as it
// is, invalid bytes replaced), cheaply for the texts that need no escaping, which are nearly
// all: the strings of JsonLine (decode/output/json_line.h), which writes every JSON line.
#include <string>
#include <string_view>

namespace trevo {

void AppendJsonString(std::string& out, std::string_view text);

}  // namespace trevo
