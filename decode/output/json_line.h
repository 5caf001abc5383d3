#pragma once
// The parts every JSON line of decode and marking shares: where the input came from, the line
// itself as JSON Lines readers need it, and the line of an input that is no number.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "decode/outcome/number_report.h"

namespace trevo {

// {"file":…,"line":N or "argument":N,"input":…}, to be added to.
nlohmann::ordered_json PlaceJson(const InputPlace& place, std::string_view given);

// One line of JSON Lines: invalid UTF-8 in an input is replaced, never passed on, and what
// would end the line for some readers is escaped.
void AppendJsonLine(std::string& out, const nlohmann::ordered_json& object);

// The line of an input that is no number: where it came from and what is wrong with it.
void AppendFaultJson(std::string& out, const FaultyInput& fault);

}  // namespace trevo
