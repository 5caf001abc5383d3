/*
 * Turns a freight marking into ranges of type codes. FindCodes takes the category letter to one
 * block of a thousand codes, looks up the series line of each code there, and separates codes with
 * the same letters from codes that have those letters and more. Append joins neighbouring codes as
 * they arrive, so they must reach it in rising order. The second group is returned only when the
 * first is empty.
 */
#include "marking/code_search.h"

#include <algorithm>
#include <map>

#include "marking/consistency.h"
#include "marking/letter_explanation.h"

namespace trevo {

namespace {

constexpr int kTypesPerCategory = 1000;

// The first type digit of a category letter's codes.
int DigitOfCategory(char category) {
  constexpr std::string_view kByDigit[] = {"T", "G", "H", "KRO", "LS", "E", "F", "Z", "I", "U"};
  for (int digit = 0; digit < 10; ++digit)
    if (kByDigit[digit].find(category) != std::string_view::npos) return digit;
  return -1;
}

// How many letters `marking` has beyond `wanted`, or -1 when it lacks one of them.
int ExtraLetters(std::string_view wanted, std::string_view marking) {
  // `wanted` must not be empty, as its first letter is read unchecked; FindCodes turns an empty
  // one away beforehand.
  if (marking.empty() || marking[0] != wanted[0]) return -1;
  std::map<std::string, int> groups;
  for (const std::string& group : IndexLetterGroups(marking.substr(1))) ++groups[group];
  for (const std::string& group : IndexLetterGroups(wanted.substr(1)))
    if (--groups[group] < 0) return -1;
  // What is left are the groups not asked for, weighed by their letters: a spare "aa" adds 2.
  int extra = 0;
  for (const auto& [group, count] : groups) extra += count * static_cast<int>(group.size());
  return extra;
}

void Append(std::vector<CodeRange>& ranges, int type, const SeriesLine& line, int extra) {
  if (!ranges.empty()) {
    CodeRange& last = ranges.back();
    if (last.high + 1 == type && last.marking == line.marking && last.types == line.types) {
      last.high = type;
      return;
    }
  }
  ranges.push_back({type, type, line.marking, line.types, extra});
}

}  // namespace

std::string CodeDigits(std::int32_t type_number) {
  std::string digits = std::to_string(type_number);
  // The min keeps the unsigned subtraction from wrapping round for numbers of five digits or more.
  digits.insert(0, 4 - std::min<std::size_t>(4, digits.size()), '0');
  return digits;
}

CodeSearch FindCodes(std::string_view international, const ReferenceIndex& index) {
  CodeSearch search;
  const int digit = DigitOfCategory(international.empty() ? '?' : international[0]);
  if (digit < 0) return search;
  // Code by code, each by the series line the sheet shows for it.
  struct Found {
    int type;
    const SeriesLine* line;
    int extra;
  };
  std::vector<Found> holding;
  // "K" gives digit 3, hence codes 3000 to 3999.
  for (int type = digit * kTypesPerCategory; type < (digit + 1) * kTypesPerCategory; ++type) {
    const SeriesLine* line = index.SeriesOfType(type);
    if (line == nullptr || line->whole_category) continue;
    if (SameLetters(international, line->marking)) {
      Append(search.ranges, type, *line, 0);
      continue;
    }
    const int extra = ExtraLetters(international, line->marking);
    if (extra > 0) holding.push_back({type, line, extra});
  }
  search.exact = !search.ranges.empty();
  if (search.exact) return search;
  // Stability matters: codes with equally many extra letters stay in rising order, which Append
  // needs to join neighbours.
  std::stable_sort(holding.begin(), holding.end(),
                   [](const Found& a, const Found& b) { return a.extra < b.extra; });
  for (const Found& found : holding) Append(search.ranges, found.type, *found.line, found.extra);
  return search;
}

}  // namespace trevo
