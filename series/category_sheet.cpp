/*
 * Pairs each label and unit of a layout with the record's text for that field and hands the lines
 * to the sink.
 */
#include "series/category_sheet.h"

namespace trevo {

ItemLine SheetItemLine(const SheetLine& line, const SeriesRecord& record) {
  // The same name serves as id and as series_field.
  const std::string_view field = SeriesFieldName(line.Field);
  return {.id = field,
          .label = line.Label,
          .value = FieldText(record, line.Field),
          .unit = line.Unit,
          .series_field = field};
}

void SheetLines(ItemSink& sink, const CategoryLayout& layout, const SeriesRecord& record) {
  for (const SheetLine& line : kSheetHeaderLines) sink.Line(SheetItemLine(line, record));
  for (const SheetLine& line : layout.Lines) sink.Line(SheetItemLine(line, record));
}

}  // namespace trevo
