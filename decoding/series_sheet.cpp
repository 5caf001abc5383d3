#include "decoding/series_sheet.h"

#include "console/cp852.h"
#include "console/runtime_error.h"
#include "decoding/category_sheet.h"
#include "lookup/reference_file.h"
#include "series/series_file.h"
#include "series/series_index.h"

namespace trevo {

namespace {

constexpr auto kSeriesLabel = " ■ Seria:"_cp852;

// An unknown series still shows, so the user does not take the missing sheet for a fault.
void HandUnknownSeries(ItemSink& sink) {
  sink.Line({.field = Field::kSeries,
             .label = kSeriesLabel.view(),
             .missing = true,
             .note = kNotInData.view()});
}

void Hand(ItemSink& sink, const CategoryLayout& layout, const std::optional<SeriesRecord>& record) {
  if (record)
    SheetLines(sink, layout, *record);
  else
    HandUnknownSeries(sink);
}

// The last line of every file stands for the category itself, for a type number that no series
// of the table has.
bool CoversWholeCategory(const SeriesRecord& record, int category) {
  constexpr std::int32_t kTypesPerCategory = 1000;
  return record.RangeLow <= category * kTypesPerCategory &&
         record.RangeHigh >= category * kTypesPerCategory + kTypesPerCategory - 1;
}

}  // namespace

bool LookupSeriesSheet(ItemSink& sink, char digit5, char digit6, char digit7, char digit8) {
  // Only a digit names a category; anything else would index past the layouts.
  if (digit5 < '0' || digit5 > '9') {
    HandUnknownSeries(sink);
    return false;
  }
  const char type_digits[] = {digit5, digit6, digit7, digit8};
  const std::int32_t type_number = ConvertBound({type_digits, sizeof type_digits});
  const CategoryLayout& layout = kCategoryLayouts[static_cast<std::size_t>(digit5 - '0')];

  std::optional<SeriesRecord> record;
  if (SeriesIndex* index = SeriesIndexInUse()) {
    record = index->Find(digit5 - '0', type_number);
    Hand(sink, layout, record);
  } else {
    ReferenceFile file(layout.FileName, places::kSeriesSheet);
    record = FindSeriesRecord(file.Reader(), layout, type_number);
    Hand(sink, layout, record);
    file.Close();
  }
  return record && !CoversWholeCategory(*record, digit5 - '0');
}

}  // namespace trevo
