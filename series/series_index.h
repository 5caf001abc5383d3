#pragma once
// The series files read once each, for a run that decodes many numbers: a list of random type
// numbers would otherwise search a series file from its start for every new one. The answers are
// those of FindSeriesRecord from the start of the file, by construction: the lines are read by
// the same readers, in the same order, and the first whose range covers the number wins.
//
// What is kept does not grow with the file: for each type number of a category which of the
// file's answers it has and where that line starts, never the lines themselves; a record is read
// again from its start when it is asked for. A file is read only as far as what is asked of it
// needs: its first question is the screens' search from the start (one number reads no more);
// after that its ranges are read up to the line that answers the number asked, and on from there
// when a number not yet answered is asked, and not after every type number of the category has
// its answer.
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
  static constexpr std::uint64_t kNotYet = kNoLine - 1;
  struct Answer {
    std::uint64_t start = kNotYet;  // in the file's bytes; kNoLine for none
    std::uint16_t order = 0;        // AnswerOf
  };
  struct File {
    // The answer of each type number of the category's own, as far as the file is read.
    std::vector<Answer> answers;
    // Where the line of each answer starts, by its order: in file order, none last, but for the
    // first question's answer, which is first.
    std::vector<std::uint64_t> starts;
    bool searched = false;  // the first question asked
    Answer searched_answer;
    std::int32_t searched_type = 0;
    std::uint64_t resume = 0;  // the start of the line the reading goes on from
    std::int32_t unanswered = kTypesPerCategory;
    bool ended = false;
  };
  // A type number of the category's own, the file read as far as its answer; `record` gets its
  // record when the search found it.
  Answer AnswerFor(int category, std::int32_t type_number, std::optional<SeriesRecord>* record);
  static std::uint16_t OrderOf(File& file, std::uint64_t start);
  // Reads the category's ranges on until `own` (a type number less the category's first; -1 for
  // every one) has its answer.
  void ReadRangesUntil(int category, std::int32_t own);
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
