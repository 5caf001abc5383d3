#include "decode/input/sheet_number_cell.h"

#include <algorithm>
#include <charconv>

#include "decode/input/number_input.h"
#include "decode/input/operands.h"

namespace trevo {

std::optional<std::string> SheetNumberCell::Choose(const std::optional<std::string>& wanted,
                                                   const std::vector<std::string>& header) {
  column_.reset();
  if (!wanted) return std::nullopt;
  std::size_t place = 0;
  const char* end = wanted->data() + wanted->size();
  if (const auto read = std::from_chars(wanted->data(), end, place);
      read.ec == std::errc{} && read.ptr == end) {
    if (place == 0) return "kolumny liczy się od 1";
    column_ = place - 1;
    return std::nullopt;
  }
  const auto named = std::find(header.begin(), header.end(), *wanted);
  if (named == header.end()) {
    return header.empty() ? "arkusz nie ma wiersza nagłówka, w którym byłaby kolumna „" + *wanted +
                                "” (--column N wybiera kolumnę po numerze)"
                          : "w nagłówku arkusza nie ma kolumny „" + *wanted + "”";
  }
  column_ = static_cast<std::size_t>(named - header.begin());
  return std::nullopt;
}

std::optional<std::size_t> SheetNumberCell::For(const SheetRow& row) {
  if (column_) return column_;
  for (std::size_t i = 0; i < row.cells.size(); ++i) {
    if (ReadNumberInput(row.cells[i]).fault == InputFault::kNone) {
      column_ = i;
      return column_;
    }
  }
  // Before the column is known, a cell that may be meant as a number (a mistyped one) is this
  // row's number, so that the row says what is wrong with it.
  for (std::size_t i = 0; i < row.cells.size(); ++i)
    if (!row.cells[i].empty() && MayBeMeantAsNumber(row.cells[i])) return i;
  return std::nullopt;
}

}  // namespace trevo
