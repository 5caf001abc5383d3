#include "tests/data/letter_footnotes.h"

#include <algorithm>

namespace trevo::testing {
namespace {

using K = FootnoteKind;
// Short names that keep the rows below narrow. The sign that follows them has a meaning only
// within one category and build: for "ii" in H it is d on single wagons and b on articulated ones.
// Even there it is not a unique key, as the two T rows with sign a show, one for optional letters
// and one for forbidden pairs.
constexpr WagonBuild kS = WagonBuild::kSingle;
// The second list of runs in a row is filled only for the kinds that relate letters to each other:
// kMayHaveLess, kOptional and kNeverTogether. Rows about a gauge and rows that explain leave it
// empty.
constexpr WagonBuild kA = WagonBuild::kArticulated;

// Re-keyed from the tables; "letters" are the runs next to which the sign is printed, except
// where a comment says otherwise. One footnote that holds two rules is two rows.
constexpr LetterFootnote kFootnotes[] = {
    // Single wagons, OJ L 144, pp. 75-87.
    {'E', kS, 'a', K::kExplains, "c", "", "Klapy: tylko węglarki z płaską podłogą", 75},
    {'E', kS, 'b', K::kGauge1520, "ll mm p", "", "Tylko wagony na tor 1520 mm", 75},
    {'F', kS, 'a', K::kExplains, "c cc l ll o oo p pp", "",
     "F z wyładunkiem grawit.: bez płaskiej podłogi i wywrotu", 76},
    {'F', kS, 'b', K::kGauge1520, "ppp", "", "Tylko tor 1520 mm", 76},
    {'G', kS, 'a', K::kGauge1520, "bb ll p", "", "Tylko tor 1520 mm", 77},
    {'G', kS, 'b', K::kExplains, "h", "",
     "Owoce/warzywa: tylko z dodatkowymi otworami przy podłodze", 77},
    // Printed on b, f and fff; what may fall short is the capacity, which o states too.
    {'H', kS, 'a', K::kMayHaveLess, "b", "f fff", "2-osiowe z f lub fff mogą mieć poniżej 70 m3",
     78},
    {'H', kS, 'b', K::kGauge1520, "dd gg hh ll mm p", "", "Tylko tor 1520 mm", 78},
    {'H', kS, 'c', K::kExplains, "h", "",
     "Owoce/warzywa: tylko z dodatkowymi otworami przy podłodze", 78},
    {'H', kS, 'd', K::kGauge1435, "ii", "", "Tylko tor 1435 mm", 78},
    {'H', kS, 'e', K::kExplains, "l", "", "Ściany działowe można czasowo wyjąć", 78},
    {'I', kS, 'a', K::kNeverTogether, "l", "g gg i ii", "Nie łączyć l z g, gg, i, ii", 79},
    {'I', kS, 'b', K::kExplains, "g i", "", "g+i: pojedynczo lub w grupie chłodzonej mechanicznie",
     79},
    {'I', kS, 'c', K::kExplains, "i ii", "",
     "Wagon techniczny: fabryka, warsztat, sypialny obsługi", 79},
    {'I', kS, 'd', K::kNeverTogether, "o", "l", "Nie łączyć o z l", 79},
    {'I', kS, 'e', K::kGauge1520, "mm", "", "Tylko tor 1520 mm", 79},
    {'K', kS, 'a', K::kExplains, "g", "", "g w K: tylko doposażone; wyłącznie kontenerowe = kat. L",
     80},
    {'K', kS, 'b', K::kNeverTogether, "p", "i", "Nie łączyć p z i", 80},
    {'L', kS, 'a', K::kOptional, "l p", "b c d e g h hh i ii",
     "l/p opcjonalne przy b,c,d,e,g,h,hh,i,ii", 81},
    {'L', kS, 'b', K::kExplains, "g", "", "Wyłącznie do kontenerów (bez pa)", 81},
    {'L', kS, 'c', K::kExplains, "h hh", "", "Wyłącznie do kręgów blach", 81},
    {'L', kS, 'd', K::kGauge1435, "ii", "", "Tylko tor 1435 mm", 81},
    {'R', kS, 'a', K::kExplains, "g", "", "g w R: tylko doposażone; wyłącznie kontenerowe = kat. S",
     83},
    // The table says "containers" here, repeating (a); steel coils are meant.
    {'R', kS, 'b', K::kExplains, "h hh", "", "h/hh w R: tylko doposażone; wyłącznie = kat. S", 83},
    {'R', kS, 'c', K::kNeverTogether, "oo p", "i", "Nie łączyć oo ani p z i", 83},
    {'S', kS, 'a', K::kGauge1520, "aaa mmm", "", "Tylko tor 1520 mm", 84},
    {'S', kS, 'b', K::kOptional, "l p", "b c d e g gg h hh i ii",
     "l/p opcjonalne przy b,c,d,e,g,gg,h,hh,i,ii", 84},
    {'S', kS, 'c', K::kExplains, "d g gg", "", "Kontenery/nadwozia + pojazdy: g lub gg oraz d", 84},
    {'S', kS, 'd', K::kExplains, "g gg", "", "Wyłącznie kontenery lub nadwozia (chwytak/spreader)",
     84},
    {'S', kS, 'e', K::kExplains, "h hh", "", "Wyłącznie do kręgów blach", 84},
    {'S', kS, 'f', K::kGauge1435, "ii", "", "Tylko tor 1435 mm", 84},
    {'T', kS, 'a', K::kOptional, "e", "b", "e opcjonalne przy b", 85},
    {'T', kS, 'a', K::kNeverTogether, "e", "d dd i l ll o oo p pp",
     "Nie łączyć e z d,dd,i,l,ll,o,oo,p,pp", 85},
    {'T', kS, 'b', K::kNeverTogether, "b m", "d dd l ll o oo p pp",
     "Nie łączyć b ani m z d,dd,l,ll,o,oo,p,pp", 85},
    // (b) and (c) are printed on e (the door height) too, which neither names nor unloads:
    // stray signs.
    {'T', kS, 'c', K::kExplains, "d dd l ll o oo p pp", "",
     "T z wyład. grawit.: dach/właz na całej długości, bez wywrotu", 85},
    {'U', kS, 'a', K::kExplains, "d dd l ll o oo p pp", "",
     "U z wyład. grawit.: kryty, załadunek otworami w dachu", 86},
    {'U', kS, 'b', K::kExplains, "i", "", "Np. wagony z obniżoną podłogą lub wnęką środkową", 86},
    {'U', kS, 'c', K::kNeverTogether, "n", "i", "Nie łączyć n z i", 86},
    {'Z', kS, 'a', K::kGauge1520, "b d p", "", "Tylko tor 1520 mm", 87},
    {'Z', kS, 'b', K::kNeverTogether, "c", "g", "Nie łączyć c z g", 87},
    // Articulated and multiple wagons, OJ L 144, pp. 88-95.
    {'F', kA, 'a', K::kExplains, "c cc l ll o oo p pp", "",
     "F z wyładunkiem grawit.: bez płaskiej podłogi i wywrotu", 88},
    {'H', kA, 'a', K::kExplains, "h", "",
     "Owoce/warzywa: tylko z dodatkowymi otworami przy podłodze", 89},
    {'H', kA, 'b', K::kGauge1435, "ii", "", "Tylko tor 1435 mm", 89},
    {'H', kA, 'c', K::kExplains, "l ll", "", "Ściany działowe można czasowo wyjąć", 89},
    {'I', kA, 'a', K::kNeverTogether, "l", "g gg i ii", "Nie łączyć l z g, gg, i, ii", 90},
    {'I', kA, 'b', K::kExplains, "i ii", "",
     "Wagon techniczny: fabryka, warsztat, sypialny obsługi", 90},
    {'I', kA, 'c', K::kNeverTogether, "o", "l", "Nie łączyć o z l", 90},
    {'L', kA, 'a', K::kOptional, "l p", "b c d e g h hh i ii",
     "l/p opcjonalne przy b,c,d,e,g,h,hh,i,ii", 91},
    {'L', kA, 'b', K::kExplains, "g", "", "Wyłącznie do kontenerów (bez pa)", 91},
    {'L', kA, 'c', K::kExplains, "h hh", "", "Wyłącznie do kręgów blach", 91},
    {'L', kA, 'd', K::kGauge1435, "ii", "", "Tylko tor 1435 mm", 91},
    {'S', kA, 'a', K::kOptional, "l p", "b c d e g gg h hh i ii",
     "l/p opcjonalne przy b,c,d,e,g,gg,h,hh,i,ii", 92},
    {'S', kA, 'b', K::kExplains, "d g gg", "", "Kontenery/nadwozia + pojazdy: g lub gg oraz d", 92},
    {'S', kA, 'c', K::kExplains, "g gg", "", "Wyłącznie kontenery lub nadwozia (chwytak/spreader)",
     92},
    {'S', kA, 'd', K::kExplains, "h hh", "", "Wyłącznie do kręgów blach", 92},
    {'S', kA, 'e', K::kGauge1435, "ii", "", "Tylko tor 1435 mm", 92},
    // b is the door height here; the sign is printed on dd to pp, d is named in the text only.
    {'T', kA, 'a', K::kNeverTogether, "b", "d dd i l ll o oo p pp",
     "Nie łączyć b z d,dd,i,l,ll,o,oo,p,pp", 93},
    // Printed on b (the door height here) too, a stray sign.
    {'T', kA, 'b', K::kExplains, "d dd l ll o oo p pp", "",
     "T z wyład. grawit.: dach/właz na całej długości, bez wywrotu", 93},
    // The print puts (b), the examples of i, beside l, ll, o and oo (and both signs on oo),
    // where the unloading letters' (a) is meant.
    {'U', kA, 'a', K::kExplains, "d dd l ll o oo p pp", "",
     "U z wyład. grawit.: kryty, załadunek otworami w dachu", 94},
    {'U', kA, 'b', K::kExplains, "i", "", "Np. wagony z obniżoną podłogą lub wnęką środkową", 94},
    {'Z', kA, 'a', K::kNeverTogether, "c", "g", "Nie łączyć c z g", 95},
};

}  // namespace

// Returns the rows in table order, and an empty span when there are none, as for E with
// kArticulated or for O with either build. The span points into the constant table, so it stays
// valid for the whole run and the caller frees nothing.
std::span<const LetterFootnote> FootnotesOf(char category, WagonBuild build) {
  // If no row fits, this is the end of the table. The next search then covers an empty range and
  // also returns the end, so no special case is needed.
  const auto* first = std::find_if(
      std::begin(kFootnotes), std::end(kFootnotes),
      [&](const LetterFootnote& f) { return f.category == category && f.build == build; });
  // Stops at the first row of another category or build. For E with kSingle the group starts at
  // row 0 and this finds row 2, the first of F, which gives two rows. A row added away from its
  // group would be left out silently, so new rows must go beside their own. For the last group, Z
  // with kArticulated, the search runs to the end of the table.
  const auto* last = std::find_if(first, std::end(kFootnotes), [&](const LetterFootnote& f) {
    return f.category != category || f.build != build;
  });
  return {first, last};
}

// Compares whole runs, not parts of them: "ll mm p" has "ll" but not "l", which a plain substring
// search would report. Case counts, and the order of the runs does not.
bool ListHas(std::string_view list, std::string_view run) {
  while (!list.empty()) {
    const auto space = list.find(' ');
    // For the last run there is no space left, and a length of npos takes all that remains.
    if (list.substr(0, space) == run) return true;
    // The last run needs its own case: npos + 1 wraps to 0, so the list would stay as it is and
    // the loop would never end. Otherwise "ll mm p" shrinks to "mm p", then "p", then nothing.
    list = space == std::string_view::npos ? "" : list.substr(space + 1);
  }
  // Also the answer for an empty list, so a row without a second list matches no run there.
  return false;
}

}  // namespace trevo::testing
