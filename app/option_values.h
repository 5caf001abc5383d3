#pragma once
// The values an option of the command line may take, by the name the user writes: one table
// for the parser, its complaints and the shells' completions.
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decode/decode_command.h"

namespace trevo {

template <typename Value>
struct NamedValue {
  std::string_view name;
  Value value;
};

// --format: "jsonl" is the name of the format, "json" kept for the scripts that use it.
std::span<const NamedValue<OutputFormat>> OutputFormatNames();
// --input
std::span<const NamedValue<InputFormat>> InputFormatNames();
// -d, --delimiter and --output-delimiter: the character itself or its name.
std::span<const NamedValue<char>> DelimiterNames();
// --encoding
std::span<const NamedValue<TextEncoding>> EncodingNames();
// --color
std::span<const NamedValue<DecodeOptions::Colours>> ColourNames();

// The value of `name` in `names`, if it is one of them.
template <typename Value>
std::optional<Value> ValueNamed(std::span<const NamedValue<Value>> names, std::string_view name) {
  for (const NamedValue<Value>& named : names)
    if (named.name == name) return named.value;
  return std::nullopt;
}

// "a, b albo „;”", as a usage error lists what an option takes; a literal tab is left to its
// name.
template <typename Value>
std::string ValueList(std::span<const NamedValue<Value>> names) {
  std::vector<std::string_view> shown;
  for (const NamedValue<Value>& named : names)
    if (named.name != "\t") shown.push_back(named.name);
  std::string list;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) list += i + 1 == shown.size() ? " albo " : ", ";
    // A sign on its own would be lost among the commas.
    const bool sign =
        shown[i].size() == 1 && std::isalnum(static_cast<unsigned char>(shown[i][0])) == 0;
    list += sign ? "„" + std::string(shown[i]) + "”" : std::string(shown[i]);
  }
  return list;
}

}  // namespace trevo
