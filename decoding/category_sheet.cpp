/*
 * Hands the sink the fixed header lines and then the layout's own, each value read from the record
 * by the line's field, with the field marked to be named.
 */
#include "decoding/category_sheet.h"

namespace trevo {

ItemLine SheetItemLine(const SheetLine& line, const SeriesRecord& record) {
  return {.field = line.Field,
          .label = line.Label,
          .value = FieldText(record, line.Field),
          .unit = line.Unit,
          .names_field = true};
}

void SheetLines(ItemSink& sink, const CategoryLayout& layout, const SeriesRecord& record) {
  for (const SheetLine& line : kSheetHeaderLines) sink.Line(SheetItemLine(line, record));
  for (const SheetLine& line : layout.Lines) sink.Line(SheetItemLine(line, record));
}

}  // namespace trevo
