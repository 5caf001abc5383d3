#include "decode/output/number_columns.h"

#include "console/cp852_utf8.h"
#include "decode/outcome/number_as_painted.h"

namespace trevo {

std::span<const std::string_view> ColumnNames() {
  static constexpr std::array<std::string_view, kColumnCount> kNames = [] {
    std::array<std::string_view, kColumnCount> names{};
    for (std::size_t i = 0; i < kColumnCount; ++i) names[i] = FieldName(static_cast<Field>(i));
    return names;
  }();
  return kNames;
}

void ColumnValues::Clear() {
  for (std::string& value : cells_) value.clear();
}

void ColumnValues::AppendCells(std::vector<std::string_view>& cells) const {
  cells.insert(cells.end(), cells_.begin(), cells_.end());
}

const ColumnFiller::ItemCells& ColumnFiller::CellsOf(const DecodedItem& item) {
  ItemCells* cells = &unkept_;
  if (item.kept) {
    auto [at, made] = items_.try_emplace(&item);
    if (!made) return at->second;
    cells = &at->second;
  }
  cells->clear();
  for (const DecodedLine& kept : item.lines) {
    const ItemLine line = kept.Line();
    if (line.missing || static_cast<std::size_t>(line.field) >= kColumnCount) continue;
    cells->emplace_back(line.field, Cp852ToUtf8(line.value));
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
  values[Field::kNumber].assign(digits.begin(), digits.end());
  values[Field::kPainted] = PaintedNumber(digits);
  values[Field::kValid] = number.check_digit.valid ? "true" : "false";
  values[Field::kCheckDigit] = std::to_string(number.check_digit.correct_digit);
  values[Field::kKind] = number.layout.json_name;
  for (const DecodedItem* item : number.Items())
    for (const auto& [field, value] : CellsOf(*item)) values[field] = value;
  // The best of the slips, the check digit's own fix when there is no other.
  if (const RankedSlips* slips = number.slips)
    values[Field::kSuggestion] = PaintedNumber(
        slips->ranked.empty() ? slips->check_digit_fix.digits : slips->ranked.front().digits);
}

void FillFaultColumns(ColumnValues& values, std::string_view message) {
  values.Clear();
  values[Field::kError] = message;
}

}  // namespace trevo
