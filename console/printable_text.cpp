#include "console/printable_text.h"

namespace trevo {

std::string PrintableText(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash too, so that a shown "\x1B" is never taken for one the text held.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += c;
      continue;
    }
    shown += "\\x";
    shown += kHexDigits[byte >> 4];
    shown += kHexDigits[byte & 0xF];
  }
  return shown;
}

}  // namespace trevo
