#pragma once
// Reading a series file: one line per series, the range of type numbers first, then the
// properties in the order of the category's layout.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "lookup/text_file.h"
#include "series/category_layouts.h"
#include "series/series_record.h"

namespace trevo {

// A range bound from its field: leading spaces, one optional "+" or "-", then decimal digits
// or "$" and hexadecimal digits, up to the end. Anything else, or a value outside the signed
// 32-bit range, gives 0.
std::int32_t ConvertBound(std::string_view text);

// Reads one whole line by the layout: every field but the last with ReadField, the last
// (Purpose) with ReadRestOfLine, then converts the range.
SeriesRecord ReadSeriesRecord(TextFile& file, const CategoryLayout& layout);

// The first line from the current position whose range covers `type_number`, both bounds
// inclusive; nothing when the data ends first.
std::optional<SeriesRecord> FindSeriesRecord(TextFile& file, const CategoryLayout& layout,
                                             std::int32_t type_number);

// The same line with where it starts, as Offset() counts: an index keeps that, not the line.
struct FoundSeriesLine {
  SeriesRecord record;
  std::uint64_t start = 0;
};
std::optional<FoundSeriesLine> FindSeriesLine(TextFile& file, const CategoryLayout& layout,
                                              std::int32_t type_number);

// Is handed each line's range and where the line starts; false ends the scan.
using SeriesRangeTaker =
    std::function<bool(std::int32_t low, std::int32_t high, std::uint64_t start)>;

// Every line from the current position to the end of the data, in file order, its range as
// ReadSeriesRecord reads it and the rest consumed as it would be; plain lines a block at a time,
// as a search passes over them.
void ScanSeriesRanges(TextFile& file, const CategoryLayout& layout, const SeriesRangeTaker& take);

}  // namespace trevo
