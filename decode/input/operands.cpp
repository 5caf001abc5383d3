#include "decode/input/operands.h"

#include <algorithm>
#include <cctype>

#include "decode/input/number_input.h"

namespace trevo {

namespace {

bool IsNumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == ' ' || c == '\t' || c == '-' || c == '.' || c == '?';
}

bool EndsWithIgnoringCase(std::string_view name, std::string_view ending) {
  return name.size() > ending.size() &&
         std::equal(ending.begin(), ending.end(), name.end() - static_cast<long>(ending.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

}  // namespace

OperandKind KindOfOperand(std::string_view argument) {
  if (argument == "-") return OperandKind::kStandardInput;
  // An empty argument is a mistake in a number, not the name of a file.
  if (std::all_of(argument.begin(), argument.end(), IsNumberCharacter)) return OperandKind::kNumber;
  // A spreadsheet's exponent form is a number whose digits are lost, and a number a digit
  // short or over is one with a slip: both are told so.
  if (const InputFault fault = ReadNumberInput(argument).fault;
      fault == InputFault::kNone || fault == InputFault::kExponent ||
      fault == InputFault::kMissingDigit || fault == InputFault::kExtraDigit)
    return OperandKind::kNumber;
  return OperandKind::kFile;
}

bool MayBeMeantAsNumber(std::string_view argument) {
  const auto digits = static_cast<std::size_t>(
      std::count_if(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }));
  // A painted line has more letters than digits, but the eleven or twelve digits of a number.
  constexpr std::size_t kDigitsOfANumber = 11;
  return 2 * digits > argument.size() || digits >= kDigitsOfANumber;
}

bool NamesSheet(std::string_view file_name) {
  return EndsWithIgnoringCase(file_name, ".csv") || NamesTabSheet(file_name);
}

bool NamesTabSheet(std::string_view file_name) {
  return EndsWithIgnoringCase(file_name, ".tsv");
}

}  // namespace trevo
