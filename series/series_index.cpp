#include "series/series_index.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "console/runtime_error.h"
#include "lookup/reference_file.h"
#include "series/series_file.h"

namespace trevo {

namespace {

SeriesIndex* g_index_in_use = nullptr;

const CategoryLayout& LayoutOf(int category) {
  return kCategoryLayouts.at(static_cast<std::size_t>(category));
}

}  // namespace

std::optional<SeriesRecord> SeriesIndex::Searched(int category, std::int32_t type_number,
                                                  std::uint64_t* start) {
  const CategoryLayout& layout = LayoutOf(category);
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  std::optional<FoundSeriesLine> found = FindSeriesLine(source.Reader(), layout, type_number);
  source.Close();
  if (start != nullptr) *start = found ? found->start : kNoLine;
  if (!found) return std::nullopt;
  return std::move(found->record);
}

std::uint16_t SeriesIndex::OrderOf(File& file, std::uint64_t start) {
  const auto known = std::find(file.starts.begin(), file.starts.end(), start);
  if (known != file.starts.end()) return static_cast<std::uint16_t>(known - file.starts.begin());
  file.starts.push_back(start);
  return static_cast<std::uint16_t>(file.starts.size() - 1);
}

void SeriesIndex::ReadRanges(int category) {
  File& file = files_.at(static_cast<std::size_t>(category));
  const CategoryLayout& layout = LayoutOf(category);
  file.answers.assign(kTypesPerCategory, Answer{});
  const std::int32_t first = category * kTypesPerCategory;
  const std::int32_t last = first + kTypesPerCategory - 1;
  std::int32_t unanswered = kTypesPerCategory;
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  ScanSeriesRanges(
      source.Reader(), layout, [&](std::int32_t low, std::int32_t high, std::uint64_t start) {
        for (std::int32_t type = std::max(low, first); type <= std::min(high, last); ++type) {
          Answer& answer = file.answers[static_cast<std::size_t>(type - first)];
          if (answer.start != kNoLine) continue;
          answer.start = start;
          --unanswered;
        }
        // The lines after the last type number has its answer change nothing.
        return unanswered > 0;
      });
  source.Close();
  // The orders in file order after those already handed out, none last.
  std::vector<std::uint64_t> distinct;
  distinct.reserve(file.answers.size());
  for (const Answer& answer : file.answers) distinct.push_back(answer.start);
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  std::vector<std::uint16_t> orders;
  orders.reserve(distinct.size());
  for (const std::uint64_t start : distinct) orders.push_back(OrderOf(file, start));
  for (Answer& answer : file.answers) {
    const auto at = std::lower_bound(distinct.begin(), distinct.end(), answer.start);
    answer.order = orders[static_cast<std::size_t>(at - distinct.begin())];
  }
  file.searched.reset();
}

SeriesIndex::Answer SeriesIndex::AnswerFor(int category, std::int32_t type_number,
                                           std::optional<SeriesRecord>* record) {
  File& file = files_.at(static_cast<std::size_t>(category));
  if (file.answers.empty()) {
    if (file.searched == type_number) return file.searched_answer;
    if (!file.searched) {
      // The first question of a file is answered by its search alone.
      Answer answer;
      std::optional<SeriesRecord> found = Searched(category, type_number, &answer.start);
      if (record != nullptr) *record = std::move(found);
      answer.order = OrderOf(file, answer.start);
      file.searched = type_number;
      file.searched_answer = answer;
      return answer;
    }
    ReadRanges(category);
  }
  return file.answers[static_cast<std::size_t>(type_number - category * kTypesPerCategory)];
}

std::size_t SeriesIndex::AnswerOf(int category, std::int32_t type_number) {
  return AnswerFor(category, type_number, nullptr).order;
}

SeriesRecord SeriesIndex::RecordFrom(int category, std::uint64_t start) {
  const CategoryLayout& layout = LayoutOf(category);
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  source.StartAt(start);
  SeriesRecord record = ReadSeriesRecord(source.Reader(), layout);
  source.Close();
  return record;
}

std::optional<SeriesRecord> SeriesIndex::Find(int category, std::int32_t type_number) {
  const std::int32_t own = type_number - category * kTypesPerCategory;
  if (own < 0 || own >= kTypesPerCategory) return Searched(category, type_number, nullptr);
  std::optional<SeriesRecord> record;
  const Answer answer = AnswerFor(category, type_number, &record);
  if (record || answer.start == kNoLine) return record;
  return RecordFrom(category, answer.start);
}

void SeriesIndex::ForEachAnswer(
    int category, const std::function<void(std::size_t answer, const SeriesRecord&)>& take) {
  File& file = files_.at(static_cast<std::size_t>(category));
  if (file.answers.empty()) ReadRanges(category);
  std::vector<Answer> wanted;
  for (const Answer& answer : file.answers)
    if (answer.start != kNoLine) wanted.push_back(answer);
  std::sort(wanted.begin(), wanted.end(),
            [](const Answer& a, const Answer& b) { return a.start < b.start; });
  wanted.erase(std::unique(wanted.begin(), wanted.end(),
                           [](const Answer& a, const Answer& b) { return a.start == b.start; }),
               wanted.end());
  if (wanted.empty()) return;
  // One pass: from the first wanted line on, each read whole or skipped as the scan does.
  const CategoryLayout& layout = LayoutOf(category);
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  source.StartAt(wanted.front().start);
  TextFile& reader = source.Reader();
  const std::uint64_t base = wanted.front().start;
  const auto fields = static_cast<std::size_t>(layout.FieldCount() - 1);
  for (const Answer& answer : wanted) {
    while (base + reader.Offset() < answer.start) SkipRecordRest(reader, fields);
    take(answer.order, ReadSeriesRecord(reader, layout));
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
