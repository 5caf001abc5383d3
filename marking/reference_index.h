#pragma once
// The reference data held in memory for the questions a whole number asks of it at once: which
// codes each file carries, and the series line of every type number. Read once from bazy/ with
// the program's own readers, so it answers as the screens' lookups do; a completion of four
// unknown digits asks it some thousand times. Only the lines that answer a type number are
// kept, at most a thousand a category, however long the series files grow.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checkdigit/check_digit.h"
#include "console/cache_budget.h"
#include "series/series_index.h"

namespace trevo {

struct SeriesLine {
  std::int32_t low = 0;
  std::int32_t high = 0;
  std::string marking;     // the letter marking, without a note after it
  std::string types;       // the wagon types, UTF-8
  std::string letter_key;  // LetterGroupsKey of the marking, to compare painted letters with
  // The last line of a file stands for its whole category: no series of the table.
  bool whole_category = false;
};

class ReferenceIndex {
 public:
  // Reads the files of bazy/ in the data folder the first time a question needs each (a wrong
  // number's slips ask a few of them, a completion of its type digits every series file), or
  // with kAtOnce all of them now; the series files through the SeriesIndex in use when a run has
  // one (else through one of its own). A file that cannot be read ends the program as a
  // lookup's would.
  // What is read is charged to `budget` (null: one of its own) and held for the run.
  enum class Reading { kWhenAsked, kAtOnce };
  explicit ReferenceIndex(Reading reading = Reading::kWhenAsked, CacheBudget* budget = nullptr);
  ReferenceIndex(const ReferenceIndex&) = delete;
  ReferenceIndex& operator=(const ReferenceIndex&) = delete;

  // Every group of the number is known to the data, as the screens' items tell it: digits 1-2,
  // the administration, and a series line of its own (freight), both coach codes, or both
  // codes of a special vehicle; never a tractive unit's national block.
  bool Known(const WagonDigits& digits) const;

  // The line that covers digits 5-8 of a freight number, as the series sheet finds it; null
  // when none does.
  const SeriesLine* SeriesOf(const WagonDigits& digits) const;
  // The same for a type number, digits 5-8 as a number from 0 to 9999.
  const SeriesLine* SeriesOfType(int type_number) const;
  // The kind or class of a coach's digits 5-6 (the first item of typ.txt), UTF-8; "" unknown.
  std::string_view CoachType(const WagonDigits& digits) const;
  // The note of rodz_t.txt on a freight number's digits 5-6 that another category once had
  // ("przed 1988 r. też wagony T"); "" when there is none.
  std::string_view FormerCategories(const WagonDigits& digits) const;
  // Whether that note names `category` among those that once had the code.
  bool FormerCategory(const WagonDigits& digits, char category) const;
  // Whether a freight number's digits 1-2 may stand before its digits 5-6 as swm_t.txt tells
  // it: a code the file has, not one "nie do użycia", and one "dla nowych wagonów tylko kat. I"
  // only before category I.
  bool ExchangeFitsCategory(const WagonDigits& digits) const;
  // What a person compares with the wagon's side: a freight wagon's letter marking and types
  // ("Eaos, węglarka zwykła"), a coach's kind or class; "" when the data does not say.
  std::string TypeLine(const WagonDigits& digits) const;
  void AppendTypeLine(std::string& out, const WagonDigits& digits) const;

 private:
  enum CodeFile {
    kFreightExchange,
    kCoachExchange,
    kAdministration,
    kKind,
    kCoachType,
    kCoachSpeed,
    kSpecialRunning,
    kSpecialKind,
    kCodeFileCount
  };
  static constexpr std::int32_t kNoLine = -1;
  static constexpr int kTypesPerCategory = 1000;

  bool Carries(CodeFile file, char tens, char ones) const;
  void ReadCodeFile(CodeFile file) const;
  void ReadCategory(std::size_t category) const;

  // Filled as the questions come: const to those who ask.
  mutable std::array<bool, kCodeFileCount> code_file_read_{};
  mutable std::array<std::bitset<100>, kCodeFileCount> codes_;
  mutable std::array<std::string, 100> coach_types_;
  mutable std::array<std::string, 100> former_categories_;
  mutable std::bitset<100> unusable_exchange_;
  mutable std::bitset<100> category_i_exchange_;
  // Of each category, the lines that answer a type number, in file order, and for each type
  // number the one of them that does.
  mutable std::array<bool, 10> category_read_{};
  mutable std::array<std::vector<SeriesLine>, 10> lines_;
  mutable std::array<std::array<std::int32_t, kTypesPerCategory>, 10> covering_{};
  SeriesIndex own_series_;
  SeriesIndex* series_;
  CacheBudget own_budget_;  // unused when a run's budget is given
  mutable CacheShare share_;
};

}  // namespace trevo
