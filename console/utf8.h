#pragma once
// The one UTF-8 reader of the program: source literals made CP852 at compile time, letters
// typed in a UTF-8 terminal, and the lines given to the decode command all go through it.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trevo {

struct Utf8Sequence {
  enum class Status : std::uint8_t {
    kValid,
    // The bytes end inside the sequence; more may follow.
    kTruncated,
    // No well-formed sequence: a byte that cannot lead, a byte that does not continue, an
    // overlong form, a surrogate or a code point past U+10FFFF.
    kInvalid,
  };
  Status status = Status::kInvalid;
  char32_t code_point = 0;  // with kValid
  // kValid: the bytes of the sequence. kTruncated: the bytes there are. kInvalid: the bytes
  // to pass over, the lead and the continuation bytes before the one that breaks it, or the
  // whole sequence when its value is what is wrong.
  std::size_t length = 0;
};

// The sequence at the start of `s`, which is not empty.
constexpr Utf8Sequence ReadUtf8(std::string_view s) {
  using Status = Utf8Sequence::Status;
  const auto lead = static_cast<unsigned char>(s[0]);
  if (lead < 0x80) return {Status::kValid, lead, 1};
  std::size_t length = 0;
  char32_t code_point = 0;
  char32_t lowest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code_point = lead & 0x1Fu;
    lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code_point = lead & 0x0Fu;
    lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code_point = lead & 0x07u;
    lowest = 0x10000;
  } else {
    return {Status::kInvalid, 0, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= s.size()) return {Status::kTruncated, 0, i};
    const auto next = static_cast<unsigned char>(s[i]);
    if ((next & 0xC0) != 0x80) return {Status::kInvalid, 0, i};
    code_point = (code_point << 6) | (next & 0x3Fu);
  }
  if (code_point < lowest || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF))
    return {Status::kInvalid, 0, length};
  return {Status::kValid, code_point, length};
}

// Whether `text` is UTF-8 throughout; ASCII, most of any text, is passed over a byte at a time.
constexpr bool IsUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    const Utf8Sequence sequence = ReadUtf8(text.substr(at));
    if (sequence.status != Utf8Sequence::Status::kValid) return false;
    at += sequence.length;
  }
  return true;
}

// How many characters `utf8` holds: its bytes that are no continuation bytes, as a page of
// one cell a character shows them.
constexpr std::size_t CodePointCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace trevo
