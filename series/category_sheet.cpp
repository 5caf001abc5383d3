#include "series/category_sheet.h"

namespace trevo {

namespace {

void PrintSheetLine(Console& console, const SheetLine& line, const SeriesRecord& record) {
  console.SetForeground(kLightGray);
  console.WriteText(line.Label);
  console.SetForeground(kWhite);
  console.WriteText(FieldText(record, line.Field));
  console.WriteText(line.Unit);
  console.NewLine();
}

}  // namespace

void ShowSheetHeader(Console& console, const SeriesRecord& record) {
  for (const SheetLine& line : kSheetHeaderLines) PrintSheetLine(console, line, record);
}

void PrintCategorySheet(Console& console, const CategoryLayout& layout,
                        const SeriesRecord& record) {
  ShowSheetHeader(console, record);
  for (const SheetLine& line : layout.Lines) PrintSheetLine(console, line, record);
}

}  // namespace trevo
