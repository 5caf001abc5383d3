#include "series/series_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace trevo {

std::int32_t ConvertBound(std::string_view text) {
  // Nearly every bound is a few decimal digits, and a search converts two on every line: those
  // go the short way, nine digits being less than 2^31 whatever they are.
  if (!text.empty() && text.size() <= 9) {
    std::int32_t value = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits)
      value = value * 10 + (text[digits] - '0');
    if (digits == text.size()) return value;
  }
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

namespace {

struct Range {
  std::int32_t low;
  std::int32_t high;
};

Range ReadRange(TextFile& file) {
  const std::int32_t low = ConvertBound(ReadField(file));
  return {low, ConvertBound(ReadField(file))};
}

// The position of the first ";" of a line that has one. The fields of a range are short, too
// short for a call into the library to pay.
std::size_t FieldEnd(std::string_view text) {
  std::size_t end = 0;
  while (text[end] != ';') ++end;
  return end;
}

// A whole line whose range, its first two fields, leaves out the type number.
bool RangeMisses(std::string_view line, const void* context) {
  const std::int32_t type_number = *static_cast<const std::int32_t*>(context);
  const std::size_t low_end = FieldEnd(line);
  if (ConvertBound(line.substr(0, std::min(low_end, Text::kCapacity))) > type_number) return true;
  const std::string_view rest = line.substr(low_end + 1);
  return ConvertBound(rest.substr(0, std::min(FieldEnd(rest), Text::kCapacity))) < type_number;
}

// Fields 3 to N of a line whose range has been read.
SeriesRecord ReadProperties(TextFile& file, const CategoryLayout& layout, Range range) {
  SeriesRecord record;
  record.RangeLow = range.low;
  record.RangeHigh = range.high;
  for (const SheetLine& line : kSheetHeaderLines) FieldText(record, line.Field) = ReadField(file);
  const std::size_t last = layout.Lines.size() - 1;
  for (std::size_t i = 0; i < last; ++i) FieldText(record, layout.Lines[i].Field) = ReadField(file);
  FieldText(record, layout.Lines[last].Field) = ReadRestOfLine(file);
  return record;
}

}  // namespace

SeriesRecord ReadSeriesRecord(TextFile& file, const CategoryLayout& layout) {
  return ReadProperties(file, layout, ReadRange(file));
}

std::optional<SeriesRecord> FindSeriesRecord(TextFile& file, const CategoryLayout& layout,
                                             std::int32_t type_number) {
  // The properties of a line are read only once its range covers the number; the lines before
  // are skipped by the same rules, field for field.
  const std::size_t fields_after_range = kSheetHeaderLines.size() + layout.Lines.size() - 1;
  for (;;) {
    SkipRefusedLines(file, fields_after_range + 3, RangeMisses, &type_number);
    if (file.AtEndOfData()) return std::nullopt;
    const Range range = ReadRange(file);
    if (range.low <= type_number && type_number <= range.high)
      return ReadProperties(file, layout, range);
    SkipRecordRest(file, fields_after_range);
  }
}

}  // namespace trevo
