#pragma once
// The series files read once each, for a run that decodes many numbers: a list of random type
// numbers would otherwise search a series file from its start for every new one. The answers are
// those of FindSeriesRecord from the start of the file, by construction: the lines are read by
// the same readers, in the same order, and the first whose range covers the number wins.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "series/category_layouts.h"
#include "series/series_record.h"

namespace trevo {

class SeriesIndex {
 public:
  // The series of `type_number` in the file of `category` (0 to 9), read whole the first time
  // it is asked for; a failure to read it is reported as the series sheet's run-time error.
  std::optional<SeriesRecord> Find(int category, std::int32_t type_number);
  // Which line of the category's file that record is, from 0; the count of its lines when none
  // covers the number. Type numbers with the same answer have the same sheet.
  std::size_t LineOf(int category, std::int32_t type_number);
  // The lines of the category's file; one more answer is "none".
  std::size_t LineCount(int category);
  // Line `line` (from 0, below LineCount) of the category's file, as the series sheet reads it.
  SeriesRecord RecordAt(int category, std::size_t line);

 private:
  struct Line {
    std::int32_t low;
    std::int32_t high;
    std::size_t start;  // in the file's bytes
  };
  struct File {
    bool read = false;
    std::string bytes;
    std::vector<Line> lines;
    // The line of each type number of the category, once asked: a list asks again and again.
    std::vector<std::uint32_t> answers;
  };
  void Read(const CategoryLayout& layout, File& file);
  File& FileOf(int category);

  std::array<File, kCategoryLayouts.size()> files_;
};

// While an index is given, LookupSeriesSheet answers from it instead of reading the file again;
// the screens give none, and read the file at every redraw.
void UseSeriesIndex(SeriesIndex* index);
SeriesIndex* SeriesIndexInUse();

}  // namespace trevo
