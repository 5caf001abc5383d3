#include "decode/input/number_input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "console/polish_count.h"
#include "console/utf8.h"
#include "marking/completions.h"

namespace trevo {

namespace {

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

bool IsControl(char32_t cp) {
  return (cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp < 0xA0);
}

// Text, as far as a number line goes: UTF-8 with no control character but the tab. A list's
// lines are ASCII: a byte of it is tested as itself.
bool IsText(std::string_view line) {
  for (std::size_t at = 0; at < line.size();) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte < 0x80) {
      if (IsControl(byte)) return false;
      ++at;
      continue;
    }
    const Utf8Sequence sequence = ReadUtf8(line.substr(at));
    if (sequence.status != Utf8Sequence::Status::kValid || IsControl(sequence.code_point))
      return false;
    at += sequence.length;
  }
  return true;
}

// What is pasted from a word processor or a web page between the digits, and what it means.
struct PastedSeparator {
  std::string_view bytes;
  char plain;
};
constexpr PastedSeparator kPastedSeparators[] = {
    {"\u00A0", ' '},  // no-break space
    {"\u2007", ' '},  // figure space
    {"\u202F", ' '},  // narrow no-break space
    {"\u2013", '-'},  // en dash
    {"\u2011", '-'},  // no-break hyphen
};

// `line` with each pasted separator as the blank or dash it stands for; "" when it has none.
// Each is beyond ASCII, which most lines never leave.
std::string WithPlainSeparators(std::string_view line) {
  if (std::all_of(line.begin(), line.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return {};
  std::string plain;
  bool replaced = false;
  while (!line.empty()) {
    const auto pasted =
        std::find_if(std::begin(kPastedSeparators), std::end(kPastedSeparators),
                     [&](const PastedSeparator& s) { return line.starts_with(s.bytes); });
    if (pasted != std::end(kPastedSeparators)) {
      plain += pasted->plain;
      line.remove_prefix(pasted->bytes.size());
      replaced = true;
      continue;
    }
    plain += line.front();
    line.remove_prefix(1);
  }
  return replaced ? plain : std::string();
}

// What a spreadsheet shows of a twelve-digit number in a cell of the general format, and writes
// so into CSV: "3,15153E+11", "3.15153E+11", "3E+11". The digits beyond the first few are gone.
bool IsExponentForm(std::string_view s) {
  const auto digits = [&s] {
    std::size_t n = 0;
    while (n < s.size() && IsDigit(s[n])) ++n;
    s.remove_prefix(n);
    return n;
  };
  if (digits() == 0) return false;
  if (!s.empty() && (s.front() == ',' || s.front() == '.')) {
    s.remove_prefix(1);
    if (digits() == 0) return false;
  }
  if (s.empty() || (s.front() != 'E' && s.front() != 'e')) return false;
  s.remove_prefix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  return digits() > 0 && s.empty();
}

// A printable ASCII character as itself, anything else by its code point: a message must not
// carry a character that a terminal would take for something else or not show at all.
std::string Shown(std::string_view at) {
  const char32_t cp = ReadUtf8(at).code_point;
  if (cp > 0x20 && cp < 0x7F) return std::string(1, static_cast<char>(cp));
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

// "1 cyfra", "2 cyfry", "5 cyfr", "22 cyfry" ...
std::string Digits(int n) {
  static constexpr PolishNoun kDigits = {"cyfra", "cyfry", "cyfr"};
  return PolishCount(n, kDigits);
}

NumberInput Faulty(InputFault fault) {
  NumberInput input;
  input.fault = fault;
  return input;
}

// The pieces between blanks that are words go to the painted parts; the others, joined by a
// blank in `joined`, are the number. A line with no word is the number as it stands, its
// blanks between digits as good as one.
std::string_view NumberPieces(std::string_view line, NumberInput& input, std::string& joined) {
  bool words = false;
  for (std::size_t at = 0; at < line.size() && !words; ++at)
    words = (at == 0 || IsBlank(line[at - 1])) && LooksLikeWord(line.substr(at));
  if (!words) return line;
  std::string& number = joined;
  while (!line.empty()) {
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    const std::string_view piece = line.substr(0, end);
    line.remove_prefix(end);
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    if (piece.empty()) continue;
    if (LooksLikeWord(piece)) {
      input.word = AddPaintedWord(input.painted, piece);
      if (input.word.fault != WordFault::kNone) {
        input.fault = InputFault::kWord;
        return {};
      }
      continue;
    }
    if (!number.empty()) number += ' ';
    number += piece;
  }
  return number;
}

// The groups of digits in which a wagon number is painted: a wagon's, a tractive unit's and a
// special vehicle's 2 2 4 3-1, a coach's 2 2 2-2 3-1.
constexpr std::array<std::array<std::size_t, 6>, 2> kPaintedGroupings = {{
    {2, 2, 4, 3, 1, 0},
    {2, 2, 2, 2, 3, 1},
}};

// The lengths of the runs of digits (and "?") between separators.
std::vector<std::size_t> GroupLengths(std::string_view number) {
  std::vector<std::size_t> lengths;
  bool in_group = false;
  for (const char c : number) {
    if (!IsDigitOrUnknown(c)) {
      in_group = false;
      continue;
    }
    if (!in_group) lengths.push_back(0);
    in_group = true;
    ++lengths.back();
  }
  return lengths;
}

// The group, as a span of digits, that is one digit short or over of a painted grouping whose
// other groups are all as painted; nullopt for any other grouping. A group left out altogether
// is no group a digit short: 2 2 4 3 is the number without its check digit.
std::optional<std::pair<std::size_t, std::size_t>> SlippedGroup(
    const std::vector<std::size_t>& lengths) {
  for (const auto& grouping : kPaintedGroupings) {
    const auto count =
        static_cast<std::size_t>(std::find(grouping.begin(), grouping.end(), 0) - grouping.begin());
    if (lengths.size() != count) continue;
    std::optional<std::size_t> slipped;
    bool painted = true;
    for (std::size_t i = 0; i < count && painted; ++i) {
      if (lengths[i] == grouping[i]) continue;
      const bool by_one = lengths[i] + 1 == grouping[i] || lengths[i] == grouping[i] + 1;
      painted = by_one && !slipped;
      slipped = i;
    }
    if (!painted || !slipped) continue;
    std::size_t first = 0;
    for (std::size_t i = 0; i < *slipped; ++i) first += lengths[i];
    return std::pair{first, first + lengths[*slipped]};
  }
  return std::nullopt;
}

// A digit dropped or doubled: the grouping of a painted number with one group a digit short or
// over, or a digit alone after the last separator, as the check digit is set apart on the
// wagon, after one digit too few or too many. Eleven digits otherwise are a number whose check
// digit is to be worked out.
bool ReadDigitSlip(std::string_view number, NumberInput& input) {
  const bool missing = input.digit_count == kFullLength - 1;
  if (!missing && input.digit_count != kFullLength + 1) return false;
  if (const auto group = SlippedGroup(GroupLengths(number))) {
    std::tie(input.slip_first, input.slip_end) = *group;
    // The missing digit cannot be read either: it is one more to complete, which the message
    // says.
    const bool too_many = input.unknown_count + (missing ? 1 : 0) > kMostUnknownDigits;
    input.slip_in_group = !too_many || missing;
    input.fault = too_many  ? InputFault::kUnknownCount
                  : missing ? InputFault::kMissingDigit
                            : InputFault::kExtraDigit;
    return true;
  }
  const std::size_t last_separator = number.find_last_of(" \t-.");
  const bool check_digit_apart = last_separator != std::string::npos &&
                                 last_separator + 2 == number.size() && input.unknown_count == 0;
  if (!check_digit_apart) return false;
  input.fault = missing ? InputFault::kMissingDigit : InputFault::kExtraDigit;
  input.slip_first = 0;
  input.slip_end = input.given_digits.size() - 1;
  return true;
}

std::string SlippedDigits(const NumberInput& input) {
  return input.given_digits.substr(input.slip_first, input.slip_end - input.slip_first);
}

}  // namespace

NumberInput ReadNumberInput(std::string_view line, bool over_long) {
  if (over_long) return Faulty(InputFault::kTooLong);
  if (!IsText(line)) return Faulty(InputFault::kNotText);
  const std::string plain = WithPlainSeparators(line);
  if (!plain.empty()) line = plain;
  if (Trimmed(line).empty()) return Faulty(InputFault::kEmpty);
  if (IsExponentForm(Trimmed(line))) {
    NumberInput input = Faulty(InputFault::kExponent);
    input.character = std::string(Trimmed(line));
    return input;
  }

  NumberInput input;
  std::string joined;
  const std::string_view number = NumberPieces(Trimmed(line), input, joined);
  if (input.fault != InputFault::kNone) return input;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (IsDigitOrUnknown(c)) {
      if (input.digit_count <= kFullLength) input.given_digits += c;
      if (input.digit_count < kFullLength)
        input.digits[static_cast<std::size_t>(input.digit_count)] = c;
      ++input.digit_count;
      if (c == kUnknownDigit) ++input.unknown_count;
    } else if (!IsSeparator(c)) {
      input.fault = InputFault::kCharacter;
      input.character = Shown(number.substr(i));
      return input;
    }
  }
  // Separators alone have no edge to stand at: what is missing is the digits.
  if (input.digit_count > 0 &&
      (!IsDigitOrUnknown(number.front()) || !IsDigitOrUnknown(number.back()))) {
    input.fault = InputFault::kSeparator;
    return input;
  }
  if (ReadDigitSlip(number, input)) return input;
  if (input.digit_count != kFullLength && input.digit_count != kFullLength - 1) {
    input.fault = InputFault::kDigitCount;
    return input;
  }
  if (input.unknown_count > kMostUnknownDigits) {
    input.fault = InputFault::kUnknownCount;
    return input;
  }

  input.check_digit_given = input.digit_count == kFullLength;
  if (!input.check_digit_given)
    input.digits[kFullLength - 1] =
        input.unknown_count > 0 ? kUnknownDigit : RightCheckDigit(input.digits);
  return input;
}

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
      if (input.slip_in_group)
        return PolishCount(input.unknown_count, {"znak", "znaki", "znaków"}) +
               " ? i brak jednej cyfry w grupie „" + SlippedDigits(input) +
               "”, a nieczytelnych cyfr może być najwyżej " + std::to_string(kMostUnknownDigits);
      return std::to_string(input.unknown_count) +
             " znaków ?, a nieczytelnych cyfr może być najwyżej " +
             std::to_string(kMostUnknownDigits);
    case InputFault::kMissingDigit:
      if (input.slip_in_group)
        return "11 cyfr w grupach numeru wagonu, a grupa „" + SlippedDigits(input) +
               "” jest o cyfrę za krótka: brak jednej cyfry";
      return "11 cyfr, a ostatnia stoi osobno jak cyfra samokontroli: brak jednej cyfry";
    case InputFault::kExtraDigit:
      if (input.slip_in_group)
        return "13 cyfr w grupach numeru wagonu, a grupa „" + SlippedDigits(input) +
               "” jest o cyfrę za długa: o jedną cyfrę za dużo";
      return "13 cyfr, a ostatnia stoi osobno jak cyfra samokontroli: o jedną cyfrę za dużo";
    case InputFault::kExponent:
      return "„" + input.character +
             "” to zapis wykładniczy z arkusza kalkulacyjnego: arkusz zaokrąglił numer i jego "
             "cyfr już nie ma; sformatuj kolumnę numerów jako tekst i wpisz numery na nowo";
    case InputFault::kNoNumberInRow:
      return "w żadnej komórce wiersza nie ma numeru (kolumnę numeru wybiera --column)";
    case InputFault::kRowTooLong: return "wiersz arkusza ma ponad 1024 komórki albo ponad 64 KiB";
    case InputFault::kOpenQuote:
      return "cudzysłów otwarty w tym wierszu nie został zamknięty: wiersz zajął " +
             PolishCount(input.row_lines, {"wiersz", "wiersze", "wierszy"}) + " pliku";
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
    case InputFault::kWord: return WordFaultName(input.word.fault);
    case InputFault::kUnknownCount: return "unknown_count";
    case InputFault::kExponent: return "exponent";
    case InputFault::kMissingDigit: return "missing_digit";
    case InputFault::kExtraDigit: return "extra_digit";
    case InputFault::kNoNumberInRow: return "no_number_in_row";
    case InputFault::kRowTooLong: return "row_too_long";
    case InputFault::kOpenQuote: return "open_quote";
  }
  return "";
}

}  // namespace trevo
