#pragma once
// The series sheet: a line for every field of a series line from position 3 on.
#include "decoding/item_line.h"
#include "series/category_layouts.h"
#include "series/series_record.h"

namespace trevo {

// A field of the record as the sheet shows it; the views are the layout's and the record's.
ItemLine SheetItemLine(const SheetLine& line, const SeriesRecord& record);

// The four header lines every sheet starts with, then one line for each field of the layout.
void SheetLines(ItemSink& sink, const CategoryLayout& layout, const SeriesRecord& record);

}  // namespace trevo
