#pragma once
// The footnotes of the freight letter tables, as printed under each category's table in
// Decision 2011/314/EU, Appendix P (OJ L 144, pp. 75-87 for single wagons, pp. 88-95 for
// articulated and multiple wagons): which letters carry each sign and what kind of rule it is.
// The letter-rules model reads them to decide what a marking leaves unknown; the explanations
// of the index letters read them for their words.
#include <span>
#include <string_view>

namespace trevo::testing {

enum class WagonBuild { kSingle, kArticulated };

enum class FootnoteKind {
  kGauge1520,      // the letters are used only on wagons of 1520 mm gauge
  kGauge1435,      // the letters are used only on wagons of 1435 mm gauge
  kNeverTogether,  // `letters` are never marked on a wagon that carries one of `together`
  kMayHaveLess,    // wagons with `together` may fall short of the capacity `letters` state
  kOptional,       // `letters` may be left off a wagon that carries one of `together`
  kExplains,       // says what a letter covers; settles no field of its own
};

// `letters` and, for a rule between letters, `together` are the runs beside which the sign is
// shown: where the table prints it (a row's comment says where the print strays), and on both
// sides of a rule between letters.
struct LetterFootnote {
  char category;
  WagonBuild build;
  char sign;  // the footnote's letter in the table, 'a' for "(a)"
  FootnoteKind kind;
  std::string_view letters;   // the letter runs the rule is about, space-separated
  std::string_view together;  // kNeverTogether, kMayHaveLess: the other runs, space-separated
  std::string_view text;      // UTF-8, in the words of a screen line
  int page;                   // OJ L 144 page
};

// Every footnote of one category's table, in the order printed.
std::span<const LetterFootnote> FootnotesOf(char category, WagonBuild build);

// Whether `run` is one of the space-separated runs of `list`.
bool ListHas(std::string_view list, std::string_view run);

}  // namespace trevo::testing
