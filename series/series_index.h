#pragma once
// The series files read once each, for a run that decodes many numbers: a list of random type
// numbers would otherwise search a series file from its start for every new one. The answers are
// those of FindSeriesRecord from the start of the file, by construction: the lines are read by
// the same readers, in the same order, and the first whose range covers the number wins.
//
// What is kept does not grow with the file: for each type number of a category the line that
// answers it and where that line starts, never the lines themselves; a record is read again
// from its start when it is asked for.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "series/category_layouts.h"
#include "series/series_record.h"

namespace trevo {

class SeriesIndex {
 public:
  // The series of `type_number` in the file of `category` (0 to 9), the file's ranges read the
  // first time it is asked for; a failure to read it is reported as the series sheet's run-time
  // error.
  std::optional<SeriesRecord> Find(int category, std::int32_t type_number);
  // Which line of the category's file that record is, from 0; the count of its lines when none
  // covers the number. Type numbers with the same answer have the same sheet.
  std::size_t LineOf(int category, std::int32_t type_number);
  // The lines of the category's file; one more answer is "none".
  std::size_t LineCount(int category);
  // Every line that answers a type number of the category's own (its digit first), in file
  // order, each once, with its line number, read in one pass over the file.
  void ForEachAnswer(int category,
                     const std::function<void(std::size_t line, const SeriesRecord&)>& take);

  static constexpr std::int32_t kTypesPerCategory = 1000;

 private:
  struct Answer {
    std::size_t line;
    std::uint64_t start;  // in the file's bytes
  };
  struct File {
    bool read = false;
    std::size_t line_count = 0;
    // The answer of each type number of the category's own; `line_count` for none.
    std::vector<Answer> answers;
  };
  File& FileOf(int category);
  // The answer for a type number outside the category's own, which no list asks: the file's
  // ranges read again from its start.
  Answer SearchedAnswer(int category, std::int32_t type_number);
  SeriesRecord RecordFrom(int category, std::uint64_t start);

  std::array<File, kCategoryLayouts.size()> files_;
};

// While an index is given, LookupSeriesSheet answers from it instead of reading the file again;
// the screens give none, and read the file at every redraw.
void UseSeriesIndex(SeriesIndex* index);
SeriesIndex* SeriesIndexInUse();

}  // namespace trevo
