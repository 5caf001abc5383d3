/*
 * Sorts the words painted beside a wagon number into marks, states, keeper and letter marking,
 * going by spelling and by the letter tables. AddPaintedWord takes the words one by one in painted
 * order and passes each to a helper that either fills the shared PaintedParts or returns a fault.
 * A capital that could be a state or a marking is held back until SettleParts is called, after the
 * last word, with the kind of the number.
 */
#include "marking/painted_word.h"

#include <algorithm>

#include "console/utf8.h"

namespace trevo {

namespace {

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// True for an empty string as well: AddPaintedWord relies on it to send "-PKPC", with nothing
// before the hyphen, to AddKeeper.
bool AllOf(std::string_view s, bool (*test)(char)) {
  return std::all_of(s.begin(), s.end(), test);
}

bool IsFreightForm(std::string_view marking) {
  return !marking.empty() && FindWagonCategory(marking[0]) != nullptr &&
         AllOf(marking.substr(1), IsLower);
}

// The marking has to open with serial letters of the table; what follows may mix small letters and
// digits, as in "B10tu", where B is the serial and "10tu" the rest.
bool IsCoachForm(std::string_view marking) {
  std::vector<std::string_view> serials;
  std::string_view rest;
  if (!SplitCoachSerials(marking, serials, rest)) return false;
  return std::all_of(rest.begin(), rest.end(), [](char c) { return IsLower(c) || IsDigit(c); });
}

// A keeper's name holds Latin capital or small letters, or any letter beyond ASCII (keepers'
// codes carry diacritics, "ČD", "MÁV").
bool IsKeeperByte(char c) {
  return static_cast<unsigned char>(c) >= 0x80 || IsUpper(c) || IsLower(c);
}

// The same letters with only the first a capital: what a marking in the wrong case meant.
std::string MarkingCase(std::string_view word) {
  std::string hint(word);
  for (std::size_t i = 0; i < hint.size(); ++i) {
    const char c = hint[i];
    if (i == 0 && IsLower(c)) hint[i] = static_cast<char>(c - 'a' + 'A');
    if (i > 0 && IsUpper(c)) hint[i] = static_cast<char>(c - 'A' + 'a');
  }
  return hint;
}

WordReading Fault(WordFault fault, std::string_view word, std::string hint = {}) {
  return {fault, std::string(word), std::move(hint)};
}

// A word whose letters make a marking once only the first is a capital is that marking in the
// wrong case; anything else is no word of a painted line.
WordReading CaseFault(std::string_view word, std::string_view international) {
  // The international part opens the word and keeps its length in the hint, so the substr adds
  // back just what follows it: "EAOS-x" gives "Eaos" plus "-x". A hint of one letter is not
  // offered as a marking.
  const std::string hint = MarkingCase(international);
  if (hint.size() > 1 && (IsFreightForm(hint) || IsCoachForm(hint)))
    return Fault(WordFault::kLetterCase, word, hint + std::string(word.substr(hint.size())));
  return Fault(WordFault::kNotAWord, word);
}

WordReading AddKeeper(PaintedParts& parts, std::string_view word, std::size_t hyphen) {
  const std::string_view code = word.substr(0, hyphen);
  std::string_view keeper = word.substr(hyphen + 1);
  if (code.empty()) return Fault(WordFault::kKeeperWithoutCountry, word);
  const Country* country = FindCountry(code);
  if (country == nullptr) return Fault(WordFault::kUnknownCountry, word, std::string(code));
  // A keeper in a country of another alphabet may add its code in that alphabet after a slash;
  // it counts for nothing.
  keeper = keeper.substr(0, keeper.find('/'));
  const bool letters_only = AllOf(keeper, IsKeeperByte);
  // Letters are counted as code points, not bytes: "ČD" takes three bytes in UTF-8 but is two
  // letters. An empty keeper passes the letters-only test and is stopped by this count.
  const std::size_t letters = CodePointCount(keeper);
  // Two to five letters; NMBS/SNCB alone may keep its single B.
  const bool single_b = keeper == "B" && code == "B";
  if (!letters_only || ((letters < 2 || letters > 5) && !single_b))
    return Fault(WordFault::kKeeperForm, word);
  if (parts.keeper) return Fault(WordFault::kRepeated, word, parts.keeper->written);
  parts.keeper = KeeperMarking{std::string(word), country, std::string(keeper)};
  return {};
}

WordReading AddLetters(PaintedParts& parts, std::string_view word, std::string_view international,
                       std::string_view national) {
  const bool freight = IsFreightForm(international);
  const bool coach = IsCoachForm(international);
  if (!freight && !coach) return CaseFault(word, international);
  if (international.size() > kLongestMarking || national.size() > kLongestNationalSuffix)
    return Fault(WordFault::kMarkingTooLong, word);
  if (parts.letters) {
    std::string first = parts.letters->international;
    if (!parts.letters->national.empty()) first += "-" + parts.letters->national;
    return Fault(WordFault::kRepeated, word, first);
  }
  LetterMarking marking;
  marking.international = std::string(international);
  marking.national = std::string(national);
  // A marking can pass both tests, as "Laeq" does; it stays kEither so that the kind of the number
  // can choose the table later.
  marking.form = freight && coach ? LetterMarking::Form::kEither
                 : freight        ? LetterMarking::Form::kFreight
                                  : LetterMarking::Form::kCoach;
  parts.letters = std::move(marking);
  return {};
}

bool IsMarkingLetterOfSomeKind(char letter) {
  const std::string_view alone(&letter, 1);
  return IsFreightForm(alone) || IsCoachForm(alone);
}

// Capitals whose small letters are all letters of the category's tables were meant as that
// marking; others ("RIVX") are no word of a painted line.
bool CapitalsSpellMarking(std::string_view word) {
  // "EAOS" becomes "Eaos", whose groups a, o and s all belong to category E. The form alone would
  // not do, since it accepts any small letters after a category letter.
  const std::string hint = MarkingCase(word);
  if (!IsFreightForm(hint)) return false;
  const std::vector<std::string> groups = IndexLetterGroups(std::string_view(hint).substr(1));
  return std::all_of(groups.begin(), groups.end(),
                     [&](const std::string& group) { return CategoryHasLetters(hint[0], group); });
}

WordReading AddCapitals(PaintedParts& parts, std::string_view word) {
  // The order of the tests decides between meanings: a mark wins over a country's code, and a
  // country's code of two or more letters wins over a letter marking. Only a single capital may be
  // left undecided.
  if (const InteroperabilityMark* mark = FindInteroperabilityMark(word)) {
    parts.marks.push_back(mark);
    return {};
  }
  if (const Country* country = FindCountry(word)) {
    if (word.size() == 1 && IsMarkingLetterOfSomeKind(word[0])) {
      parts.undecided.push_back(word[0]);
      return {};
    }
    parts.authorising_states.push_back(country);
    return {};
  }
  // Capitals that are no country's code pass here as a lone category letter or as coach serials
  // with nothing after them.
  if (IsFreightForm(word) || IsCoachForm(word)) return AddLetters(parts, word, word, "");
  if (CapitalsSpellMarking(word)) return Fault(WordFault::kLetterCase, word, MarkingCase(word));
  return Fault(WordFault::kNotAWord, word);
}

}  // namespace

std::string WrittenLetters(const LetterMarking& letters) {
  return letters.national.empty() ? letters.international
                                  : letters.international + "-" + letters.national;
}

// The loop binds a reference, so the address returned is that of the table's own entry and
// outlives the call; codes match exactly, capitals and small letters told apart.
const Country* FindCountry(std::string_view code) {
  for (const Country& country : kCountries)
    if (country.code == code) return &country;
  return nullptr;
}

const InteroperabilityMark* FindInteroperabilityMark(std::string_view mark) {
  for (const InteroperabilityMark& known : kInteroperabilityMarks)
    if (known.mark == mark) return &known;
  return nullptr;
}

bool SplitCoachSerials(std::string_view marking, std::vector<std::string_view>& serials,
                       std::string_view& rest) {
  serials.clear();
  rest = marking;
  // Taking the longest match keeps a serial that begins another from cutting it short; "WLABmee"
  // gives WL, then AB, and leaves "mee". Each round removes at least one letter, so the loop ends.
  // The serials are views into the table, but the rest is a view into the marking, which has to
  // outlive it.
  for (;;) {
    std::string_view longest;
    for (const CoachLetter& serial : kCoachSerialLetters)
      if (rest.starts_with(serial.letters) && serial.letters.size() > longest.size())
        longest = serial.letters;
    if (longest.empty()) break;
    serials.push_back(longest);
    rest.remove_prefix(longest.size());
  }
  return !serials.empty();
}

bool LooksLikeWord(std::string_view piece) {
  if (piece.empty()) return false;
  if (IsUpper(piece[0]) || IsLower(piece[0])) return true;
  return piece.size() > 1 && piece[0] == '-' && IsUpper(piece[1]);
}

namespace {

// The Official Journal prints a coach's letters with blanks between their groups ("B10 tu"): a
// word of small letters after a coach marking goes on with it when the two make one.
bool JoinedToCoachLetters(PaintedParts& parts, std::string_view word) {
  // A freight marking is never continued, so "tu" after "Eaos" is read on its own, and a national
  // suffix closes a marking. A false result leaves the parts untouched, for AddPaintedWord to try
  // the word in other ways.
  if (!parts.letters || parts.letters->form == LetterMarking::Form::kFreight ||
      !parts.letters->national.empty() || !AllOf(word, IsLower))
    return false;
  const std::string joined = parts.letters->international + std::string(word);
  if (!IsCoachForm(joined) || joined.size() > kLongestMarking) return false;
  parts.letters->international = joined;
  parts.letters->form =
      IsFreightForm(joined) ? LetterMarking::Form::kEither : LetterMarking::Form::kCoach;
  return true;
}

}  // namespace

WordReading AddPaintedWord(PaintedParts& parts, std::string_view word) {
  if (word.find('?') != std::string_view::npos) return Fault(WordFault::kUnknownInLetters, word);
  if (JoinedToCoachLetters(parts, word)) return {};
  const std::size_t hyphen = word.find('-');
  if (hyphen != std::string_view::npos) {
    const std::string_view before = word.substr(0, hyphen);
    const std::string_view after = word.substr(hyphen + 1);
    // The first character after the hyphen tells the two uses apart: "E-x" is category E with a
    // national x, "PL-PKPC" a country and its keeper. A word that ends in its hyphen fits neither
    // and is a fault.
    if (AllOf(before, IsUpper) && before.size() <= 3 && !after.empty() && !IsLower(after[0]))
      return AddKeeper(parts, word, hyphen);
    if (!after.empty() && AllOf(after, IsLower)) return AddLetters(parts, word, before, after);
    return Fault(WordFault::kNotAWord, word);
  }
  // An empty word that gets this far counts as capitals too and ends in AddCapitals, so the test
  // below can read word[0].
  if (AllOf(word, IsUpper)) return AddCapitals(parts, word);
  // Small letters alone are a freight marking without its capital, or no word at all.
  if (AllOf(word, IsLower) && FindWagonCategory(static_cast<char>(word[0] - 'a' + 'A')) == nullptr)
    return Fault(WordFault::kNotAWord, word);
  return AddLetters(parts, word, word, "");
}

// Call it once the last word is in, because a later word can take away a capital's claim to be the
// marking: "E" alone on a freight number becomes the letters E, but beside "Eaos" it becomes the
// state E.
void SettleParts(PaintedParts& parts, bool coach_number) {
  // States are painted as a list ("D F"): a capital among others is one of them.
  const bool alone_of_its_kind = parts.undecided.size() == 1 && parts.authorising_states.empty();
  for (const char letter : parts.undecided) {
    const std::string_view alone(&letter, 1);
    const bool marking = coach_number ? IsCoachForm(alone) : IsFreightForm(alone);
    if (marking && alone_of_its_kind && !parts.letters) {
      LetterMarking bare;
      bare.international = std::string(alone);
      bare.form = coach_number ? LetterMarking::Form::kCoach : LetterMarking::Form::kFreight;
      parts.letters = std::move(bare);
    } else {
      // The lookup succeeds because AddCapitals puts a letter into the undecided list only after
      // finding it as a country's code.
      parts.authorising_states.push_back(FindCountry(alone));
    }
  }
  parts.undecided.clear();
}

std::string WordFaultMessage(const WordReading& reading) {
  const std::string word = "„" + reading.word + "”";
  // What the hint holds depends on the fault: the corrected spelling, the code that was not found,
  // or the marking already there. With no default label, a compiler that warns about unhandled
  // enumerators points here when a fault is added.
  switch (reading.fault) {
    case WordFault::kNone: return "";
    case WordFault::kNotAWord:
      return word +
             " to ani część numeru, ani znak obok niego (RIV, TEN, PPV, PPW, PGW, RIC albo kod "
             "państwa), ani oznaczenie dysponenta (kod kraju i dysponent, np. PL-PKPC), ani "
             "oznaczenie literowe (np. Eaos)";
    case WordFault::kLetterCase:
      return word + ": w oznaczeniu literowym wielka jest tylko pierwsza litera (kategoria), np. " +
             reading.hint;
    case WordFault::kKeeperWithoutCountry:
      return word + ": oznaczenie dysponenta bez kodu kraju (np. PL-PKPC)";
    case WordFault::kUnknownCountry:
      return word + ": „" + reading.hint + "” nie jest kodem kraju (np. PL, D, CH)";
    case WordFault::kKeeperForm:
      return word + ": po kodzie kraju i kresce oznaczenie dysponenta ma od 2 do 5 liter (np. " +
             "PL-PKPC)";
    case WordFault::kUnknownInLetters:
      return word + ": znak ? zastępuje tylko nieczytelną cyfrę, nie literę";
    case WordFault::kMarkingTooLong:
      return word + ": oznaczenie literowe ma najwyżej " + std::to_string(kLongestMarking) +
             " liter, a krajowe po kresce " + std::to_string(kLongestNationalSuffix);
    case WordFault::kRepeated: return word + ": w wierszu jest już " + reading.hint;
    case WordFault::kNotLetters:
      return word + " nie jest oznaczeniem literowym (np. Eaos, WLABmee)";
  }
  return "";
}

// The tests compare these names as text, so a change here has to be made in their expectations
// too.
std::string_view WordFaultName(WordFault fault) {
  switch (fault) {
    case WordFault::kNone: return "";
    case WordFault::kNotAWord: return "word";
    case WordFault::kLetterCase: return "letter_case";
    case WordFault::kKeeperWithoutCountry: return "keeper_country";
    case WordFault::kUnknownCountry: return "country";
    case WordFault::kKeeperForm: return "keeper";
    case WordFault::kUnknownInLetters: return "unknown_in_letters";
    case WordFault::kMarkingTooLong: return "marking_too_long";
    case WordFault::kRepeated: return "repeated";
    case WordFault::kNotLetters: return "not_letters";
  }
  return "";
}

}  // namespace trevo
