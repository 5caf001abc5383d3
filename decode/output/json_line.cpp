#include "decode/output/json_line.h"

#include <array>
#include <utility>

#include "decode/output/json_text.h"

namespace trevo {

namespace {

using json = nlohmann::ordered_json;

// U+0085, U+2028 and U+2029 are line ends to some readers of JSON Lines (and to JavaScript
// before ES2019): an input that holds one is written with it escaped, so that its object
// stays one line for every reader. Outside strings JSON has no bytes above ASCII; a number's
// own line holds no input that could carry one.
void EscapeLineEnds(std::string& out, std::size_t from) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kEscapes = {{
      {"\xC2\x85", "\\u0085"},
      {"\xE2\x80\xA8", "\\u2028"},
      {"\xE2\x80\xA9", "\\u2029"},
  }};
  for (const auto& [raw, escaped] : kEscapes)
    for (std::size_t at = from; (at = out.find(raw, at)) != std::string::npos; at += escaped.size())
      out.replace(at, raw.size(), escaped);
}

// An input cut at the longest a number line can be, back to the start of a character.
std::string_view CutInput(std::string_view given) {
  std::size_t size = kLongestNumberLine;
  while (size > 0 && (static_cast<unsigned char>(given[size]) & 0xC0) == 0x80) --size;
  return given.substr(0, size);
}

}  // namespace

json PlaceJson(std::string_view type, const InputPlace& place, std::string_view given) {
  json object = json::object();
  // An ordered object is a vector of pairs with constant keys, which it copies whenever it
  // grows.
  object.get_ref<json::object_t&>().reserve(14);
  object["type"] = std::string(type);
  object["version"] = kJsonLinesVersion;
  if (!place.file.empty()) object["file"] = std::string(place.file);
  object[place.from == InputPlace::From::kLine ? "line" : "argument"] = place.number;
  object["input"] = std::string(given);
  return object;
}

void AppendJsonLine(std::string& out, const json& object) {
  const std::size_t from = out.size();
  out += object.dump(-1, ' ', false, json::error_handler_t::replace);
  out += '\n';
  EscapeLineEnds(out, from);
}

// A list of lines that are no number is an error object a line: written as text, the strings
// escaped as nlohmann escapes them, with the keys PlaceJson gives.
void AppendFaultJson(std::string& out, const FaultyInput& fault) {
  // A line over the limit is known only as far as it: what is echoed says it was cut.
  const bool cut = fault.given.size() > kLongestNumberLine;
  const std::size_t from = out.size();
  out += "{\"type\":\"error\",\"version\":";
  out += std::to_string(kJsonLinesVersion);
  out += ',';
  if (!fault.place.file.empty()) {
    out += "\"file\":";
    AppendJsonString(out, fault.place.file);
    out += ',';
  }
  out += fault.place.from == InputPlace::From::kLine ? "\"line\":" : "\"argument\":";
  out += std::to_string(fault.place.number);
  out += ",\"input\":";
  AppendJsonString(out, cut ? CutInput(fault.given) : fault.given);
  if (cut) out += ",\"input_cut\":true";
  out += ",\"error\":{\"fault\":";
  AppendJsonString(out, FaultName(fault.input));
  out += ",\"message\":";
  AppendJsonString(out, FaultMessage(fault.input));
  out += "}}\n";
  EscapeLineEnds(out, from);
}

}  // namespace trevo
