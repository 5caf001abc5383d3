#pragma once
// What an argument of the decode command is: a number, standard input, or a file to read.
#include <string_view>

namespace trevo {

enum class OperandKind { kNumber, kStandardInput, kFile };

// "-" is standard input. An argument written as a number (digits, blanks, dashes, dots and
// "?", or anything the number reader takes) is a number, even a wrong one; any other names a
// file, and a file named like a number is reached as "./NAME".
OperandKind KindOfOperand(std::string_view argument);

// A file name that could have been meant as a number with a slip in it: more digits than
// anything else, or the digits of a whole number among painted words.
bool MayBeMeantAsNumber(std::string_view argument);

// A file is read as a sheet when its name ends in ".csv" or ".tsv" (in any case), with a tab
// between cells for ".tsv".
bool NamesSheet(std::string_view file_name);
bool NamesTabSheet(std::string_view file_name);

}  // namespace trevo
