#pragma once
// Which cell of a sheet's row holds the number: the one named by --column (a place from 1, or
// a header's name), or else the first cell of the first row that reads as a number.
#include <optional>
#include <string>
#include <vector>

#include "decode/input/sheet_reader.h"

namespace trevo {

class SheetNumberCell {
 public:
  // Empty `wanted`: the column is told by the rows. What is wrong when `wanted` names no column
  // of the header.
  [[nodiscard]] std::optional<std::string> Choose(const std::optional<std::string>& wanted,
                                                  const std::vector<std::string>& header);
  // The cell of `row` to read, none while no row so far has held a number.
  std::optional<std::size_t> For(const SheetRow& row);

 private:
  std::optional<std::size_t> column_;
};

}  // namespace trevo
