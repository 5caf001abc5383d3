#pragma once
// How a program of ours ends when something fails outside its screens (the terminal cannot be
// set up, no descriptor is left, memory runs out): one line on standard error, once the
// terminal has been given back, and an exit code instead of an abort.
#include <string>
#include <string_view>

namespace trevo {

// The terminal type as a message shows it: in quotes, a byte that is no printable ASCII
// character as \xNN (an escape sequence in TERM must not reach the terminal), and a long one
// cut after 64 bytes with a marker of the cut.
std::string QuotedTerminalType(std::string_view name);

// Call inside a catch block: tells what was caught, under `program`'s name, and returns the
// exit code: 4 (too many open files) when descriptors ran out, 1 for anything else.
int ReportStartupFailure(const char* program);

}  // namespace trevo
