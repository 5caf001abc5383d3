#include "terminal/key_decoder.h"

#include <optional>

#include "console/cp852.h"
#include "terminal/key_table.h"

namespace trevo {

namespace {

constexpr char kEscape = '\x1b';
using Kind = DecodedInput::Kind;

DecodedInput Key(PcKey key, std::size_t length) {
  return {Kind::kKey, key, length};
}
DecodedInput Ignored(std::size_t length) {
  return {Kind::kIgnored, {}, length};
}
DecodedInput Incomplete() {
  return {Kind::kIncomplete, {}, 0};
}

std::uint8_t Byte(std::string_view s, std::size_t i) {
  return static_cast<std::uint8_t>(s[i]);
}

PcKey OrdinaryKey(std::uint8_t byte) {
  // Enter comes as CR, or as LF from some terminals; Backspace as BS or DEL.
  if (byte == '\n') return keys::kEnter;
  if (byte == 0x7F) return keys::kBackspace;
  return PcKey{byte, 0};
}

// A letter typed in a UTF-8 terminal ("ą") becomes its code page 852 byte.
DecodedInput DecodeUtf8(std::string_view input, bool more_may_follow) {
  const Utf8Sequence sequence = ReadUtf8(input);
  switch (sequence.status) {
    case Utf8Sequence::Status::kTruncated:
      return more_may_follow ? Incomplete() : Ignored(sequence.length);
    case Utf8Sequence::Status::kInvalid: return Ignored(sequence.length);
    case Utf8Sequence::Status::kValid: break;
  }
  const auto byte = UpperCp852ByteOf(sequence.code_point);
  return byte ? Key(PcKey{*byte, 0}, sequence.length) : Ignored(sequence.length);
}

// The table entry that `rest` (the bytes after ESC) starts with, or whether more bytes could
// still make one.
struct TableMatch {
  const EscapeSequence* entry = nullptr;
  bool prefix_of_longer = false;
};

TableMatch MatchTable(std::string_view rest) {
  TableMatch match;
  for (const EscapeSequence& sequence : EscapeSequences()) {
    if (rest.starts_with(sequence.after_escape)) {
      if (match.entry == nullptr || sequence.after_escape.size() > match.entry->after_escape.size())
        match.entry = &sequence;
    } else if (sequence.after_escape.starts_with(rest)) {
      match.prefix_of_longer = true;
    }
  }
  return match;
}

std::optional<PcKey> LookUp(std::string_view after_escape) {
  for (const EscapeSequence& sequence : EscapeSequences())
    if (sequence.after_escape == after_escape) return sequence.key;
  return std::nullopt;
}

// Control sequences the table does not list: xterm's modified keys ("[1;5A" Ctrl+Up,
// "[15;2~" Shift+F5, "[1;2P" Shift+F1) mean the key without its modifier; anything else is
// dropped whole. F1 to F4 have no "[" form of their own: modified, they borrow the SS3 one.
DecodedInput DecodeOtherCsi(std::string_view rest, bool more_may_follow) {
  std::size_t end = 1;
  while (end < rest.size() && (Byte(rest, end) < 0x40 || Byte(rest, end) > 0x7E)) ++end;
  if (end == rest.size()) return more_may_follow ? Incomplete() : Ignored(1 + rest.size());
  const std::size_t length = 1 + end + 1;
  const std::string_view parameters = rest.substr(1, end - 1);
  const char final_byte = rest[end];
  const std::size_t semicolon = parameters.find(';');
  if (semicolon == std::string_view::npos) return Ignored(length);
  const std::string_view first = parameters.substr(0, semicolon);
  std::string plain = "[";
  if (first != "1" || final_byte == '~') plain += first;
  plain += final_byte;
  auto key = LookUp(plain);
  if (!key && first == "1") key = LookUp(std::string("O") + final_byte);
  return key ? Key(*key, length) : Ignored(length);
}

// Older xterms and some others put the modifier into the SS3 form ("O2P" Shift+F1): the key
// without it. The whole sequence goes, so that no stray letter is taken as typed.
DecodedInput DecodeModifiedSs3(std::string_view rest, bool more_may_follow) {
  std::size_t end = 1;
  while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
  if (end == 1) return Ignored(3);
  if (end == rest.size()) return more_may_follow ? Incomplete() : Ignored(1 + rest.size());
  const auto key = LookUp(std::string("O") + rest[end]);
  return key ? Key(*key, 1 + end + 1) : Ignored(1 + end + 1);
}

DecodedInput DecodeEscape(std::string_view input, bool more_may_follow) {
  const std::string_view rest = input.substr(1);
  if (rest.empty()) return more_may_follow ? Incomplete() : Key(keys::kEsc, 1);
  const TableMatch match = MatchTable(rest);
  if (match.prefix_of_longer && more_may_follow) return Incomplete();
  if (match.entry != nullptr) return Key(match.entry->key, 1 + match.entry->after_escape.size());
  const std::uint8_t next = Byte(rest, 0);
  if (next == '[' && rest.size() > 1) return DecodeOtherCsi(rest, more_may_follow);
  if (next == 'O' && rest.size() > 1) return DecodeModifiedSs3(rest, more_may_follow);
  if (const auto alt = AltScanCode(next)) return Key(keys::Extended(*alt), 2);
  // ESC before a key that has no Alt code: the Esc key, then that key on its own.
  return Key(keys::kEsc, 1);
}

}  // namespace

DecodedInput DecodeKey(std::string_view input, bool more_may_follow) {
  if (input.empty()) return Incomplete();
  const std::uint8_t first = Byte(input, 0);
  if (first == kEscape) return DecodeEscape(input, more_may_follow);
  if (first >= 0x80) return DecodeUtf8(input, more_may_follow);
  return Key(OrdinaryKey(first), 1);
}

}  // namespace trevo
