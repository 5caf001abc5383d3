#pragma once
// A decoded number as the cells of one row, a column for each Field from kNumber to kError:
// what the sheets (CSV, TSV, the workbook), the short line and the summary are made of.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "console/field.h"
#include "decode/output/writer.h"

namespace trevo {

// Every column name in the order of a row: FieldName of kNumber to kError.
std::span<const std::string_view> ColumnNames();

class ColumnValues {
 public:
  std::string& operator[](Field field) { return cells_[static_cast<std::size_t>(field)]; }
  const std::string& operator[](Field field) const {
    return cells_[static_cast<std::size_t>(field)];
  }
  // Every cell emptied, its room kept for the next row.
  void Clear();
  // The cells in the order of ColumnNames().
  void AppendCells(std::vector<std::string_view>& cells) const;

 private:
  std::array<std::string, kColumnCount> cells_;
};

// The cells of numbers: their meanings as the items give them, without labels or units. What an
// item gives is worked out once and kept while the decoder keeps the item.
class ColumnFiller {
 public:
  void Fill(ColumnValues& values, const DecodedNumber& number);

 private:
  // An item's values by their columns.
  using ItemCells = std::vector<std::pair<Field, std::string>>;
  const ItemCells& CellsOf(const DecodedItem& item);

  std::unordered_map<const DecodedItem*, ItemCells> items_;
  unsigned generation_ = 0;
  ItemCells unkept_;
};
// The cells of an input that is no number: its error alone.
void FillFaultColumns(ColumnValues& values, std::string_view message);

}  // namespace trevo
