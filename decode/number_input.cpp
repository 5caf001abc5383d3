/*
 * Reads one line as a wagon number and names the first fault it meets. The whole line is checked
 * as text first, then split at blanks: pieces that look like words go to the painted parts and the
 * rest is joined again and scanned digit by digit. Only after the scan are the edges, the digit
 * count and the unknown digits judged, and a missing check digit filled in. FaultMessage and
 * FaultName then put the stored fault into words, using the counts and the character kept beside
 * it.
 */
#include "decode/number_input.h"

#include <cstdint>
#include <cstdio>

#include "marking/completions.h"

namespace trevo {

namespace {

// With the check digit; one digit fewer is accepted as well, as a number that lacks it.
constexpr int kFullLength = 12;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsDigitOrUnknown(char c) {
  return IsDigit(c) || c == kUnknownDigit;
}
bool IsSeparator(char c) {
  return IsBlank(c) || c == '-' || c == '.';
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The length of the UTF-8 sequence at the start of `s` and its code point, or 0 when the bytes
// are no well-formed sequence (overlong forms and surrogates included).
std::size_t Utf8Sequence(std::string_view s, char32_t& code_point) {
  // `s` must not be empty: its first byte is read before any test of the size.
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  char32_t cp = 0;
  // The smallest code point that needs this many bytes. C0 80 would decode to 0, which is below
  // 0x80, and is refused as overlong.
  char32_t lowest = 0;
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1Fu;
    lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0Fu;
    lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07u;
    lowest = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed; the test also keeps the loop below
  // inside `s`.
  if (s.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: C5 82 starts as 5, and 5 * 64 + 2 gives 322, which is
    // U+0142.
    cp = (cp << 6) | (next & 0x3Fu);
  }
  if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  code_point = cp;
  return length;
}

// Besides the low controls this covers DEL and U+0080 to U+009F. The latter take two bytes in
// UTF-8, so the test has to be made on the code point and not on single bytes.
bool IsControl(char32_t cp) {
  return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp < 0xA0);
}

// Text, as far as a number line goes: UTF-8 with no control character but the tab.
bool IsText(std::string_view line) {
  while (!line.empty()) {
    char32_t cp = 0;
    const std::size_t length = Utf8Sequence(line, cp);
    if (length == 0 || IsControl(cp)) return false;
    line.remove_prefix(length);
  }
  return true;
}

// A printable ASCII character as itself, anything else by its code point: a message must not
// carry a character that a terminal would take for something else or not show at all.
std::string Shown(std::string_view at) {
  // Stays 0 if the bytes are malformed; ReadNumberInput gets here only with a line that IsText has
  // passed.
  char32_t cp = 0;
  Utf8Sequence(at, cp);
  if (cp > 0x20 && cp < 0x7F) return std::string(1, static_cast<char>(cp));
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

// "1 cyfra", "2 cyfry", "5 cyfr", "22 cyfry" ...
std::string Digits(int n) {
  // The last two digits decide the exception: 12 and 112 take "cyfr" although they end in 2, while
  // 22 takes "cyfry". Only 1 itself is singular, so 21 takes "cyfr".
  const int tens = n % 100;
  const int ones = n % 10;
  const char* word = "cyfr";
  if (n == 1)
    word = "cyfra";
  else if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
    word = "cyfry";
  return std::to_string(n) + " " + word;
}

NumberInput Faulty(InputFault fault) {
  NumberInput input;
  input.fault = fault;
  return input;
}

// The pieces between blanks that are words go to the painted parts; the others, joined by a
// blank, are the number.
std::string NumberPieces(std::string_view line, NumberInput& input) {
  std::string number;
  while (!line.empty()) {
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    const std::string_view piece = line.substr(0, end);
    line.remove_prefix(end);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    if (piece.empty()) continue;
    if (LooksLikeWord(piece)) {
      // Words are taken wherever they stand, before, between or after the digits, and add up in
      // `input.painted`.
      input.word = AddPaintedWord(input.painted, piece);
      if (input.word.fault != WordFault::kNone) {
        input.fault = InputFault::kWord;
        // The first bad word ends the reading. The empty string is no result: the caller must look
        // at the fault before it uses the number.
        return {};
      }
      continue;
    }
    // The blank keeps the pieces apart as the line had them; the scan passes over it as a
    // separator.
    if (!number.empty()) number += ' ';
    number += piece;
  }
  return number;
}

}  // namespace

NumberInput ReadNumberInput(std::string_view line, bool over_long) {
  // Asked first, because a line cut at the limit may end inside a UTF-8 sequence and would be
  // reported as no text at all.
  if (over_long) return Faulty(InputFault::kTooLong);
  if (!IsText(line)) return Faulty(InputFault::kNotText);
  if (Trimmed(line).empty()) return Faulty(InputFault::kEmpty);

  NumberInput input;
  const std::string number = NumberPieces(Trimmed(line), input);
  if (input.fault != InputFault::kNone) return input;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (IsDigitOrUnknown(c)) {
      if (input.digit_count < kFullLength)
        input.digits[static_cast<std::size_t>(input.digit_count)] = c;
      // Digits past the twelfth are counted but not stored: fourteen digits are reported as 14,
      // and the array is never overrun.
      ++input.digit_count;
      if (c == kUnknownDigit) ++input.unknown_count;
    } else if (!IsSeparator(c)) {
      input.fault = InputFault::kCharacter;
      // Everything before `i` was a one-byte character, so the rest begins at the start of a UTF-8
      // sequence and is shown whole.
      input.character = Shown(std::string_view(number).substr(i));
      return input;
    }
  }
  // Separators alone have no edge to stand at: what is missing is the digits.
  if (input.digit_count > 0 &&
      (!IsDigitOrUnknown(number.front()) || !IsDigitOrUnknown(number.back()))) {
    input.fault = InputFault::kSeparator;
    return input;
  }
  // A line of words alone also ends here, with a count of 0.
  if (input.digit_count != kFullLength && input.digit_count != kFullLength - 1) {
    input.fault = InputFault::kDigitCount;
    return input;
  }
  if (input.unknown_count > kMostUnknownDigits) {
    input.fault = InputFault::kUnknownCount;
    return input;
  }

  // A twelfth digit that was given is kept unchecked: a wrong one is no fault here. With eleven
  // digits it is computed only when all are known; otherwise it becomes a ? as well, which
  // unknown_count does not include.
  input.check_digit_given = input.digit_count == kFullLength;
  if (!input.check_digit_given)
    input.digits[kFullLength - 1] =
        input.unknown_count > 0 ? kUnknownDigit : RightCheckDigit(input.digits);
  return input;
}

// The counts and the character come from `input`, so it has to be the value ReadNumberInput
// returned, not one with just the fault set.
std::string FaultMessage(const NumberInput& input) {
  switch (input.fault) {
    case InputFault::kNone: return "";
    case InputFault::kEmpty: return "pusto, a miał tu być numer";
    case InputFault::kCharacter:
      return "„" + input.character +
             "” nie należy do numeru (numer to cyfry, między nimi mogą stać spacje, kreski i "
             "kropki)";
    case InputFault::kSeparator: return "kreska lub kropka przed pierwszą lub po ostatniej cyfrze";
    case InputFault::kDigitCount:
      return Digits(input.digit_count) + ", a numer wagonu ma 12 cyfr (11 bez cyfry samokontroli)";
    case InputFault::kTooLong:
      return "ponad " + std::to_string(kLongestNumberLine) + " bajtów, to nie jest numer";
    case InputFault::kNotText:
      return "bajty, które nie są tekstem (znak sterujący, NUL albo niepoprawne UTF-8)";
    case InputFault::kWord: return WordFaultMessage(input.word);
    case InputFault::kUnknownCount:
      return std::to_string(input.unknown_count) +
             " znaków ?, a nieczytelnych cyfr może być najwyżej " +
             std::to_string(kMostUnknownDigits);
  }
  return "";
}

std::string_view FaultName(const NumberInput& input) {
  switch (input.fault) {
    case InputFault::kNone: return "";
    case InputFault::kEmpty: return "empty";
    case InputFault::kCharacter: return "character";
    case InputFault::kSeparator: return "separator";
    case InputFault::kDigitCount: return "digit_count";
    case InputFault::kTooLong: return "too_long";
    case InputFault::kNotText: return "not_text";
    // A bad word is named by its own fault, so the name tells more than that some word was wrong.
    case InputFault::kWord: return WordFaultName(input.word.fault);
    case InputFault::kUnknownCount: return "unknown_count";
  }
  return "";
}

}  // namespace trevo
