#pragma once
// The option parser's complaints in the program's language, each with where to read more: the
// parser's own texts are English and name its inner types.
#include <CLI/CLI.hpp>
#include <string>

namespace trevo {

// What is wrong with the command line, for `error` thrown while `app` parsed it.
std::string UsageErrorText(const CLI::ParseError& error, CLI::App& app);

// Where to read more: the help of the command the user was giving.
std::string UsageHint(bool decode);

}  // namespace trevo
