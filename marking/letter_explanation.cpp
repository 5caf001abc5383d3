/*
 * Turns a letter marking into a list of its letters, each with its meaning and the kind of table
 * it came from. ExplainLetters hands the international part to the coach or the freight reading as
 * its caller chooses, and the national part is added at the end. The freight reading first settles
 * whether the marking is one of joined units, since that picks the category's name, the tables and
 * the footnotes. The coach reading takes off the serial letters and then cuts the rest into runs.
 */
#include "marking/letter_explanation.h"

#include <algorithm>
#include <span>

namespace trevo {

namespace {

// The category is compared as it stands, so rows filed under '*' are found only by a caller that
// asks for '*'.
const IndexLetter* FindLetters(std::span<const IndexLetter> table, char category,
                               std::string_view letters) {
  for (const IndexLetter& row : table)
    if (row.category == category && row.letters == letters) return &row;
  return nullptr;
}

// Compares whole words of a list parted by spaces: in "a aa" the letters "aa" match the second
// word and not the start of another.
bool Carries(std::string_view list, std::string_view letters) {
  while (!list.empty()) {
    const std::size_t space = list.find(' ');
    if (list.substr(0, space) == letters) return true;
    // The last word has to end the list here: npos + 1 wraps to 0, which would give the same list
    // again and never finish.
    list = space == std::string_view::npos ? std::string_view{} : list.substr(space + 1);
  }
  return false;
}

std::vector<std::string> FootnotesOf(std::span<const LetterFootnote> table, char category,
                                     std::string_view letters) {
  std::vector<std::string> notes;
  for (const LetterFootnote& note : table)
    if (note.category == category && Carries(note.letters, letters))
      notes.push_back(std::string(note.sign) + " " + std::string(note.text));
  return notes;
}

LetterMeaning National(std::string letters) {
  return {std::move(letters), LetterMeaning::Source::kNational, std::string(kNationalMeaning), {}};
}

void ExplainFreight(std::string_view marking, LetterExplanation& out) {
  const char category_letter = marking[0];
  const WagonCategory* category = FindWagonCategory(category_letter);
  // A capital that is no category: a coach's letters read by the freight tables, which say
  // that no table has them.
  if (category == nullptr) {
    // Each letter gets its own entry, repeated ones included, and the function returns before any
    // lookup that needs a category.
    for (const char letter : marking)
      out.letters.push_back({std::string(1, letter), LetterMeaning::Source::kNotInTable, "", {}});
    return;
  }
  out.units = IsUnitsMarking(marking);
  out.letters.push_back({std::string(1, category_letter),
                         LetterMeaning::Source::kCategory,
                         std::string(out.units ? category->units_name : category->name),
                         {}});
  for (std::string& group : IndexLetterGroups(marking.substr(1))) {
    // Only the first letter of the group is compared, and a national group skips the tables
    // altogether.
    if (group[0] >= kFirstNationalLetter) {
      out.letters.push_back(National(std::move(group)));
      continue;
    }
    // The articulated table holds only what differs from the single wagon's, and lacks the
    // single wagon's load letters.
    const bool units_lack =
        out.units && std::find(std::begin(kNoUnitTableHas), std::end(kNoUnitTableHas), group) !=
                         std::end(kNoUnitTableHas);
    // The most particular table goes first: the units' own row, then the single wagon's row for
    // the category, then the row under '*'. A group in kNoUnitTableHas stops both fallbacks on a
    // units marking, so it stays not in the table.
    const IndexLetter* row =
        out.units ? FindLetters(kUnitWagonLetters, category_letter, group) : nullptr;
    if (row == nullptr && !units_lack)
      row = FindLetters(kSingleWagonLetters, category_letter, group);
    if (row == nullptr && !units_lack) row = FindLetters(kSingleWagonLetters, '*', group);
    LetterMeaning meaning{group, LetterMeaning::Source::kNotInTable, "", {}};
    if (row != nullptr) {
      meaning.source = LetterMeaning::Source::kIndex;
      meaning.meaning = std::string(row->meaning);
      // The footnotes follow the marking and not the row: a units marking takes the units'
      // footnotes even when its meaning came from the single wagon's table.
      meaning.footnotes = FootnotesOf(out.units ? kUnitWagonFootnotes : kSingleWagonFootnotes,
                                      category_letter, group);
    }
    out.letters.push_back(std::move(meaning));
  }
}

const CoachLetter* FindCoachLetters(std::span<const CoachLetter> table, std::string_view letters) {
  for (const CoachLetter& row : table)
    if (row.letters == letters) return &row;
  return nullptr;
}

void ExplainCoach(std::string_view marking, LetterExplanation& out) {
  std::vector<std::string_view> serials;
  std::string_view rest;
  SplitCoachSerials(marking, serials, rest);
  // The row is read without a null test, so each serial that SplitCoachSerials gives must be in
  // kCoachSerialLetters; a change to one has to be matched in the other.
  for (const std::string_view serial : serials)
    out.letters.push_back({std::string(serial),
                           LetterMeaning::Source::kSerial,
                           std::string(FindCoachLetters(kCoachSerialLetters, serial)->meaning),
                           {}});
  // Each turn takes at least one character, so the loop ends. Digits are taken as one number and
  // letters as a run of the same letter: "bb10z" would give "bb", "10" and "z".
  while (!rest.empty()) {
    const bool digits = rest[0] >= '0' && rest[0] <= '9';
    std::size_t length = 1;
    if (digits) {
      while (length < rest.size() && rest[length] >= '0' && rest[length] <= '9') ++length;
      out.letters.push_back({std::string(rest.substr(0, length)),
                             LetterMeaning::Source::kCompartments,
                             "liczba przedziałów",
                             {}});
    } else {
      while (length < rest.size() && rest[length] == rest[0]) ++length;
      const std::string_view group = rest.substr(0, length);
      // Only the letters of the table have a value across borders; all others are national.
      if (const CoachLetter* row = FindCoachLetters(kCoachIndexLetters, group))
        out.letters.push_back(
            {std::string(group), LetterMeaning::Source::kIndex, std::string(row->meaning), {}});
      else
        out.letters.push_back(National(std::string(group)));
    }
    rest.remove_prefix(length);
  }
}

}  // namespace

// False for an empty marking, an unknown category and a category with no articulated letters;
// otherwise one group equal to the articulated or multiple letters is enough.
bool IsUnitsMarking(std::string_view marking) {
  const WagonCategory* category = marking.empty() ? nullptr : FindWagonCategory(marking[0]);
  if (category == nullptr || category->articulated.empty()) return false;
  const std::vector<std::string> groups = IndexLetterGroups(marking.substr(1));
  return std::any_of(groups.begin(), groups.end(), [&](const std::string& group) {
    return group == category->articulated || group == category->multiple;
  });
}

LetterExplanation ExplainLetters(const LetterMarking& marking, bool coach) {
  LetterExplanation out;
  out.coach = coach;
  if (coach)
    ExplainCoach(marking.international, out);
  else
    ExplainFreight(marking.international, out);
  // The dash is put back in front, so the national part is listed whole as one entry, not letter
  // by letter.
  if (!marking.national.empty()) out.letters.push_back(National("-" + marking.national));
  return out;
}

}  // namespace trevo
