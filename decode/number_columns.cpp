/*
 * Spreads a decoded number over the named cells of one row. The number's kind picks a table that
 * pairs each decoder item with its columns, and the item's printed lines are read back, stripped
 * of label and unit, into those cells. The freight series item goes through the category's sheet
 * layout instead, as its lines differ by category. Both fill functions clear the row first, so one
 * ColumnValues can serve row after row.
 */
#include "decode/number_columns.h"

#include "decode/item_transcript.h"
#include "decode/painted_number.h"
#include "series/category_layouts.h"

namespace trevo {

namespace {

// The column of each series field, in the order of SeriesField.
constexpr std::array<Column, 20> kSeriesFieldColumns = {
    Column::kMarking,     Column::kAxleCount,     Column::kMaxLoad,        Column::kLength,
    Column::kType,        Column::kLoadArea,      Column::kCapacity,       Column::kRoofType,
    Column::kBearingType, Column::kSpeed,         Column::kPurpose,        Column::kOpeningCount,
    Column::kWallType,    Column::kStanchionType, Column::kExtraEquipment, Column::kUnloadingMethod,
    Column::kTanks,       Column::kIceType,       Column::kMeatHooks,      Column::kBridgeLength,
};

// The columns of each item's lines, by kind and item, in print order; the series sheet is
// apart, its lines being the category's.
struct ItemColumns {
  // Entries past `count` are zero, which is Column::kNumber: a loop that ran over the whole array
  // would overwrite the number's cell.
  std::array<Column, 2> lines;
  std::size_t count;
};
// The position in the table is the item index handed to NumberDecoder::Item, so the order has to
// follow the kind's layout.
constexpr std::array<ItemColumns, 4> kFreightItems = {{
    {{Column::kExchange}, 1},
    {{Column::kCountry}, 1},
    {{Column::kCategory}, 1},
    {{}, 0},  // the series sheet
}};
constexpr std::array<ItemColumns, 4> kPassengerItems = {{
    {{Column::kExchange}, 1},
    {{Column::kCountry}, 1},
    {{Column::kCategory, Column::kCompartments}, 2},
    {{Column::kSpeed, Column::kHeating}, 2},
}};
// The layout has a fourth item, the serial number, but that cell is filled straight from the
// digits for every kind.
constexpr std::array<ItemColumns, 3> kTractiveItems = {{
    {{Column::kExchange}, 1},
    {{Column::kCountry}, 1},
    {{Column::kNationalType}, 1},
}};

std::span<const ItemColumns> ItemsOf(NumberKind kind) {
  switch (kind) {
    case NumberKind::kFreight: return kFreightItems;
    case NumberKind::kPassenger: return kPassengerItems;
    case NumberKind::kTractive: return kTractiveItems;
  }
  return {};
}

// A cell holds the value alone: the column's name says its unit.
std::string ValueOf(const DecodedItem& item, std::size_t line) {
  // An item may have fewer lines than its table names columns; the cells left over stay empty.
  if (line >= item.lines.size()) return "";
  std::string value = ReadLabelledLine(item.lines[line]).value.value_or("");
  for (const std::string_view unit :
       {sheet_text::kTonnes, sheet_text::kMetres, sheet_text::kSquareMetres,
        sheet_text::kCubicMetres, sheet_text::kKilometresPerHour}) {
    // At most one unit is cut, and only from the end, so the same text inside a value stays.
    if (value.ends_with(unit)) {
      value.resize(value.size() - unit.size());
      break;
    }
  }
  return value;
}

void FillSeriesSheet(ColumnValues& values, const DecodedItem& item) {
  // The first digit of the item is the category and the index into kCategoryLayouts; with no
  // digits, -1 leaves the sheet's cells empty.
  const int category = item.digits.empty() ? -1 : item.digits.front() - '0';
  if (category < 0 || category > 9) return;
  const CategoryLayout& layout = kCategoryLayouts[static_cast<std::size_t>(category)];
  // An unknown series shows one line and no sheet.
  if (item.lines.size() != kSheetHeaderLines.size() + layout.Lines.size()) return;
  std::size_t line = 0;
  for (const SheetLine& field : kSheetHeaderLines)
    values[kSeriesFieldColumns[static_cast<std::size_t>(field.Field)]] = ValueOf(item, line++);
  for (const SheetLine& field : layout.Lines)
    values[kSeriesFieldColumns[static_cast<std::size_t>(field.Field)]] = ValueOf(item, line++);
}

}  // namespace

void ColumnValues::Clear() {
  for (std::string& value : values_) value.clear();
}

void FillNumberColumns(ColumnValues& values, NumberDecoder& decoder, const NumberInput& input,
                       const Suggestions& suggestions) {
  values.Clear();
  const WagonDigits& digits = input.digits;
  const NumberKind kind = KindOf(digits);
  const CheckDigitResult check = ComputeCheckDigit(digits);
  values[Column::kNumber].assign(digits.begin(), digits.end());
  values[Column::kPainted] = PaintedNumber(digits);
  values[Column::kValid] = check.valid ? "true" : "false";
  // The digit that would be right, not the one given; the two differ when the valid cell says
  // "false".
  values[Column::kCheckDigit] = std::to_string(check.correct_digit);
  values[Column::kKind] = LayoutOf(kind).json_name;
  const std::span<const ItemColumns> items = ItemsOf(kind);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DecodedItem& item = decoder.Item(kind, i, digits);
    // The series item has no columns of its own in the table, so it must be caught before the loop
    // below.
    if (LayoutOf(kind).series_item == i) {
      FillSeriesSheet(values, item);
      continue;
    }
    for (std::size_t line = 0; line < items[i].count; ++line)
      values[items[i].lines[line]] = ValueOf(item, line);
  }
  // Digits 9 to 11, at indexes 8 to 10; the twelfth, the check digit, is left out.
  values[Column::kSerial].assign(digits.begin() + 8, digits.begin() + 11);
  if (!suggestions.shown.empty())
    values[Column::kSuggestion] = PaintedNumber(suggestions.shown.front().digits);
}

void FillFaultColumns(ColumnValues& values, const NumberInput& input) {
  values.Clear();
  values[Column::kError] = FaultMessage(input);
}

}  // namespace trevo
