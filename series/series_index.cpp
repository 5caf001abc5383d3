/*
 * Keeps the series files asked for in memory, with the range and start of each line, so that
 * repeated lookups need no file access. FileOf reads a file at the first request for its category,
 * LineOf searches the ranges in file order and remembers answers, and RecordAt parses the chosen
 * line again from the kept bytes.
 */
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
    // Must be taken before the record is read, which moves the reader on: with 100 bytes in all
    // and 40 still ahead, the line starts at 60.
    const std::size_t start = file.bytes.size() - lines.Ahead().size();
    const SeriesRecord record = ReadSeriesRecord(lines, layout);
    file.lines.push_back({record.RangeLow, record.RangeHigh, start});
  }
  file.read = true;
}

SeriesIndex::File& SeriesIndex::FileOf(int category) {
  File& file = files_.at(static_cast<std::size_t>(category));
  if (!file.read) Read(kCategoryLayouts.at(static_cast<std::size_t>(category)), file);
  return file;
}

namespace {

constexpr std::int32_t kTypesPerCategory = 1000;
// Differs from the line count, which is itself a remembered answer: no line covers the number.
constexpr std::uint32_t kNotAsked = ~std::uint32_t{0};

}  // namespace

std::size_t SeriesIndex::LineOf(int category, std::int32_t type_number) {
  File& file = FileOf(category);
  // The type numbers a category's digit begins are the ones asked again and again.
  const std::int32_t own = type_number - category * kTypesPerCategory;
  // In category 4, type 4150 has slot 150; 5000 would need slot 1000, so it is searched for each
  // time.
  const bool own_type = own >= 0 && own < kTypesPerCategory;
  if (own_type) {
    if (file.answers.empty()) file.answers.assign(kTypesPerCategory, kNotAsked);
    if (const std::uint32_t known = file.answers[static_cast<std::size_t>(own)]; known != kNotAsked)
      return known;
  }
  std::size_t at = 0;
  while (at < file.lines.size() &&
         !(file.lines[at].low <= type_number && type_number <= file.lines[at].high))
    ++at;
  if (own_type) file.answers[static_cast<std::size_t>(own)] = static_cast<std::uint32_t>(at);
  return at;
}

std::size_t SeriesIndex::LineCount(int category) {
  return FileOf(category).lines.size();
}

// The view runs on past the line to the end of the bytes, so a line short of fields reads into the
// next one just as it did in Read.
SeriesRecord SeriesIndex::RecordAt(int category, std::size_t line) {
  const File& file = FileOf(category);
  TextFile reader(std::string_view(file.bytes).substr(file.lines.at(line).start));
  return ReadSeriesRecord(reader, kCategoryLayouts.at(static_cast<std::size_t>(category)));
}

std::optional<SeriesRecord> SeriesIndex::Find(int category, std::int32_t type_number) {
  const std::size_t at = LineOf(category, type_number);
  if (at == LineCount(category)) return std::nullopt;
  return RecordAt(category, at);
}

void UseSeriesIndex(SeriesIndex* index) {
  // Only the pointer is kept, so the index must outlive its use; null sends the sheets back to the
  // files.
  g_index_in_use = index;
}

SeriesIndex* SeriesIndexInUse() {
  return g_index_in_use;
}

}  // namespace trevo
