#pragma once
// The option parser's complaints in the program's language, each naming the option and what it
// takes, with where to read more: the parser's own texts are English and name its inner types.
#include <CLI/CLI.hpp>
#include <map>
#include <string>

namespace trevo {

// What each option that takes a value needs, by its long name: "nazwy pliku (-o PLIK)".
using ValueNeeds = std::map<std::string, std::string, std::less<>>;

// What is wrong with the command line, for `error` thrown while `app` parsed it; `command` is
// the sub-command being given (or `app`), `needs` says what its options take.
std::string UsageErrorText(const CLI::ParseError& error, CLI::App& app, const CLI::App& command,
                           const ValueNeeds& needs);

// A value the option does not take, with the ones it does: "a, b albo c".
std::string UnknownValueText(const std::string& option, const std::string& value,
                             const std::string& allowed);

// Where to read more: the help of the command the user was giving ("" for the program's own).
std::string UsageHint(const std::string& command);

}  // namespace trevo
