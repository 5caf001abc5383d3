/*
 * Finds which line of a series file covers a type number, keeping where lines start instead of
 * their records. Find and AnswerOf go through AnswerFor: the first question of a category is a
 * plain search, and a different number makes ReadRangesUntil scan ranges into a table, stop early
 * and go on later from the kept start. Records are read again from those starts, singly or in one
 * sorted pass. Each reading opens the file anew, so its bytes must not change between calls.
 */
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

// at() throws std::out_of_range for a category outside the table; a negative one turns huge in the
// cast and throws too.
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
  // Lines come in file order: a line's answer is the latest start, or the first question's.
  if (file.starts.empty() || (file.starts.front() != start && file.starts.back() != start))
    file.starts.push_back(start);
  return static_cast<std::uint16_t>(file.starts.front() == start ? 0 : file.starts.size() - 1);
}

void SeriesIndex::ReadRangesUntil(int category, std::int32_t own) {
  File& file = files_.at(static_cast<std::size_t>(category));
  if (file.ended) return;
  if (file.answers.empty()) file.answers.resize(kTypesPerCategory);
  const CategoryLayout& layout = LayoutOf(category);
  const std::int32_t first = category * kTypesPerCategory;
  const std::int32_t last = first + kTypesPerCategory - 1;
  const std::uint64_t base = file.resume;
  bool stopped = false;
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  source.StartAt(base);
  ScanSeriesRanges(
      source.Reader(), layout, [&](std::int32_t low, std::int32_t high, std::uint64_t offset) {
        const std::uint64_t start = base + offset;
        // Clamped to the category's own numbers: 9600 to 9699 in category 9 fills slots 600 to
        // 699, a huge range costs at most 1000 turns, a reversed one none.
        for (std::int32_t type = std::max(low, first); type <= std::min(high, last); ++type) {
          Answer& answer = file.answers[static_cast<std::size_t>(type - first)];
          if (answer.start != kNotYet) continue;
          answer = {start, OrderOf(file, start)};
          --file.unanswered;
        }
        // Going on, this line is taken again, and gives nothing it has not given.
        file.resume = start;
        stopped = file.unanswered == 0 ||
                  (own >= 0 && file.answers[static_cast<std::size_t>(own)].start != kNotYet);
        return !stopped;
      });
  source.Close();
  // Numbers are still open, so `ended` stays false and the next call goes on from `resume`.
  if (stopped && file.unanswered > 0) return;
  // The end of the data, or every type number answered: what has none has none.
  file.ended = true;
  if (file.unanswered == 0) return;
  // Reached only with a number left over, so none gets an order just when some number has it; that
  // is order 0 if the first search found nothing.
  const std::uint16_t none = OrderOf(file, kNoLine);
  for (Answer& answer : file.answers)
    if (answer.start == kNotYet) answer = {kNoLine, none};
  file.unanswered = 0;
}

SeriesIndex::Answer SeriesIndex::AnswerFor(int category, std::int32_t type_number,
                                           std::optional<SeriesRecord>* record) {
  File& file = files_.at(static_cast<std::size_t>(category));
  const std::int32_t own = type_number - category * kTypesPerCategory;
  if (file.answers.empty()) {
    if (file.searched && file.searched_type == type_number) return file.searched_answer;
    if (!file.searched) {
      Answer answer;
      std::optional<SeriesRecord> found = Searched(category, type_number, &answer.start);
      if (record != nullptr) *record = std::move(found);
      answer.order = OrderOf(file, answer.start);
      file.searched = true;
      file.searched_type = type_number;
      file.searched_answer = answer;
      return answer;
    }
  }
  // Afterwards the slot is settled: the scan met a covering line, or reached the end and wrote
  // kNoLine.
  if (file.answers.empty() || file.answers[static_cast<std::size_t>(own)].start == kNotYet)
    ReadRangesUntil(category, own);
  return file.answers[static_cast<std::size_t>(own)];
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
  // The table has slots 0 to 999 only: 4150 asked of category 3 would be slot 1150. Such a search
  // leaves no trace in the index.
  if (own < 0 || own >= kTypesPerCategory) return Searched(category, type_number, nullptr);
  std::optional<SeriesRecord> record;
  const Answer answer = AnswerFor(category, type_number, &record);
  // Only the first search brings its record along; an answer from the table, or the first question
  // repeated, has just a start.
  if (record || answer.start == kNoLine) return record;
  return RecordFrom(category, answer.start);
}

void SeriesIndex::ForEachAnswer(
    int category, const std::function<void(std::size_t answer, const SeriesRecord&)>& take) {
  ReadRangesUntil(category, -1);
  const File& file = files_.at(static_cast<std::size_t>(category));
  std::vector<Answer> wanted;
  for (std::size_t order = 0; order < file.starts.size(); ++order)
    if (file.starts[order] != kNoLine)
      wanted.push_back({file.starts[order], static_cast<std::uint16_t>(order)});
  // The first question's answer stands at the front whatever its place in the file, and the pass
  // below cannot go back.
  std::sort(wanted.begin(), wanted.end(),
            [](const Answer& a, const Answer& b) { return a.start < b.start; });
  if (wanted.empty()) return;
  // One pass: from the first answer on, each read whole or skipped as the scan does.
  const CategoryLayout& layout = LayoutOf(category);
  ReferenceFile source(layout.FileName, places::kSeriesSheet);
  const std::uint64_t base = wanted.front().start;
  source.StartAt(base);
  TextFile& reader = source.Reader();
  const auto fields = static_cast<std::size_t>(layout.FieldCount() - 1);
  // Offset() counts from `base`, hence the sum. Reading a record leaves the reader at the next
  // line, where the skipping goes on.
  for (const Answer& answer : wanted) {
    while (base + reader.Offset() < answer.start) SkipRecordRest(reader, fields);
    take(answer.order, ReadSeriesRecord(reader, layout));
  }
  source.Close();
}

// The pointer is kept, not owned: give null before the index is destroyed.
void UseSeriesIndex(SeriesIndex* index) {
  g_index_in_use = index;
}

SeriesIndex* SeriesIndexInUse() {
  return g_index_in_use;
}

}  // namespace trevo
