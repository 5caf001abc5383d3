#pragma once
// Code page 852 bytes as UTF-8, for test output and diagnostics; the screen never needs it.
#include <string>
#include <string_view>

namespace trevo {

void AppendUtf8(std::string& out, char32_t code_point);
std::string Cp852ToUtf8(std::string_view cp852);
// The same, appended to `out`; runs of printable ASCII, most of any text, go in one piece.
void AppendCp852AsUtf8(std::string& out, std::string_view cp852);

}  // namespace trevo
