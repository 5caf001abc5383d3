#pragma once
// The official letter tables, as data: the index letters of freight wagons by category (single
// wagons, and the letters that differ for articulated and multiple wagons), the footnotes that
// limit them, the letters of hauled passenger stock, the countries' alphabetical codes and the
// interoperability marks written beside a number. Texts are UTF-8.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trevo {

// A letter or a group of one letter repeated ("a", "kk", "fff"); category '*' is every category.
struct IndexLetter {
  char category;
  std::string_view letters;
  std::string_view meaning;
};

// A footnote sign of a category's table and the letters that carry it, space-separated.
struct LetterFootnote {
  char category;
  std::string_view sign;
  std::string_view text;
  std::string_view letters;
};

struct WagonCategory {
  char letter;
  std::string_view name;         // the category's reference wagon
  std::string_view units_name;   // its articulated or multiple reference wagon; "" if none
  std::string_view articulated;  // the letter that makes a wagon articulated; "" if none
  std::string_view multiple;     // the letters that make it multiple
};

struct CoachLetter {
  std::string_view letters;
  std::string_view meaning;
};

struct Country {
  std::string_view code;  // alphabetical, as written before the keeper marking
  int number;             // digits 3 and 4; 0 for a country that has none
  std::string_view name;
};

// A company code that the 2012 table let a company go on using instead of its country's.
struct FormerCompanyCode {
  int number;
  std::string_view company;
  std::string_view country;
};

enum class MarkTie { kFreightFirstDigitZeroToThree, kCoach };

struct InteroperabilityMark {
  std::string_view mark;
  std::string_view meaning;
  MarkTie tie;
};

extern const std::span<const WagonCategory> kWagonCategories;
extern const std::span<const IndexLetter> kSingleWagonLetters;
extern const std::span<const IndexLetter> kUnitWagonLetters;
extern const std::span<const LetterFootnote> kSingleWagonFootnotes;
extern const std::span<const LetterFootnote> kUnitWagonFootnotes;
extern const std::span<const CoachLetter> kCoachSerialLetters;
extern const std::span<const CoachLetter> kCoachIndexLetters;
extern const std::span<const Country> kCountries;
extern const std::span<const FormerCompanyCode> kFormerCompanyCodes;
extern const std::span<const InteroperabilityMark> kInteroperabilityMarks;

// What national letters mean: each state sets it.
inline constexpr std::string_view kNationalMeaning = "znaczenie krajowe (ustala państwo)";
inline constexpr char kFirstNationalLetter = 't';
// The articulated and multiple wagons' tables have no load letters (OJ L 144, pp. 88-95), though
// the single wagons' tables of the same categories have them.
inline constexpr std::string_view kNoUnitTableHas[] = {"k", "kk", "n"};

const WagonCategory* FindWagonCategory(char letter);
// The index letters of a freight marking (after its category letter) as groups of one letter:
// "Habbiillnss" gives a, bb, ii, ll, n, ss.
std::vector<std::string> IndexLetterGroups(std::string_view letters);
// A freight marking's category letter and its groups in sorted order, so that two markings with
// the same groups written in another order give the same key: "Eaos" and "Eoas" give "E a o s".
std::string LetterGroupsKey(std::string_view marking);
// Whether a category's tables (single, articulated or common letters) have a group.
bool CategoryHasLetters(char category, std::string_view group);
// The category letter that digits 5 and 6 of a freight number stand for.
char CategoryOfDigits(char digit5, char digit6);

}  // namespace trevo
