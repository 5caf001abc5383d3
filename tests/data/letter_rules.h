#pragma once
// The letter-marking rules written out once more, apart from the data: what the index letters of
// a freight wagon marking say about each field of its series line. The series files were derived
// from these rules by hand; decoding every marking again here is what keeps them honest.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "series/series_record.h"

namespace trevo::testing {

// The index letters of a marking as runs of one letter: "Tagnpps" gives a, g, n, pp, s.
std::vector<std::string> IndexLetterRuns(std::string_view marking);

struct DecodedMarking {
  std::map<trevo::Field, std::string> fields;  // UTF-8; a field not named here is empty
  // Runs that no rule spells out and no rule leaves out on purpose: a fault of the rules or of
  // the marking, never to be passed over.
  std::vector<std::string> unexplained;

  std::string Field(trevo::Field field) const;
};

// The fields a series line of `marking` must carry (all but LetterCode). `category_digit` is
// the first type digit; the marking's first letter names the category within it.
DecodedMarking DecodeMarking(int category_digit, std::string_view marking);

// The fields of a series line for the codes `low` to `high` with `marking`: DecodeMarking and
// what the numerical table notes on those codes.
DecodedMarking DecodeSeriesLine(int category_digit, int low, int high, std::string_view marking);

// What the rules spell out in words for one run of a marking's index letters, as it stands in a
// field of the sheet; "" where the run gives a figure or nothing.
std::string TextOfRun(char category, bool units_wagon, std::string_view run);

// "T - wagon z otwieranym dachem": the category letter and name of digits 5 and 6.
std::string CategoryOfGroup(int group);

// The fields of the last line of a series file, which stands for every code of the category
// that the table does not hold; LetterCode included.
DecodedMarking DecodeCategoryOnly(int category_digit);

}  // namespace trevo::testing

namespace trevo::testing {

// How the rules stand to each group of a marking's index letters: spelled out by a rule, a
// national letter, or left undefined on purpose (no table has it). Runs no rule spells out are
// a fault the series check already reports.
enum class RunStanding { kSpelled, kNational, kUndefined, kUnexplained };

struct StoodRun {
  std::string run;
  RunStanding standing;
};

std::vector<StoodRun> StandingOfRuns(int category_digit, std::string_view marking);

// By the rules: the marking is that of an articulated or multiple wagon.
bool IsUnitsWagonByRules(std::string_view marking);

}  // namespace trevo::testing
