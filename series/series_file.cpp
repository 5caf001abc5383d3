#include "series/series_file.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace trevo {

std::int32_t ConvertBound(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const bool hexadecimal = i < text.size() && text[i] == '$';
  if (hexadecimal) ++i;

  // Read unsigned, so that a second sign is refused; the magnitude may reach 2^31 for the most
  // negative bound.
  std::uint64_t magnitude = 0;
  const char* first = text.data() + i;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, magnitude, hexadecimal ? 16 : 10);
  if (error != std::errc{} || end != last) return 0;
  constexpr std::uint64_t kLimit = std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  if (magnitude > kLimit) return 0;
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(value);
}

SeriesRecord ReadSeriesRecord(TextFile& file, const CategoryLayout& layout) {
  SeriesRecord record;
  const Text low = ReadField(file);
  const Text high = ReadField(file);
  for (const SheetLine& line : kSheetHeaderLines) FieldText(record, line.Field) = ReadField(file);
  const std::size_t last = layout.Lines.size() - 1;
  for (std::size_t i = 0; i < last; ++i) FieldText(record, layout.Lines[i].Field) = ReadField(file);
  FieldText(record, layout.Lines[last].Field) = ReadRestOfLine(file);
  record.RangeLow = ConvertBound(low);
  record.RangeHigh = ConvertBound(high);
  return record;
}

std::optional<SeriesRecord> FindSeriesRecord(TextFile& file, const CategoryLayout& layout,
                                             std::int32_t type_number) {
  while (!file.AtEndOfData()) {
    SeriesRecord record = ReadSeriesRecord(file, layout);
    if (record.RangeLow <= type_number && type_number <= record.RangeHigh) return record;
  }
  return std::nullopt;
}

}  // namespace trevo
