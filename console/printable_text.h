#pragma once
// Text from outside (an environment variable, a file name) made safe to echo in a message: a
// byte that is no printable ASCII character is shown as \xNN, so that nothing we write can turn
// into a terminal's control sequence.
#include <cstddef>
#include <string>
#include <string_view>

namespace trevo {

std::string PrintableText(std::string_view text);

// How many bytes `text` starts with that are printable ASCII (0x20 to 0x7E): the stretch a
// scan for what must be escaped passes over.
std::size_t PrintableAsciiRun(std::string_view text);

// A message that carries text from outside (a file name, a folder, an argument) made safe to
// write to a terminal: each control character (C0, DEL, C1) and each byte that is no UTF-8 is
// shown as \xNN; the rest, the message's own Polish letters among it, stays as it is.
std::string PrintableMessage(std::string_view message);
void AppendPrintableMessage(std::string& out, std::string_view message);

// Text from outside made UTF-8 for an output that must be (CSV, JSON, a workbook): each byte
// that is no UTF-8 is shown as \xNN, as PrintableMessage shows it; everything else, control
// characters too, stays for the format to write its own way.
std::string Utf8Escaped(std::string_view text);

}  // namespace trevo
