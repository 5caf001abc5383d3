#include "decode/output/number_columns.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/cp852_utf8.h"
#include "decode/outcome/painted_number.h"

namespace trevo {

namespace {

struct LineColumn {
  std::string_view line_id;
  Column column;
};

// The item lines that are not series fields, by their ids.
constexpr std::array<LineColumn, 10> kLineColumns = {{
    {"exchange_system", Column::kExchange},
    {"administration", Column::kCountry},
    {"wagon_kind", Column::kCategory},
    {"kind_or_class", Column::kCategory},
    {"compartments_or_axles", Column::kCompartments},
    {"heating", Column::kHeating},
    {"national_block", Column::kNationalBlock},
    {"special_running", Column::kSpecialRunning},
    {"special_kind", Column::kSpecialKind},
    {"serial_number", Column::kSerial},
}};

constexpr std::array<std::string_view, static_cast<std::size_t>(Column::kError) + 1> kFixedNames = {
    "number",       "painted",  "valid",        "check_digit", "kind",           "exchange",
    "country",      "category", "compartments", "heating",     "national_block", "special_running",
    "special_kind", "serial",   "suggestion",   "error"};
// Where the series fields stand among the fixed columns: after the category.
constexpr std::size_t kSeriesAfter = static_cast<std::size_t>(Column::kCategory) + 1;

std::string_view SeriesColumnName(std::size_t field) {
  if (field == static_cast<std::size_t>(SeriesField::kLetterCode)) return "marking";
  if (field == static_cast<std::size_t>(SeriesField::kWagonTypes)) return "type";
  return kSeriesFieldNames[field];
}

// The series field of a line: a sheet's line, or a coach's speed, which is the same field.
std::optional<SeriesField> SeriesFieldOf(const ItemLine& line) {
  const std::string_view name = line.series_field.empty() ? line.id : line.series_field;
  const auto* found = std::find(kSeriesFieldNames.begin(), kSeriesFieldNames.end(), name);
  if (found == kSeriesFieldNames.end()) return std::nullopt;
  return static_cast<SeriesField>(found - kSeriesFieldNames.begin());
}

std::optional<Column> FixedColumnOf(const ItemLine& line) {
  for (const LineColumn& c : kLineColumns)
    if (c.line_id == line.id) return c.column;
  return std::nullopt;
}

}  // namespace

std::span<const std::string_view> ColumnNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all(kFixedNames.begin(), kFixedNames.begin() + kSeriesAfter);
    for (std::size_t field = 0; field < kSeriesFieldNames.size(); ++field)
      all.push_back(SeriesColumnName(field));
    all.insert(all.end(), kFixedNames.begin() + kSeriesAfter, kFixedNames.end());
    return all;
  }();
  return names;
}

std::string_view ColumnOfLine(const ItemLine& line) {
  if (const std::optional<SeriesField> field = SeriesFieldOf(line))
    return SeriesColumnName(static_cast<std::size_t>(*field));
  if (const std::optional<Column> column = FixedColumnOf(line))
    return kFixedNames[static_cast<std::size_t>(*column)];
  return line.id;
}

void ColumnValues::Clear() {
  for (std::string& value : fixed_) value.clear();
  for (std::string& value : series_) value.clear();
}

void ColumnValues::AppendCells(std::vector<std::string_view>& cells) const {
  cells.insert(cells.end(), fixed_.begin(), fixed_.begin() + kSeriesAfter);
  cells.insert(cells.end(), series_.begin(), series_.end());
  cells.insert(cells.end(), fixed_.begin() + kSeriesAfter, fixed_.end());
}

const ColumnFiller::ItemCells& ColumnFiller::CellsOf(const DecodedItem& item) {
  ItemCells* cells = &unkept_;
  if (item.kept) {
    auto [at, made] = items_.try_emplace(&item);
    if (!made) return at->second;
    cells = &at->second;
  }
  cells->clear();
  constexpr std::size_t kFixed = static_cast<std::size_t>(Column::kError) + 1;
  for (const DecodedLine& kept : item.lines) {
    const ItemLine line = kept.Line();
    if (line.missing) continue;
    std::size_t place = 0;
    if (const std::optional<SeriesField> field = SeriesFieldOf(line))
      place = kFixed + static_cast<std::size_t>(*field);
    else if (const std::optional<Column> column = FixedColumnOf(line))
      place = static_cast<std::size_t>(*column);
    else
      continue;
    cells->emplace_back(place, Cp852ToUtf8(line.value));
  }
  return *cells;
}

void ColumnFiller::Fill(ColumnValues& values, const DecodedNumber& number) {
  // The items kept before are gone, and their addresses may come again.
  if (number.memory_generation != generation_) {
    items_.clear();
    generation_ = number.memory_generation;
  }
  values.Clear();
  const WagonDigits& digits = number.input.digits;
  values[Column::kNumber].assign(digits.begin(), digits.end());
  values[Column::kPainted] = PaintedNumber(digits);
  values[Column::kValid] = number.check_digit.valid ? "true" : "false";
  values[Column::kCheckDigit] = std::to_string(number.check_digit.correct_digit);
  values[Column::kKind] = number.layout.json_name;
  for (const DecodedItem* item : number.Items())
    for (const auto& [place, value] : CellsOf(*item)) values.At(place) = value;
  // The best of the slips, the check digit's own fix when there is no other.
  if (const RankedSlips* slips = number.slips)
    values[Column::kSuggestion] = PaintedNumber(
        slips->ranked.empty() ? slips->check_digit_fix.digits : slips->ranked.front().digits);
}

void FillFaultColumns(ColumnValues& values, std::string_view message) {
  values.Clear();
  values[Column::kError] = message;
}

}  // namespace trevo
