#pragma once
// A decoded number as the cells of one row, under stable English column names: what the sheets
// (CSV, TSV, the workbook), the short line, the summary and the JSON's keys are made of. The
// columns of the series sheet are the series fields, by their names; the letter code and the
// wagon types are "marking" and "type".
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "decode/outcome/number_report.h"
#include "series/series_record.h"

namespace trevo {

// The columns that are not series fields.
enum class Column : std::uint8_t {
  kNumber,
  kPainted,
  kValid,
  kCheckDigit,
  kKind,
  kExchange,
  kCountry,
  kCategory,
  kCompartments,
  kHeating,
  kNationalBlock,
  kSpecialRunning,
  kSpecialKind,
  kSerial,
  kSuggestion,
  kError,
};

// Every column name in the order of a row: the number and what it is, then the series fields,
// then the coach's, the tractive unit's and the special vehicle's own, the serial number, the
// suggestion and the error.
std::span<const std::string_view> ColumnNames();

// The key of an item line: the column its value goes to ("administration" is "country").
std::string_view ColumnOfLine(const ItemLine& line);

class ColumnValues {
 public:
  std::string& operator[](Column column) { return fixed_[static_cast<std::size_t>(column)]; }
  const std::string& operator[](Column column) const {
    return fixed_[static_cast<std::size_t>(column)];
  }
  std::string& operator[](SeriesField field) { return series_[static_cast<std::size_t>(field)]; }
  const std::string& operator[](SeriesField field) const {
    return series_[static_cast<std::size_t>(field)];
  }
  // Every cell emptied, its room kept for the next row.
  void Clear();
  // A cell by its place: the fixed columns, then the series fields.
  std::string& At(std::size_t place) {
    return place < fixed_.size() ? fixed_[place] : series_[place - fixed_.size()];
  }
  // The cells in the order of ColumnNames().
  void AppendCells(std::vector<std::string_view>& cells) const;

 private:
  std::array<std::string, static_cast<std::size_t>(Column::kError) + 1> fixed_;
  std::array<std::string, kSeriesFieldNames.size()> series_;
};

// The cells of numbers: their meanings as the items give them, without labels or units. What an
// item gives is worked out once and kept while the decoder keeps the item.
class ColumnFiller {
 public:
  void Fill(ColumnValues& values, const DecodedNumber& number);

 private:
  // An item's values by the place of their cells (fixed columns first, then series fields).
  using ItemCells = std::vector<std::pair<std::size_t, std::string>>;
  const ItemCells& CellsOf(const DecodedItem& item);

  std::unordered_map<const DecodedItem*, ItemCells> items_;
  unsigned generation_ = 0;
  ItemCells unkept_;
};
// The cells of an input that is no number: its error alone.
void FillFaultColumns(ColumnValues& values, std::string_view message);

}  // namespace trevo
