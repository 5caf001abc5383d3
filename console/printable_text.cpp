#include "console/printable_text.h"

#include <cstdint>
#include <cstring>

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

// How many bytes `text` starts with that are printable ASCII (0x20 to 0x7E), eight tested at
// once: each byte below 0x80 adds without a carry into the next.
std::size_t PrintableAsciiRun(std::string_view text) {
  constexpr std::uint64_t kHigh = 0x8080808080808080;
  constexpr std::uint64_t kEach = 0x0101010101010101;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    const bool ascii = (word & kHigh) == 0;
    const bool from_blank = ((word + 0x60 * kEach) & kHigh) == kHigh;  // each at least 0x20
    const bool below_delete = ((word + kEach) & kHigh) == 0;           // none 0x7F
    if (!(ascii && from_blank && below_delete)) break;
  }
  while (at < text.size() && text[at] >= 0x20 && text[at] < 0x7F) ++at;
  return at;
}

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
  AppendPrintableMessage(shown, message);
  return shown;
}

void AppendPrintableMessage(std::string& shown, std::string_view message) {
  while (!message.empty()) {
    // What may stay as it is goes in one run: a message is that but for the rare byte.
    std::size_t fine = 0;
    Utf8Sequence sequence;
    while (fine < message.size()) {
      fine += PrintableAsciiRun(message.substr(fine));
      if (fine == message.size()) break;
      sequence = ReadUtf8(message.substr(fine));
      if (sequence.status != Utf8Sequence::Status::kValid || IsControl(sequence.code_point)) break;
      fine += sequence.length;
    }
    shown.append(message.data(), fine);
    message.remove_prefix(fine);
    if (message.empty()) return;
    // A control character is escaped whole, bytes that are no UTF-8 one by one.
    const std::size_t length =
        sequence.status == Utf8Sequence::Status::kValid ? sequence.length : 1;
    for (std::size_t i = 0; i < length; ++i)
      AppendEscaped(shown, static_cast<unsigned char>(message[i]));
    message.remove_prefix(length);
  }
}

}  // namespace trevo
