#include "series/series_index.h"

#include <string_view>

#include "console/runtime_error.h"
#include "lookup/reference_file.h"
#include "series/series_file.h"

namespace trevo {

namespace {

SeriesIndex* g_index_in_use = nullptr;

}  // namespace

void SeriesIndex::Read(const CategoryLayout& layout, File& file) {
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  TextFile& reader = source.Reader();
  for (std::string_view ahead = reader.Ahead(); !ahead.empty(); ahead = reader.Ahead()) {
    file.bytes.append(ahead);
    reader.Consume(ahead.size());
  }
  source.Close();

  TextFile lines(file.bytes);
  while (!lines.AtEndOfData()) {
    const std::size_t start = file.bytes.size() - lines.Ahead().size();
    const SeriesRecord record = ReadSeriesRecord(lines, layout);
    file.lines.push_back({record.RangeLow, record.RangeHigh, start});
  }
  file.read = true;
}

std::optional<SeriesRecord> SeriesIndex::Find(int category, std::int32_t type_number) {
  const CategoryLayout& layout = kCategoryLayouts.at(static_cast<std::size_t>(category));
  File& file = files_.at(static_cast<std::size_t>(category));
  if (!file.read) Read(layout, file);
  for (const Line& line : file.lines) {
    if (line.low <= type_number && type_number <= line.high) {
      TextFile reader(std::string_view(file.bytes).substr(line.start));
      return ReadSeriesRecord(reader, layout);
    }
  }
  return std::nullopt;
}

void UseSeriesIndex(SeriesIndex* index) {
  g_index_in_use = index;
}

SeriesIndex* SeriesIndexInUse() {
  return g_index_in_use;
}

}  // namespace trevo
