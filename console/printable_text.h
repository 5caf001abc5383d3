#pragma once
// Text from outside (an environment variable, a file name) made safe to echo in a message: a
// byte that is no printable ASCII character is shown as \xNN, so that nothing we write can turn
// into a terminal's control sequence.
#include <string>
#include <string_view>

namespace trevo {

std::string PrintableText(std::string_view text);

}  // namespace trevo
