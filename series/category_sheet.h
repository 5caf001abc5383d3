#pragma once
// The series sheet: labelled lines of every field of a series line from position 3 on.
#include "console/console.h"
#include "series/category_layouts.h"
#include "series/series_record.h"

namespace trevo {

// The four lines every sheet starts with: letter code, wagon types, axles, maximum load.
void ShowSheetHeader(Console& console, const SeriesRecord& record);

// The header, then one line for each field of the layout. The cursor ends at column 1 below
// the last line, the foreground White.
void PrintCategorySheet(Console& console, const CategoryLayout& layout, const SeriesRecord& record);

}  // namespace trevo
