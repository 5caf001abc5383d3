/*
 * Constant tables that pair each name a user may write with its value, and accessors that return a
 * span over them. The tables have static storage, so a span stays valid for the whole run.
 * ValueNamed and ValueList walk the rows in order, so row order is also the order in which a usage
 * error lists the names.
 */
#include "app/option_values.h"

#include <array>

namespace trevo {

namespace {

// The size must match the rows: with fewer, std::array fills the rest with empty names, which
// ValueNamed would match for "" and ValueList would print.
constexpr std::array<NamedValue<OutputFormat>, 8> kOutputFormats = {{
    {"text", OutputFormat::kText},
    {"short", OutputFormat::kShort},
    {"jsonl", OutputFormat::kJson},
    {"json", OutputFormat::kJson},
    {"csv", OutputFormat::kCsv},
    {"tsv", OutputFormat::kTsv},
    {"xlsx", OutputFormat::kXlsx},
    {"summary", OutputFormat::kSummary},
}};

constexpr std::array<NamedValue<InputFormat>, 2> kInputFormats = {{
    {"list", InputFormat::kList},
    {"csv", InputFormat::kSheet},
}};

// A literal tab is what a script passes as $'\t'; the names need no quoting in a shell.
constexpr std::array<NamedValue<char>, 6> kDelimiters = {{
    {"comma", ','},
    {"semicolon", ';'},
    {"tab", '\t'},
    {",", ','},
    {";", ';'},
    {"\t", '\t'},
}};

constexpr std::array<NamedValue<DecodeOptions::Colours>, 3> kColours = {{
    {"auto", DecodeOptions::Colours::kAuto},
    {"always", DecodeOptions::Colours::kAlways},
    {"never", DecodeOptions::Colours::kNever},
}};

constexpr std::array<NamedValue<TextEncoding>, 3> kEncodings = {{
    {"auto", TextEncoding::kDetect},
    {"utf-8", TextEncoding::kUtf8},
    {"cp1250", TextEncoding::kCp1250},
}};

}  // namespace

std::span<const NamedValue<TextEncoding>> EncodingNames() {
  return kEncodings;
}

std::span<const NamedValue<DecodeOptions::Colours>> ColourNames() {
  return kColours;
}

std::span<const NamedValue<OutputFormat>> OutputFormatNames() {
  return kOutputFormats;
}

std::span<const NamedValue<InputFormat>> InputFormatNames() {
  return kInputFormats;
}

// ValueList turns these rows into "comma, semicolon, tab, „,” albo „;”".
std::span<const NamedValue<char>> DelimiterNames() {
  return kDelimiters;
}

}  // namespace trevo
