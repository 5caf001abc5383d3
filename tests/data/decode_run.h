#pragma once
// The decode command run in the test's own process on bytes given as its standard input, with
// what it wrote to standard output and standard error.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "decode/decode_command.h"

namespace trevo::testing {

struct DecodeRun {
  int status = -1;
  std::string out;
  std::string err;
};

DecodeRun RunDecodeOn(std::string_view input, const DecodeOptions& options = {});

// The same with standard output on a terminal (a pseudo-terminal in raw mode, so that its
// bytes come back unchanged): what a user at a terminal gets, colours included.
DecodeRun RunDecodeOnTerminal(std::string_view input, const DecodeOptions& options = {});

// The lines of `text`, each without its LF.
std::vector<std::string> LinesOf(std::string_view text);

// Every line of JSON Lines output parsed; a line that is not one JSON object fails the test.
std::vector<nlohmann::json> ParsedJsonLines(std::string_view out);

// What a shell command writes to standard output.
std::string CommandOutput(const std::string& command);

// The XML of a workbook's first sheet, whose cells hold their texts inline.
std::string FirstSheetXml(const std::string& workbook);

}  // namespace trevo::testing
