#pragma once
// The series files read once each, for a run that decodes many numbers: a list of random type
// numbers would otherwise search a series file from its start for every new one. The answers are
// those of FindSeriesRecord from the start of the file, by construction: the lines are read by
// the same readers, in the same order, and the first whose range covers the number wins.
//
// What is kept does not grow with the file: for each type number of a category which of the
// file's answers it has and where that line starts, never the lines themselves; a record is read
// again from its start when it is asked for. A file is read only for what is asked of it: its
// first question is a search from the start, as the screens' (one number needs no more); the
// second reads its ranges whole.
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
  static constexpr std::int32_t kTypesPerCategory = 1000;

  // The series of `type_number` in the file of `category` (0 to 9); a failure to read the file
  // is reported as the series sheet's run-time error.
  std::optional<SeriesRecord> Find(int category, std::int32_t type_number);
  // Which of the category's answers a type number of its own (its digit first) has, counted in
  // the order they were first met, none among them: type numbers with the same answer have the
  // same sheet. Below kTypesPerCategory, however long the file.
  std::size_t AnswerOf(int category, std::int32_t type_number);
  // Every answer but none of the category's own type numbers, each once, in file order, with
  // its AnswerOf, read in one pass over the file.
  void ForEachAnswer(int category,
                     const std::function<void(std::size_t answer, const SeriesRecord&)>& take);

 private:
  static constexpr std::uint64_t kNoLine = ~std::uint64_t{0};
  struct Answer {
    std::uint64_t start = kNoLine;  // in the file's bytes; kNoLine for none
    std::uint16_t order = 0;        // AnswerOf
  };
  struct File {
    // Until the ranges are read: the one type number searched for and its answer.
    std::optional<std::int32_t> searched;
    Answer searched_answer;
    // Once they are: the answer of each type number of the category's own.
    std::vector<Answer> answers;
    // Where the line of each answer starts, by its order.
    std::vector<std::uint64_t> starts;
  };
  // A type number of the category's own; `record` gets the record when a search found it.
  Answer AnswerFor(int category, std::int32_t type_number, std::optional<SeriesRecord>* record);
  std::uint16_t OrderOf(File& file, std::uint64_t start);
  void ReadRanges(int category);
  // The answer for a type number outside the category's own, which no list asks: the file
  // searched from its start.
  static std::optional<SeriesRecord> Searched(int category, std::int32_t type_number,
                                              std::uint64_t* start);
  static SeriesRecord RecordFrom(int category, std::uint64_t start);

  std::array<File, kCategoryLayouts.size()> files_;
};

// While an index is given, LookupSeriesSheet answers from it instead of reading the file again;
// the screens give none, and read the file at every redraw.
void UseSeriesIndex(SeriesIndex* index);
SeriesIndex* SeriesIndexInUse();

}  // namespace trevo
