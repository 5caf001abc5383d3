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

namespace {

// The painted keeper and, with a register, its entry: "brak w wykazie" for none, the status of
// a revoked or blocked one, the entry's own country where it is another.
void FillKeeperColumns(ColumnValues& values, const PaintedView& painted) {
  if (!painted.parts.keeper) return;
  values[Field::kKeeper] = painted.parts.keeper->written;
  if (!painted.keeper || painted.keeper->verdict == KeeperFinding::Verdict::kNoRegister) return;
  const KeeperFinding& finding = *painted.keeper;
  values[Field::kKeeperRegister] = finding.register_date;
  values[Field::kKeeperInRegister] = finding.Disagrees() ? "false" : "true";
  if (const KeeperEntry* entry = finding.entry) {
    values[Field::kKeeperName] = entry->name;
    values[Field::kKeeperStatus] = StatusText(entry->status, entry->status_written);
    values[Field::kKeeperCountry] = entry->country;
  } else {
    values[Field::kKeeperStatus] = "brak w wykazie";
  }
}

}  // namespace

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
  FillKeeperColumns(values, number.painted);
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
