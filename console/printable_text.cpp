#include "console/printable_text.h"

#include "console/utf8.h"

namespace trevo {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendEscaped(std::string& shown, unsigned char byte) {
  shown += "\\x";
  shown += kHexDigits[byte >> 4];
  shown += kHexDigits[byte & 0xF];
}

bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0);
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash too, so that a shown "\x1B" is never taken for one the text held.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += c;
      continue;
    }
    AppendEscaped(shown, byte);
  }
  return shown;
}

std::string Utf8Escaped(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const Utf8Sequence sequence = ReadUtf8(text);
    const bool valid = sequence.status == Utf8Sequence::Status::kValid;
    if (valid)
      shown += text.substr(0, sequence.length);
    else
      AppendEscaped(shown, static_cast<unsigned char>(text[0]));
    text.remove_prefix(valid ? sequence.length : 1);
  }
  return shown;
}

std::string PrintableMessage(std::string_view message) {
  std::string shown;
  shown.reserve(message.size());
  while (!message.empty()) {
    const Utf8Sequence sequence = ReadUtf8(message);
    if (sequence.status == Utf8Sequence::Status::kValid && !IsControl(sequence.code_point)) {
      shown += message.substr(0, sequence.length);
      message.remove_prefix(sequence.length);
      continue;
    }
    // A control character is escaped whole, bytes that are no UTF-8 one by one.
    const std::size_t length =
        sequence.status == Utf8Sequence::Status::kValid ? sequence.length : 1;
    for (std::size_t i = 0; i < length; ++i)
      AppendEscaped(shown, static_cast<unsigned char>(message[i]));
    message.remove_prefix(length);
  }
  return shown;
}

}  // namespace trevo
