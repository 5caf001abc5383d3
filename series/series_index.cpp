#include "series/series_index.h"

#include <algorithm>
#include <string_view>

#include "console/runtime_error.h"
#include "lookup/reference_file.h"
#include "series/series_file.h"

namespace trevo {

namespace {

SeriesIndex* g_index_in_use = nullptr;

struct LineRange {
  std::int32_t low;
  std::int32_t high;
  std::uint64_t start;
};

// Each line's range and start, in file order, until `take` says it has what it wants.
template <typename Take>
void ScanRanges(const CategoryLayout& layout, Take&& take) {
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  std::size_t line = 0;
  ScanSeriesRanges(source.Reader(), layout,
                   [&](std::int32_t low, std::int32_t high, std::uint64_t start) {
                     return !take(line++, LineRange{low, high, start});
                   });
  source.Close();
}

}  // namespace

SeriesIndex::File& SeriesIndex::FileOf(int category) {
  File& file = files_.at(static_cast<std::size_t>(category));
  if (file.read) return file;
  const CategoryLayout& layout = kCategoryLayouts.at(static_cast<std::size_t>(category));
  constexpr std::size_t kNotYet = ~std::size_t{0};
  file.answers.assign(kTypesPerCategory, {kNotYet, 0});
  const std::int32_t first = category * kTypesPerCategory;
  const std::int32_t last = first + kTypesPerCategory - 1;
  std::size_t lines = 0;
  ScanRanges(layout, [&](std::size_t line, const LineRange& range) {
    lines = line + 1;
    for (std::int32_t type = std::max(range.low, first); type <= std::min(range.high, last);
         ++type) {
      Answer& answer = file.answers[static_cast<std::size_t>(type - first)];
      if (answer.line == kNotYet) answer = {line, range.start};
    }
    return false;
  });
  file.line_count = lines;
  for (Answer& answer : file.answers)
    if (answer.line == kNotYet) answer.line = lines;
  file.read = true;
  return file;
}

SeriesIndex::Answer SeriesIndex::SearchedAnswer(int category, std::int32_t type_number) {
  Answer found{LineCount(category), 0};
  ScanRanges(kCategoryLayouts.at(static_cast<std::size_t>(category)),
             [&](std::size_t line, const LineRange& range) {
               if (range.low > type_number || type_number > range.high) return false;
               found = {line, range.start};
               return true;
             });
  return found;
}

std::size_t SeriesIndex::LineOf(int category, std::int32_t type_number) {
  const File& file = FileOf(category);
  const std::int32_t own = type_number - category * kTypesPerCategory;
  if (own >= 0 && own < kTypesPerCategory) return file.answers[static_cast<std::size_t>(own)].line;
  return SearchedAnswer(category, type_number).line;
}

std::size_t SeriesIndex::LineCount(int category) {
  return FileOf(category).line_count;
}

SeriesRecord SeriesIndex::RecordFrom(int category, std::uint64_t start) {
  const CategoryLayout& layout = kCategoryLayouts.at(static_cast<std::size_t>(category));
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  source.StartAt(start);
  SeriesRecord record = ReadSeriesRecord(source.Reader(), layout);
  source.Close();
  return record;
}

std::optional<SeriesRecord> SeriesIndex::Find(int category, std::int32_t type_number) {
  const File& file = FileOf(category);
  const std::int32_t own = type_number - category * kTypesPerCategory;
  const Answer answer = own >= 0 && own < kTypesPerCategory
                            ? file.answers[static_cast<std::size_t>(own)]
                            : SearchedAnswer(category, type_number);
  if (answer.line == file.line_count) return std::nullopt;
  return RecordFrom(category, answer.start);
}

void SeriesIndex::ForEachAnswer(
    int category, const std::function<void(std::size_t line, const SeriesRecord&)>& take) {
  const File& file = FileOf(category);
  std::vector<Answer> wanted;
  for (const Answer& answer : file.answers)
    if (answer.line != file.line_count) wanted.push_back(answer);
  std::sort(wanted.begin(), wanted.end(),
            [](const Answer& a, const Answer& b) { return a.line < b.line; });
  wanted.erase(std::unique(wanted.begin(), wanted.end(),
                           [](const Answer& a, const Answer& b) { return a.line == b.line; }),
               wanted.end());
  if (wanted.empty()) return;
  // One pass: from the first wanted line on, each read whole or skipped as the scan does.
  const CategoryLayout& layout = kCategoryLayouts.at(static_cast<std::size_t>(category));
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  source.StartAt(wanted.front().start);
  TextFile& reader = source.Reader();
  const std::uint64_t base = wanted.front().start;
  const auto fields = static_cast<std::size_t>(layout.FieldCount() - 1);
  for (const Answer& answer : wanted) {
    while (base + reader.Offset() < answer.start) SkipRecordRest(reader, fields);
    take(answer.line, ReadSeriesRecord(reader, layout));
  }
  source.Close();
}

void UseSeriesIndex(SeriesIndex* index) {
  g_index_in_use = index;
}

SeriesIndex* SeriesIndexInUse() {
  return g_index_in_use;
}

}  // namespace trevo
