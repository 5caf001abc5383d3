#pragma once
// The parts every JSON line of decode and marking shares: where the input came from, the line
// itself as JSON Lines readers need it, and the line of an input that is no number.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "decode/outcome/number_report.h"

namespace trevo {

// Every line says what it is ("type": "number", "pattern", "error", "summary", "marking") and
// the version of the format, which stays 1 as long as keys are only added: doc/schema/ holds
// the JSON Schema of the lines of decode and of marking.
inline constexpr int kJsonLinesVersion = 1;

// {"type":…,"version":1,"file":…,"line":N or "argument":N,"input":…}, to be added to.
nlohmann::ordered_json PlaceJson(std::string_view type, const InputPlace& place,
                                 std::string_view given);

// One line of JSON Lines: invalid UTF-8 in an input is replaced, never passed on, and what
// would end the line for some readers is escaped.
void AppendJsonLine(std::string& out, const nlohmann::ordered_json& object);

// The line of an input that is no number: where it came from and what is wrong with it.
void AppendFaultJson(std::string& out, const FaultyInput& fault);

}  // namespace trevo
