/*
 * Holds the fixed tables behind wagon and coach markings, and the small lookups that read them.
 * The rows sit in constexpr arrays private to this file; other code sees them as the read-only
 * spans near the end, so nothing here changes at run time and no call depends on an earlier one.
 * Two paths lead to a category letter: it is the first character of a painted freight marking, or
 * it is worked out from two digits of the wagon number. The letters after it are cut into runs of
 * one repeated character, and a run is the unit that the letter tables, the footnote lists and the
 * comparison key all use.
 */
#include "marking/letter_tables.h"

#include <algorithm>

namespace trevo {

namespace {

// Decision 2011/314/EU, Appendix P, OJ L 144: index letters of single wagons pp. 75-87, of
// articulated and multiple wagons pp. 88-95, footnotes beside them; letters of hauled
// passenger stock p. 96; country codes pp. 63-64 and 100-101; marks beside the number
// pp. 65-66. The RIV and RIC marks are the older agreements', not in that text.

constexpr WagonCategory kWagonCategoriesRows[] = {
    {'E', "węglarka zwykła, wywrót boczny i czołowy, płaska podłoga", "", "", ""},
    {'F', "węglarka specjalna",
     "węglarka specjalna przegubowa lub wieloczłonowa, 2 człony na osiach, lu 22-27 m", "r", "rr"},
    {'G', "wagon kryty zwykły, co najmniej 8 otworów wentylacyjnych", "", "", ""},
    {'H', "wagon kryty specjalny",
     "wagon kryty specjalny przegubowy lub wieloczłonowy, 2 człony na osiach, lu 22-27 m", "r",
     "rr"},
    {'I', "chłodnia, izolacja IN, wentylacja, kraty, zbiorniki lodu od 3,5 m³",
     "chłodnia przegubowa lub wieloczłonowa, izolacja IN, wentylacja, kraty, zbiorniki lodu od "
     "3,5 m³, 2 człony na osiach, lu 22-27 m",
     "r", "rr"},
    {'K', "platforma 2-osiowa zwykła, burty opuszczane, krótkie kłonice", "", "", ""},
    {'L', "platforma 2-osiowa specjalna",
     "platforma specjalna przegubowa lub wieloczłonowa, 2 człony na osiach, lu 22-27 m", "a", "aa"},
    {'O', "wagon mieszany platforma/węglarka, burty lub ściany czołowe opuszczane, kłonice", "", "",
     ""},
    {'R', "platforma wózkowa zwykła, opuszczane ściany czołowe, kłonice", "", "", ""},
    {'S', "platforma wózkowa specjalna",
     "platforma wózkowa przegubowa lub wieloczłonowa, 2 człony, lu 22-27 m", "r", "rr"},
    {'T', "wagon z otwieranym dachem",
     "wagon z otwieranym dachem przegubowy lub wieloczłonowy, 2 człony na osiach, lu 22-27 m", "r",
     "rr"},
    {'U', "wagon specjalny (poza F, H, L, S, Z)",
     "wagon specjalny przegubowy lub wieloczłonowy, 2 człony na osiach, lu 22-27 m", "r", "rr"},
    {'Z', "cysterna, zbiornik metalowy, ciecze lub gazy",
     "cysterna przegubowa lub wieloczłonowa, zbiornik metalowy, ciecze lub gazy, 2 człony na "
     "osiach, lu 22-27 m",
     "r", "rr"},
};

// A row is found by category and whole group together, as the same letter changes meaning between
// categories: "a" is 4 axles in E, 3 axles in O and 6 axles in S. The rows under '*' hold for any
// category. Limits differ too, so a row can't be copied across: for 2 axles "n" starts above 30 t
// in G, 28 t in H and 25 t in I. Where "kk" gives three ranges with no axle counts, they follow
// the order of "k": in E, 20–25 t is for 2 axles, 40–50 t for 4, 50–60 t for 6 or more.
constexpr IndexLetter kSingleWagonLettersRows[] = {
    {'*', "q", "przewód ogrzewania elektr. (wszystkie napięcia)"},
    {'*', "qq", "przewód i instalacja ogrzewania elektrycznego"},
    {'*', "s", "dopuszczony do jazdy w warunkach „s”"},
    {'*', "ss", "dopuszczony do jazdy w warunkach „ss”"},
    {'E', "a", "4 osie"},
    {'E', "aa", "6 osi lub więcej"},
    {'E', "c", "klapy w podłodze (wyładunek grawitacyjny)"},
    {'E', "k", "ładowność: 2 osie <20 t; 4 osie <40 t; ≥6 osi <50 t"},
    {'E', "kk", "ładowność: 20–25 t; 40–50 t; 50–60 t"},
    {'E', "l", "bez wywrotu bocznego"},
    {'E', "ll", "bez klap w podłodze (tylko 1520 mm)"},
    {'E', "m", "krótki: 2 osie lu <7,70 m; ≥4 osie lu <12 m"},
    {'E', "mm", "≥4 osie, lu >12 m (tylko 1520 mm)"},
    {'E', "n", "ładowność: 2 osie >30 t; 4 osie >60 t; ≥6 >75 t"},
    {'E', "o", "bez wywrotu czołowego"},
    {'E', "p", "z budką hamulcową (tylko 1520 mm)"},
    {'F', "a", "4 osie"},
    {'F', "aa", "6 osi lub więcej"},
    {'F', "b", "duża pojemność, na osiach (>45 m³)"},
    {'F', "c", "wyładunek dozowany, dwustronny naprzemienny, górny"},
    {'F', "cc", "wyładunek dozowany, dwustronny naprzemienny, dolny"},
    {'F', "f", "do ruchu z Wielką Brytanią"},
    {'F', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'F', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'F', "k", "ładowność: 2/3 osie <20 t; 4 osie <40 t; ≥6 <50 t"},
    {'F', "kk", "ładowność: 20–25 t; 40–50 t; 50–60 t"},
    {'F', "l", "wyładunek masowy, dwustronny jednoczesny, górny"},
    {'F', "ll", "wyładunek masowy, dwustronny jednoczesny, dolny"},
    {'F', "n", "ładowność: 2 osie >30 t; 3 >40 t; 4 >60 t; ≥6 >75 t"},
    {'F', "o", "wyładunek masowy, osiowy, górny"},
    {'F', "oo", "wyładunek masowy, osiowy, dolny"},
    {'F', "p", "wyładunek dozowany, osiowy, górny"},
    {'F', "pp", "wyładunek dozowany, osiowy, dolny"},
    {'F', "ppp", "z budką hamulcową (tylko 1520 mm)"},
    {'G', "a", "4 osie"},
    {'G', "aa", "6 osi lub więcej"},
    {'G', "b", "duża pojemność: 2 osie lu ≥12 m i ≥70 m³; ≥4 osie ≥18 m"},
    {'G', "bb", "4 osie, lu >18 m (tylko 1520 mm)"},
    {'G', "g", "do przewozu zboża"},
    {'G', "h", "do owoców i warzyw"},
    {'G', "k", "ładowność: 2 osie <20 t; 4 osie <40 t; ≥6 <50 t"},
    {'G', "kk", "ładowność: 20–25 t; 40–50 t; 50–60 t"},
    {'G', "l", "mniej niż 8 otworów wentylacyjnych"},
    {'G', "ll", "powiększone otwory drzwiowe (tylko 1520 mm)"},
    {'G', "m", "krótki: 2 osie lu <9 m; ≥4 osie lu <15 m"},
    {'G', "n", "ładowność: 2 osie >30 t; 4 osie >60 t; ≥6 >75 t"},
    {'G', "o", "2 osie, lu <12 m i pojemność ≥70 m³"},
    {'G', "p", "z budką hamulcową (tylko 1520 mm)"},
    {'H', "a", "4 osie"},
    {'H', "aa", "6 osi lub więcej"},
    {'H', "b", "2 osie: lu 12–14 m i ≥70 m³; ≥4 osie: lu 18–<22 m"},
    {'H', "bb", "2 osie: lu ≥14 m; ≥4 osie: lu ≥22 m"},
    {'H', "c", "drzwi czołowe"},
    {'H', "cc", "drzwi czołowe, wyposażenie do przewozu aut"},
    {'H', "d", "klapy w podłodze"},
    {'H', "dd", "nadwozie wywrotne (tylko 1520 mm)"},
    {'H', "e", "2 piętra"},
    {'H', "ee", "3 piętra lub więcej"},
    {'H', "f", "do ruchu z Wielką Brytanią"},
    {'H', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'H', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'H', "g", "do przewozu zboża"},
    {'H', "gg", "do cementu (tylko 1520 mm)"},
    {'H', "h", "do owoców i warzyw"},
    {'H', "hh", "do nawozów mineralnych (tylko 1520 mm)"},
    {'H', "i", "ściany otwierane lub przesuwne"},
    {'H', "ii", "bardzo wytrzymałe ściany przesuwne (tylko 1435 mm)"},
    {'H', "k", "ładowność: 2 osie <20 t; 4 osie <40 t; ≥6 <50 t"},
    {'H', "kk", "ładowność: 20–25 t; 40–50 t; 50–60 t"},
    {'H', "l", "ruchome ściany działowe"},
    {'H', "ll", "ryglowane ruchome ściany działowe (tylko 1520 mm)"},
    {'H', "m", "krótki: 2 osie lu <9 m; ≥4 osie lu <15 m"},
    {'H', "mm", "≥4 osie, lu >18 m (tylko 1520 mm)"},
    {'H', "n", "ładowność: 2 osie >28 t; 4 osie >60 t; ≥6 >75 t"},
    {'H', "o", "2 osie, lu 12–14 m i pojemność ≥70 m³"},
    {'H', "p", "z budką hamulcową (tylko 1520 mm)"},
    {'I', "a", "4 osie"},
    {'I', "b", "2 osie, duża powierzchnia 22–27 m²"},
    {'I', "bb", "2 osie, bardzo duża powierzchnia >27 m²"},
    {'I', "c", "z hakami do mięsa"},
    {'I', "d", "do ryb"},
    {'I', "e", "wentylacja elektryczna"},
    {'I', "f", "do ruchu z Wielką Brytanią"},
    {'I', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'I', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'I', "g", "chłodzenie mechaniczne"},
    {'I', "gg", "chłodzenie gazem skroplonym"},
    {'I', "h", "izolacja termiczna klasy IR"},
    {'I', "i", "chłodzony agregatem wagonu towarzyszącego"},
    {'I', "ii", "wagon techniczny towarzyszący"},
    {'I', "k", "ładowność: 2 osie <15 t; 4 osie <30 t"},
    {'I', "l", "izoterma bez zbiorników lodu"},
    {'I', "m", "powierzchnia: 2 osie <19 m²; 4 osie <39 m²"},
    {'I', "mm", "4 osie, powierzchnia ≥39 m² (tylko 1520 mm)"},
    {'I', "n", "ładowność: 2 osie >25 t; 4 osie >40 t"},
    {'I', "o", "zbiorniki lodu poniżej 3,5 m³"},
    {'I', "p", "bez krat podłogowych"},
    {'K', "b", "długie kłonice"},
    {'K', "g", "doposażony do przewozu kontenerów"},
    {'K', "i", "zdejmowane przykrycie, stałe ściany czołowe"},
    {'K', "j", "urządzenie amortyzujące"},
    {'K', "k", "ładowność <20 t"},
    {'K', "kk", "ładowność 20–25 t"},
    {'K', "l", "bez kłonic"},
    {'K', "m", "lu 9–<12 m"},
    {'K', "mm", "lu <9 m"},
    {'K', "n", "ładowność >30 t"},
    {'K', "o", "stałe burty"},
    {'K', "p", "bez burt"},
    {'K', "pp", "burty zdejmowane"},
    {'L', "b", "mocowania do średnich kontenerów (pa)"},
    {'L', "c", "z obrotnicą"},
    {'L', "d", "do przewozu aut, bez pokładu"},
    {'L', "e", "z pokładami do przewozu aut"},
    {'L', "f", "do ruchu z Wielką Brytanią"},
    {'L', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'L', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'L', "g", "do kontenerów (oprócz pa)"},
    {'L', "h", "do kręgów blach, oś poziomo w poprzek"},
    {'L', "hh", "do kręgów blach, oś pionowo"},
    {'L', "i", "zdejmowane przykrycie, stałe ściany czołowe"},
    {'L', "ii", "bardzo wytrzymałe metalowe przykrycie (1435 mm)"},
    {'L', "j", "urządzenie amortyzujące"},
    {'L', "k", "ładowność <20 t"},
    {'L', "kk", "ładowność 20–25 t"},
    {'L', "l", "bez kłonic"},
    {'L', "m", "lu 9–<12 m"},
    {'L', "mm", "lu <9 m"},
    {'L', "n", "ładowność >30 t"},
    {'L', "p", "bez burt"},
    {'O', "a", "3 osie"},
    {'O', "f", "do ruchu z Wielką Brytanią"},
    {'O', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'O', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'O', "k", "ładowność <20 t"},
    {'O', "kk", "ładowność 20–25 t"},
    {'O', "l", "bez kłonic"},
    {'O', "m", "lu 9–<12 m"},
    {'O', "mm", "lu <9 m"},
    {'O', "n", "ładowność: 2 osie >30 t; 3 osie >40 t"},
    {'R', "b", "lu ≥22 m"},
    {'R', "e", "opuszczane burty"},
    {'R', "g", "doposażony do przewozu kontenerów"},
    {'R', "h", "do kręgów blach, oś poziomo w poprzek"},
    {'R', "hh", "do kręgów blach, oś pionowo"},
    {'R', "i", "zdejmowane przykrycie, stałe ściany czołowe"},
    {'R', "j", "urządzenie amortyzujące"},
    {'R', "k", "ładowność <40 t"},
    {'R', "kk", "ładowność 40–50 t"},
    {'R', "l", "bez kłonic"},
    {'R', "m", "lu 15–<18 m"},
    {'R', "mm", "lu <15 m"},
    {'R', "n", "ładowność >60 t"},
    {'R', "o", "stałe ściany czołowe niższe niż 2 m"},
    {'R', "oo", "stałe ściany czołowe 2 m lub wyższe"},
    {'R', "p", "bez opuszczanych ścian czołowych"},
    {'R', "pp", "burty zdejmowane"},
    {'S', "a", "6 osi (2 wózki 3-osiowe)"},
    {'S', "aa", "8 osi lub więcej"},
    {'S', "aaa", "4 osie (2 wózki 2-osiowe), tylko 1520 mm"},
    {'S', "b", "mocowania do średnich kontenerów (pa)"},
    {'S', "c", "z obrotnicą"},
    {'S', "d", "do przewozu aut, bez pokładu"},
    {'S', "e", "z pokładami do przewozu aut"},
    {'S', "f", "do ruchu z Wielką Brytanią"},
    {'S', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'S', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'S', "g", "do kontenerów, dł. ładunkowa ≤60 stóp"},
    {'S', "gg", "do kontenerów, dł. ładunkowa >60 stóp"},
    {'S', "h", "do kręgów blach, oś poziomo w poprzek"},
    {'S', "hh", "do kręgów blach, oś pionowo"},
    {'S', "i", "zdejmowane przykrycie, stałe ściany czołowe"},
    {'S', "ii", "bardzo wytrzymałe metalowe przykrycie (1435 mm)"},
    {'S', "j", "urządzenie amortyzujące"},
    {'S', "k", "ładowność: 4 osie <40 t; ≥6 osi <50 t"},
    {'S', "kk", "ładowność: 4 osie 40–50 t; ≥6 osi 50–60 t"},
    {'S', "l", "bez kłonic"},
    {'S', "m", "4 osie lu 15–<18 m; ≥6 osi lu 18–<22 m"},
    {'S', "mm", "4 osie lu <15 m; ≥6 osi lu <18 m"},
    {'S', "mmm", "4 osie, lu ≥22 m (tylko 1520 mm)"},
    {'S', "n", "ładowność: 4 osie >60 t; ≥6 osi >75 t"},
    {'S', "p", "bez burt"},
    {'T', "a", "4 osie"},
    {'T', "aa", "6 osi lub więcej"},
    {'T', "b", "duża pojemność: 2 osie lu ≥12 m; ≥4 osie ≥18 m"},
    {'T', "c", "drzwi czołowe"},
    {'T', "d", "wyładunek dozowany, dwustronny naprzemienny, górny"},
    {'T', "dd", "wyładunek dozowany, dwustronny naprzemienny, dolny"},
    {'T', "e", "prześwit drzwi wyższy niż 1,90 m"},
    {'T', "f", "do ruchu z Wielką Brytanią"},
    {'T', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'T', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'T', "g", "do przewozu zboża"},
    {'T', "h", "do kręgów blach, oś poziomo w poprzek"},
    {'T', "hh", "do kręgów blach, oś pionowo"},
    {'T', "i", "ściany otwierane"},
    {'T', "j", "urządzenie amortyzujące"},
    {'T', "k", "ładowność: 2 osie <20 t; 4 osie <40 t; ≥6 <50 t"},
    {'T', "kk", "ładowność: 20–25 t; 40–50 t; 50–60 t"},
    {'T', "l", "wyładunek masowy, dwustronny jednoczesny, górny"},
    {'T', "ll", "wyładunek masowy, dwustronny jednoczesny, dolny"},
    {'T', "m", "krótki: 2 osie lu <9 m; ≥4 osie lu <15 m"},
    {'T', "n", "ładowność: 2 osie >30 t; 4 osie >60 t; ≥6 >75 t"},
    {'T', "o", "wyładunek masowy, osiowy, górny"},
    {'T', "oo", "wyładunek masowy, osiowy, dolny"},
    {'T', "p", "wyładunek dozowany, osiowy, górny"},
    {'T', "pp", "wyładunek dozowany, osiowy, dolny"},
    {'U', "a", "4 osie"},
    {'U', "aa", "6 osi lub więcej"},
    {'U', "c", "rozładunek pod ciśnieniem"},
    {'U', "d", "wyładunek dozowany, dwustronny naprzemienny, górny"},
    {'U', "dd", "wyładunek dozowany, dwustronny naprzemienny, dolny"},
    {'U', "f", "do ruchu z Wielką Brytanią"},
    {'U', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'U', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'U', "g", "do przewozu zboża"},
    {'U', "i", "do ładunków poza skrajnią (np. obniżona podłoga)"},
    {'U', "k", "ładowność: 2/3 osie <20 t; 4 osie <40 t; ≥6 <50 t"},
    {'U', "kk", "ładowność: 20–25 t; 40–50 t; 50–60 t"},
    {'U', "l", "wyładunek masowy, dwustronny jednoczesny, górny"},
    {'U', "ll", "wyładunek masowy, dwustronny jednoczesny, dolny"},
    {'U', "n", "ładowność: 2 osie >30 t; 3 >40 t; 4 >60 t; ≥6 >75 t"},
    {'U', "o", "wyładunek masowy, osiowy, górny"},
    {'U', "oo", "wyładunek masowy, osiowy, dolny"},
    // The table prints "bulk" where F and T print "controlled": its word, and the likely one.
    {'U', "p", "wyładunek masowy (zapewne dozowany), osiowy, górny"},
    {'U', "pp", "wyładunek masowy (zapewne dozowany), osiowy, dolny"},
    {'Z', "a", "4 osie"},
    {'Z', "aa", "6 osi lub więcej"},
    {'Z', "b", "do produktów naftowych (tylko 1520 mm)"},
    {'Z', "c", "rozładunek pod ciśnieniem"},
    {'Z', "d", "do żywności i chemikaliów (tylko 1520 mm)"},
    {'Z', "e", "z urządzeniem grzewczym"},
    {'Z', "f", "do ruchu z Wielką Brytanią"},
    {'Z', "ff", "do ruchu z W. Brytanią tylko przez tunel"},
    {'Z', "fff", "do ruchu z W. Brytanią tylko promem"},
    {'Z', "g", "gazy sprężone, skroplone lub rozpuszczone pod ciśn."},
    {'Z', "i", "zbiornik z materiału niemetalowego"},
    {'Z', "j", "urządzenie amortyzujące"},
    {'Z', "k", "ładowność: 2/3 osie <20 t; 4 osie <40 t; ≥6 <50 t"},
    {'Z', "kk", "ładowność: 20–25 t; 40–50 t; 50–60 t"},
    {'Z', "n", "ładowność: 2 osie >30 t; 3 >40 t; 4 >60 t; ≥6 >75 t"},
    {'Z', "p", "z budką hamulcową (tylko 1520 mm)"},
};

// Kept apart from the single wagons' table because the same group means something else there: "a"
// of a single F is 4 axles, here it is bogies. For two units the length letters fill in around the
// 22-27 m of the category's own text: an F with lu 24 m has none, 28 m gives "m", 20 m gives "mm".
// L is shifted: 28 m gives "r", 20 m "m", 17 m "mm", and its "a" and "aa" do the work of "r" and
// "rr" elsewhere. The number of units is e/ee in F, H, T and U, o/oo in L, S and Z, but oo/ee in
// I.
constexpr IndexLetter kUnitWagonLettersRows[] = {
    {'F', "a", "na wózkach"},
    {'F', "e", "3 człony"},
    {'F', "ee", "4 człony lub więcej"},
    {'F', "m", "2 człony, lu ≥27 m"},
    {'F', "mm", "2 człony, lu <22 m"},
    {'F', "r", "wagon przegubowy"},
    {'F', "rr", "wagon wieloczłonowy"},
    {'H', "a", "na wózkach"},
    {'H', "e", "3 człony"},
    {'H', "ee", "4 człony lub więcej"},
    {'H', "m", "2 człony, lu ≥27 m"},
    {'H', "mm", "2 człony, lu <22 m"},
    {'H', "r", "wagon przegubowy"},
    {'H', "rr", "wagon wieloczłonowy"},
    {'I', "a", "na wózkach"},
    {'I', "ee", "4 człony lub więcej (e = wentylacja elektr.)"},
    {'I', "oo", "3 człony"},
    {'I', "m", "2 człony, lu ≥27 m"},
    {'I', "mm", "2 człony, lu <22 m"},
    {'I', "r", "wagon przegubowy"},
    {'I', "rr", "wagon wieloczłonowy"},
    {'L', "a", "wagon przegubowy"},
    {'L', "aa", "wagon wieloczłonowy"},
    {'L', "m", "2 człony, lu 18–<22 m"},
    {'L', "mm", "2 człony, lu <18 m"},
    {'L', "o", "3 człony"},
    {'L', "oo", "4 człony lub więcej"},
    {'L', "r", "2 człony, lu ≥27 m"},
    {'S', "m", "2 człony, lu ≥27 m"},
    {'S', "mm", "2 człony, lu <22 m"},
    {'S', "o", "3 człony"},
    {'S', "oo", "4 człony lub więcej"},
    {'S', "r", "wagon przegubowy"},
    {'S', "rr", "wagon wieloczłonowy"},
    {'T', "a", "na wózkach"},
    {'T', "b", "prześwit drzwi wyższy niż 1,90 m"},
    {'T', "e", "3 człony"},
    {'T', "ee", "4 człony lub więcej"},
    {'T', "m", "2 człony, lu ≥27 m"},
    {'T', "mm", "2 człony, lu <22 m"},
    {'T', "r", "wagon przegubowy"},
    {'T', "rr", "wagon wieloczłonowy"},
    {'U', "a", "na wózkach"},
    {'U', "e", "3 człony"},
    {'U', "ee", "4 człony lub więcej"},
    {'U', "m", "2 człony, lu ≥27 m"},
    {'U', "mm", "2 człony, lu <22 m"},
    {'U', "r", "wagon przegubowy"},
    {'U', "rr", "wagon wieloczłonowy"},
    {'Z', "a", "na wózkach"},
    {'Z', "o", "3 człony"},
    {'Z', "oo", "4 człony lub więcej"},
    {'Z', "m", "2 człony, lu ≥27 m"},
    {'Z', "mm", "2 człony, lu <22 m"},
    {'Z', "r", "wagon przegubowy"},
    {'Z', "rr", "wagon wieloczłonowy"},
};

// The last field lists the groups a note limits, split by spaces, and has to be compared word by
// word. H (a) names b, f and fff but not ff, and a plain substring search for "ff" would hit
// inside "fff". In the same way "Habbiillnss" gets no note on bb, since only b is listed, and one
// note on ll, from (b), since (e) names only l. A ban is listed under the letters of both its
// sides, so it is found from either one. Signs restart in each category: (b) is the 1520 mm gauge
// in E and fruit in G.
constexpr LetterFootnote kSingleWagonFootnotesRows[] = {
    {'E', "(a)", "Klapy: tylko węglarki z płaską podłogą do wyładunku grawit.", "c"},  // L 144/75
    {'E', "(b)", "Tylko wagony na tor 1520 mm", "ll mm p"},                            // L 144/75
    {'F', "(a)", "F z wyładunkiem grawit.: bez płaskiej podłogi i wywrotu",
     "c cc l ll o oo p pp"},                                                            // L 144/76
    {'F', "(b)", "Tylko tor 1520 mm", "ppp"},                                           // L 144/76
    {'G', "(a)", "Tylko tor 1520 mm", "bb ll p"},                                       // L 144/77
    {'G', "(b)", "Owoce/warzywa: tylko z dodatkowymi otworami przy podłodze", "h"},     // L 144/77
    {'H', "(a)", "2-osiowe z f lub fff mogą mieć poniżej 70 m³", "b f fff"},            // L 144/78
    {'H', "(b)", "Tylko tor 1520 mm", "dd gg hh ll mm p"},                              // L 144/78
    {'H', "(c)", "Owoce/warzywa: tylko z dodatkowymi otworami przy podłodze", "h"},     // L 144/78
    {'H', "(d)", "Tylko tor 1435 mm", "ii"},                                            // L 144/78
    {'H', "(e)", "Ściany działowe można czasowo wyjąć", "l"},                           // L 144/78
    {'I', "(a)", "Nie łączyć l z g, gg, i, ii", "g gg i ii l"},                         // L 144/79
    {'I', "(b)", "g+i: pojedynczo lub w grupie chłodzonej mechanicznie", "g i"},        // L 144/79
    {'I', "(c)", "Wagon techniczny: fabryka, warsztat, sypialny dla obsługi", "i ii"},  // L 144/79
    {'I', "(d)", "Nie łączyć o z l", "l o"},                                            // L 144/79
    {'I', "(e)", "Tylko tor 1520 mm", "mm"},                                            // L 144/79
    {'K', "(a)", "g w K: tylko doposażone; wyłącznie kontenerowe = kat. L", "g"},       // L 144/80
    {'K', "(b)", "Nie łączyć p z i", "i p"},                                            // L 144/80
    {'L', "(a)", "l/p opcjonalne przy b,c,d,e,g,h,hh,i,ii; kod = litery",
     "b c d e g h hh i ii l p"},                                                       // L 144/81
    {'L', "(b)", "Wyłącznie do kontenerów (bez pa)", "g"},                             // L 144/81
    {'L', "(c)", "Wyłącznie do kręgów blach", "h hh"},                                 // L 144/81
    {'L', "(d)", "Tylko tor 1435 mm", "ii"},                                           // L 144/81
    {'R', "(a)", "g w R: tylko doposażone; wyłącznie kontenerowe = kat. S", "g"},      // L 144/83
    {'R', "(b)", "h/hh w R: tylko doposażone; wyłącznie do kręgów = kat. S", "h hh"},  // L 144/83
    {'R', "(c)", "Nie łączyć oo ani p z i", "i oo p"},                                 // L 144/83
    {'S', "(a)", "Tylko tor 1520 mm", "aaa mmm"},                                      // L 144/84
    {'S', "(b)", "l/p opcjonalne przy b,c,d,e,g,gg,h,hh,i,ii; kod = litery",
     "b c d e g gg h hh i ii l p"},                                                    // L 144/84
    {'S', "(c)", "Kontenery/nadwozia + pojazdy: oznaczyć g lub gg oraz d", "d g gg"},  // L 144/84
    {'S', "(d)", "Wyłącznie kontenery lub nadwozia (chwytak/spreader)", "g gg"},       // L 144/84
    {'S', "(e)", "Wyłącznie do kręgów blach", "h hh"},                                 // L 144/84
    {'S', "(f)", "Tylko tor 1435 mm", "ii"},                                           // L 144/84
    {'T', "(a)", "e opcjonalne przy b; nie łączyć e z d,dd,i,l,ll,o,oo,p,pp",
     "b d dd e i l ll o oo p pp"},  // L 144/85
    // (b) and (c) are printed on e too, which neither names nor unloads: stray signs.
    {'T', "(b)", "Nie łączyć b ani m z d,dd,l,ll,o,oo,p,pp",
     "b m d dd l ll o oo p pp"},  // L 144/85
    {'T', "(c)", "T z wyład. grawit.: dach/właz na całej długości, bez wywrotu",
     "d dd l ll o oo p pp"},  // L 144/85
    {'U', "(a)", "U z wyład. grawit.: kryty, załadunek otworami w dachu",
     "d dd l ll o oo p pp"},                                                // L 144/86
    {'U', "(b)", "Np. wagony z obniżoną podłogą lub wnęką środkową", "i"},  // L 144/86
    {'U', "(c)", "Nie łączyć n z i", "i n"},                                // L 144/86
    {'Z', "(a)", "Tylko tor 1520 mm", "b d p"},                             // L 144/87
    {'Z', "(b)", "Nie łączyć c z g", "c g"},                                // L 144/87
};

// Most groups named here have no row in the articulated and multiple wagons' letter table: for F,
// none of c, cc, l, ll, o, oo, p and pp does. They are letters of the single wagons' table that
// such a wagon can carry as well. The signs and lists do not match the single wagons' footnotes,
// so the two tables can't stand in for each other: "ll" of H falls under the 1520 mm note (b)
// there, but under the note on removable partitions, (c), here.
constexpr LetterFootnote kUnitWagonFootnotesRows[] = {
    {'F', "(a)", "F z wyładunkiem grawit.: bez płaskiej podłogi i wywrotu",
     "c cc l ll o oo p pp"},                                                            // L 144/88
    {'H', "(a)", "Owoce/warzywa: tylko z dodatkowymi otworami przy podłodze", "h"},     // L 144/89
    {'H', "(b)", "Tylko tor 1435 mm", "ii"},                                            // L 144/89
    {'H', "(c)", "Ściany działowe można czasowo wyjąć", "l ll"},                        // L 144/89
    {'I', "(a)", "Nie łączyć l z g, gg, i, ii", "g gg i ii l"},                         // L 144/90
    {'I', "(b)", "Wagon techniczny: fabryka, warsztat, sypialny dla obsługi", "i ii"},  // L 144/90
    {'I', "(c)", "Nie łączyć o z l", "l o"},                                            // L 144/90
    {'L', "(a)", "l/p opcjonalne przy b,c,d,e,g,h,hh,i,ii; kod = litery",
     "b c d e g h hh i ii l p"},                            // L 144/91
    {'L', "(b)", "Wyłącznie do kontenerów (bez pa)", "g"},  // L 144/91
    {'L', "(c)", "Wyłącznie do kręgów blach", "h hh"},      // L 144/91
    {'L', "(d)", "Tylko tor 1435 mm", "ii"},                // L 144/91
    {'S', "(a)", "l/p opcjonalne przy b,c,d,e,g,gg,h,hh,i,ii; kod = litery",
     "b c d e g gg h hh i ii l p"},                                                    // L 144/92
    {'S', "(b)", "Kontenery/nadwozia + pojazdy: oznaczyć g lub gg oraz d", "d g gg"},  // L 144/92
    {'S', "(c)", "Wyłącznie kontenery lub nadwozia (chwytak/spreader)", "g gg"},       // L 144/92
    {'S', "(d)", "Wyłącznie do kręgów blach", "h hh"},                                 // L 144/92
    {'S', "(e)", "Tylko tor 1435 mm", "ii"},                                           // L 144/92
    // A ban limits both sides: b too, and d, which the table leaves unmarked.
    {'T', "(a)", "Nie łączyć b z d,dd,i,l,ll,o,oo,p,pp", "b d dd i l ll o oo p pp"},  // L 144/93
    // Printed on b (the door height) too: a stray sign.
    {'T', "(b)", "T z wyład. grawit.: dach/właz na całej długości, bez wywrotu",
     "d dd l ll o oo p pp"},  // L 144/93
    // The print puts (b) beside l, ll, o and oo, where the unloading letters' (a) is meant.
    {'U', "(a)", "U z wyład. grawit.: kryty, załadunek otworami w dachu",
     "d dd l ll o oo p pp"},                                                // L 144/94
    {'U', "(b)", "Np. wagony z obniżoną podłogą lub wnęką środkową", "i"},  // L 144/94
    {'Z', "(a)", "Nie łączyć c z g", "c g"},                                // L 144/95
};

// These are whole strings, not runs of one letter, and some begin with others: A and AB, D and DD,
// Le and Leq. The rows are not sorted longest first, so a reader that takes the first row fitting
// the start of a marking would cut AB down to A; the longest fit has to win. "WLABmee" must come
// out as WL and AB, followed by the index letters m and ee. Le, Leq and Laeq contain small
// letters, so the first small letter does not mark the end of the serial part in every case.
constexpr CoachLetter kCoachSerialLettersRows[] = {
    {"A", "Wagon 1 klasy z miejscami do siedzenia"},
    {"B", "Wagon 2 klasy z miejscami do siedzenia"},
    {"AB", "Wagon 1/2 klasy z miejscami do siedzenia"},
    {"WL", "Wagon sypialny (plus A, B lub AB wg miejsc)"},
    {"WR", "Wagon restauracyjny"},
    {"R", "Przedział restauracyjny, bufet lub bar (litera dodatk.)"},
    {"D", "Wagon bagażowy (furgon)"},
    {"DD", "Otwarty 2-piętrowy wagon do przewozu aut"},
    {"Post", "Wagon pocztowy"},
    {"AS", "Wagon barowy z parkietem do tańca"},
    {"SR", "Wagon barowy z parkietem do tańca"},
    {"WG", "Wagon barowy z parkietem do tańca"},
    {"WSP", "Wagon salonowy typu Pullman"},
    {"Le", "Otwarty 2-osiowy 2-piętrowy wagon do aut"},
    {"Leq", "Otwarty 2-os. 2-piętr. wagon do aut, przewód zasilania"},
    {"Laeq", "Otwarty 3-os. 2-piętr. wagon do aut, przewód zasilania"},
};

// Several meanings have two spellings, b and h, d and v, ee and z, p and t, so a meaning does not
// lead back to one letter. Only the doubled ee has a row; a single e has none. The letters t, v
// and z have meanings here, although in a freight marking t to z are national, while x has no row
// and the test expects the x of "Bx" to be national. Nor does "s" mean what it does on a freight
// wagon, so coach letters must not be looked up in the freight tables.
constexpr CoachLetter kCoachIndexLettersRows[] = {
    {"b", "Przystosowany dla osób niepełnosprawnych"},
    {"h", "Przystosowany dla osób niepełnosprawnych"},
    {"c", "Przedziały z możliwością zamiany na kuszetki"},
    {"d", "Przystosowany do przewozu rowerów"},
    {"v", "Przystosowany do przewozu rowerów"},
    {"ee", "Zasilanie z centralnej instalacji pociągu"},
    {"z", "Zasilanie z centralnej instalacji pociągu"},
    {"f", "Z kabiną maszynisty (wagon sterowniczy)"},
    {"p", "Wagon bezprzedziałowy z miejscami do siedzenia"},
    {"t", "Wagon bezprzedziałowy z miejscami do siedzenia"},
    {"m", "Długość ponad 24,5 m"},
    {"s", "Przejście środkowe w furgonie / wagonie z przedz. bagaż."},
};

// Neither the letters nor the number is a unique key. BIH has three numbers, 44, 49 and 50; 72
// belongs to both SCG and SRB, and 74 to both S and SE. A search by number that stops at the first
// row therefore answers SCG for 72, so the order of such rows matters. Five rows carry 0, for four
// different countries, so 0 can't be used to find a country.
constexpr Country kCountriesRows[] = {
    {"FIN", 10, "Finlandia"},
    {"RUS", 20, "Rosja"},
    {"BY", 21, "Białoruś"},
    {"UA", 22, "Ukraina"},
    {"MD", 23, "Mołdawia"},
    {"LT", 24, "Litwa"},
    {"LV", 25, "Łotwa"},
    {"EST", 26, "Estonia"},
    {"KZ", 27, "Kazachstan"},
    {"GE", 28, "Gruzja"},
    {"UZ", 29, "Uzbekistan"},
    {"PRK", 30, "Korea Północna"},
    {"MGL", 31, "Mongolia"},
    {"VN", 32, "Wietnam"},
    {"RC", 33, "Chiny"},
    {"CU", 40, "Kuba"},
    {"AL", 41, "Albania"},
    {"J", 42, "Japonia"},
    {"BIH", 44, "Bośnia i Hercegowina"},
    {"BIH", 49, "Bośnia i Hercegowina"},
    {"BIH", 50, "Bośnia i Hercegowina"},
    {"PL", 51, "Polska"},
    {"BG", 52, "Bułgaria"},
    {"RO", 53, "Rumunia"},
    {"CZ", 54, "Czechy"},
    {"H", 55, "Węgry"},
    {"SK", 56, "Słowacja"},
    {"AZ", 57, "Azerbejdżan"},
    {"AM", 58, "Armenia"},
    {"KS", 59, "Kirgistan"},
    {"IRL", 60, "Irlandia"},
    {"ROK", 61, "Korea Południowa"},
    {"ME", 62, "Czarnogóra"},
    {"MK", 65, "Macedonia"},
    {"TJ", 66, "Tadżykistan"},
    {"TM", 67, "Turkmenistan"},
    {"GB", 70, "Wielka Brytania"},
    {"E", 71, "Hiszpania"},
    {"SCG", 72, "Serbia i Czarnogóra"},
    {"SRB", 72, "Serbia"},
    {"GR", 73, "Grecja"},
    {"S", 74, "Szwecja"},
    {"SE", 74, "Szwecja"},
    {"TR", 75, "Turcja"},
    {"N", 76, "Norwegia"},
    {"HR", 78, "Chorwacja"},
    {"SLO", 79, "Słowenia"},
    {"D", 80, "Niemcy"},
    {"A", 81, "Austria"},
    {"L", 82, "Luksemburg"},
    {"I", 83, "Włochy"},
    {"NL", 84, "Holandia"},
    {"CH", 85, "Szwajcaria"},
    {"DK", 86, "Dania"},
    {"F", 87, "Francja"},
    {"B", 88, "Belgia"},
    {"ET", 90, "Egipt"},
    {"TN", 91, "Tunezja"},
    {"DZ", 92, "Algieria"},
    {"MA", 93, "Maroko"},
    {"P", 94, "Portugalia"},
    {"IL", 95, "Izrael"},
    {"IR", 96, "Iran"},
    {"SYR", 97, "Syria"},
    {"RL", 98, "Liban"},
    {"IRQ", 99, "Irak"},
    {"CY", 0, "Cypr"},
    {"FL", 0, "Liechtenstein"},
    {"LIE", 0, "Liechtenstein"},
    {"M", 0, "Malta"},
    {"MC", 0, "Monako"},
};
// None of these numbers occurs among the countries, so a number missing there can be tried here
// without a clash. The last field holds country letters, not a number, and leads back to the
// country table: 63 gives CH, whose row there has 85 and the country's name. Each of the four
// letter codes used here has exactly one row in that table.
constexpr FormerCompanyCode kFormerCompanyCodesRows[] = {
    {43, "GySEV/ROeEE", "H"},
    {63, "BLS", "CH"},
    {64, "FNME", "I"},
    {68, "AAE", "D"},
};

// The tie is stored with the mark, so code can choose by tie and need not compare mark strings; a
// new row has to pick one. RIC is the one row tied to coaches, and the other five share the
// freight tie. PPV and PPW have the same text, so the text does not tell which mark was painted.
constexpr InteroperabilityMark kInteroperabilityMarksRows[] = {
    {"TEN", "zgodny z TSI, dopuszczony we wszystkich państwach UE",
     MarkTie::kFreightFirstDigitZeroToThree},
    {"PPV", "zgodny z umową OSŻD o użytkowaniu wagonów", MarkTie::kFreightFirstDigitZeroToThree},
    {"PPW", "zgodny z umową OSŻD o użytkowaniu wagonów", MarkTie::kFreightFirstDigitZeroToThree},
    {"PGW", "zgodny z umową OSŻD o użytkowaniu wagonów towarowych",
     MarkTie::kFreightFirstDigitZeroToThree},
    {"RIV", "umowa RIV o wzajemnym użytkowaniu wagonów (przed 2006)",
     MarkTie::kFreightFirstDigitZeroToThree},
    {"RIC", "umowa RIC o wagonach pasażerskich (przed 2006)", MarkTie::kCoach},
};

}  // namespace

// A const at namespace scope is local to its file unless an earlier declaration says extern, so
// the header included at the top must declare these spans that way for other files to link to
// them. Each takes its length from its array, so adding a row needs no count changed. They are set
// up from constants before any run-time initialisation, so static objects elsewhere may read them
// while being built.
const std::span<const WagonCategory> kWagonCategories = kWagonCategoriesRows;
const std::span<const IndexLetter> kSingleWagonLetters = kSingleWagonLettersRows;
// Holds only what is special to articulated and multiple wagons. Their other letters, such as the
// "e" and "s" of "Laeks", have rows only among the single wagons' letters, so a reader needs both
// spans and must look here first.
const std::span<const IndexLetter> kUnitWagonLetters = kUnitWagonLettersRows;
const std::span<const LetterFootnote> kSingleWagonFootnotes = kSingleWagonFootnotesRows;
// Belongs with the articulated and multiple wagons' letters. A sign such as "(a)" means nothing
// without its table and category: for H it is the fruit and vegetables note here, and the note on
// 2-axle wagons below 70 m³ among the single wagons' footnotes.
const std::span<const LetterFootnote> kUnitWagonFootnotes = kUnitWagonFootnotesRows;
const std::span<const CoachLetter> kCoachSerialLetters = kCoachSerialLettersRows;
const std::span<const CoachLetter> kCoachIndexLetters = kCoachIndexLettersRows;
// A reader that wants every match for a number has to go through the whole span, because rows with
// one number can stand for different letters, as with 72 and 74.
const std::span<const Country> kCountries = kCountriesRows;
const std::span<const FormerCompanyCode> kFormerCompanyCodes = kFormerCompanyCodesRows;
const std::span<const InteroperabilityMark> kInteroperabilityMarks = kInteroperabilityMarksRows;

// Matches the capital letter exactly, so 'e' does not find E. The pointer leads into the static
// table: the caller must not free it, and it stays valid for the whole run. Each of the thirteen
// letters CategoryOfDigits can give for a digit has a row here, but its '?' has none.
const WagonCategory* FindWagonCategory(char letter) {
  // The loop variable has to be a reference. With a copy, the address returned would be that of a
  // local that is gone once the function ends.
  for (const WagonCategory& category : kWagonCategoriesRows)
    if (category.letter == letter) return &category;
  // Null is the normal answer for a letter that is no category, so callers check it before reading
  // the row.
  return nullptr;
}

// Cuts a string into runs of the same character, in the order painted: "abbiillnss" gives a, bb,
// ii, ll, n, ss. Only neighbours join, so "bab" gives three groups. No table is consulted, and
// "lll" stays one group even for E, which has only l and ll; splitting it would invent letters
// that were not painted. The category letter must be taken off first, or it becomes a group of its
// own. Empty input gives an empty list.
std::vector<std::string> IndexLetterGroups(std::string_view letters) {
  std::vector<std::string> groups;
  for (const char c : letters) {
    // The test for an empty list has to come first, since back() on an empty vector is undefined.
    // The second back() needs no test of its own, because a group is created with one character
    // and only grows.
    if (groups.empty() || groups.back().back() != c)
      groups.emplace_back(1, c);
    else
      groups.back() += c;
  }
  // The groups are strings of their own, so they outlive the text that the view pointed to.
  return groups;
}

// Builds a key that is equal for markings with the same category and the same groups in any order:
// "Eaos" and "Esoa" both give "E a o s". Just one character is taken as the category, so a coach's
// "WLABmee" becomes "W A B L ee m", its serial letters scattered. A hyphen and the letters after
// it would be sorted in as groups too: "Eaos-x" gives "E - a o s x".
std::string LetterGroupsKey(std::string_view marking) {
  // Needed before the next steps: substr(1) throws on an empty view, and there would be no first
  // character to read. A lone "E" passes, as substr(1) at the very end is allowed and gives no
  // groups, so its key is "E".
  if (marking.empty()) return "";
  std::vector<std::string> groups = IndexLetterGroups(marking.substr(1));
  // Whole groups are sorted, after the cutting. Sorting the characters first would join runs that
  // were painted apart: "Ebab" would turn into a and bb, and match "Eabb".
  std::sort(groups.begin(), groups.end());
  // The round brackets matter: they make a string of one copy of the category letter. With braces
  // the 1 would be taken as a character, and the key would start with it.
  std::string key(1, marking[0]);
  // The space before each group keeps the borders visible: "Ebab" gives "E a b b" and "Eabb" gives
  // "E a bb", which would be the same text without it.
  for (const std::string& group : groups) key.append(1, ' ').append(group);
  return key;
}

// Tells whether a group has a row for the category in either letter table, not whether it fits a
// given marking. 'F' with "mm" is true because of the multiple wagons' row, although the mm of the
// single wagon "Fmms" has no meaning. The group must match whole: for 'E', "ll" is true and "lll"
// false. Rows under '*' fit any character given as category, so '?' with "s" is true as well;
// whether the category exists is a question for FindWagonCategory.
bool CategoryHasLetters(char category, std::string_view group) {
  // The two arrays differ in length, so each is wrapped in a span that carries its size; bare
  // arrays in the braces would decay to pointers. Since the answer is only yes or no, the order of
  // the tables does not affect it.
  for (const std::span<const IndexLetter> table :
       {std::span<const IndexLetter>(kSingleWagonLettersRows),
        std::span<const IndexLetter>(kUnitWagonLettersRows)})
    for (const IndexLetter& row : table)
      if ((row.category == category || row.category == '*') && row.letters == group) return true;
  // Also the answer for t to z, which have no row in either table for any category. A caller has
  // to sort out national letters itself before it takes false to mean an unknown letter.
  return false;
}

// Takes digits as characters, so '3' and not the number 3, which would fall through to '?'. The
// first argument settles the category by itself except for '3' and '4', where the second one
// divides two-axle flat wagons from those on bogies. The second argument is not checked: with '3',
// a space sorts below '4' and would give K.
char CategoryOfDigits(char digit5, char digit6) {
  switch (digit5) {
    case '0': return 'T';
    case '1': return 'G';
    case '2': return 'H';
    // Three categories share this digit: 0 to 4 give K, 7 gives O, and what is left, 5, 6, 8 and
    // 9, gives R. So '3' with '3' is K and '3' with '9' is R.
    case '3': return digit6 <= '4' ? 'K' : digit6 == '7' ? 'O' : 'R';
    // The border is the same as for '3', but with no exception at 7: '4' with '3' is L, and '4'
    // with '5' or '7' is S.
    case '4': return digit6 <= '4' ? 'L' : 'S';
    case '5': return 'E';
    case '6': return 'F';
    case '7': return 'Z';
    case '8': return 'I';
    case '9': return 'U';
    // Reached for anything but a digit character. No category uses '?', so passing it on to
    // FindWagonCategory gives null.
    default: return '?';
  }
}

}  // namespace trevo
