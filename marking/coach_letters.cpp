/*
 * Checks what a coach marking's letters claim against the wording of a code's type. The letters
 * become a CoachLetters and the wording a CodeReading, a kind plus the classes it allows, and the
 * fit needs both the class and the kind to agree. The places claimed can also be put back into
 * words of the same style. Nothing is kept between calls.
 */
#include "marking/coach_letters.h"

#include <vector>

#include "marking/painted_word.h"

namespace trevo {

namespace {

using Class = CoachLetters::Class;

// kNoPlaces: baggage, post, restaurant, car carriers, service vehicles.
enum class CodeKind : std::uint8_t { kSeats, kCouchettes, kSleeping, kNoPlaces, kOther };

struct CodeReading {
  CodeKind kind = CodeKind::kOther;
  // The classes the code allows, by the first that its text names; all when it names none.
  bool first = true;
  bool second = true;
  bool both = true;
};

bool Holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// typ.txt words its codes in a few set phrases: "miejsca 1 klasy", "miejsca 1 lub 1/2 klasy",
// "kuszetki 1/2 klasy", "wagon sypialny", "2 klasy z przedziałem bagażowym/pocztowym".
CodeReading ReadCode(std::string_view type) {
  CodeReading code;
  // The first match wins. Wording that fits no branch, such as "2 klasy z przedziałem bagażowym",
  // stays kOther because it holds "klas", so only its class is checked later.
  if (Holds(type, "sypialny"))
    code.kind = CodeKind::kSleeping;
  else if (type.starts_with("kuszetki"))
    code.kind = CodeKind::kCouchettes;
  else if (type.starts_with("miejsca") && !Holds(type, "kuszetki"))
    code.kind = CodeKind::kSeats;
  else if (!Holds(type, "miejsc") && !Holds(type, "klas") && !Holds(type, "kuszet") &&
           !Holds(type, "bar"))
    code.kind = CodeKind::kNoPlaces;
  struct Phrase {
    std::string_view text;
    bool first, second, both;
  };
  // Longer phrases come first because the search is by substring: "1/2 klasy" also holds "2
  // klasy", and would be read as second class alone if that were tried earlier.
  constexpr Phrase kClasses[] = {
      {"1 lub 1/2 klasy", true, false, true},
      {"1/2 klasy", false, false, true},
      {"1 klasy", true, false, false},
      {"2 klasy", false, true, false},
  };
  for (const Phrase& phrase : kClasses) {
    if (!Holds(type, phrase.text)) continue;
    code.first = phrase.first;
    code.second = phrase.second;
    code.both = phrase.both;
    break;
  }
  return code;
}

bool ClassAllowed(Class seats, const CodeReading& code) {
  switch (seats) {
    // No class letter contradicts no class; CoachLettersFit itself demands one for kSeats.
    case Class::kNone: return true;
    case Class::kFirst: return code.first;
    case Class::kSecond: return code.second;
    case Class::kBoth: return code.both;
  }
  return false;
}

std::string_view ClassWords(Class seats) {
  switch (seats) {
    case Class::kNone: return "";
    case Class::kFirst: return "1 klasy";
    case Class::kSecond: return "2 klasy";
    case Class::kBoth: return "1/2 klasy";
  }
  return "";
}

}  // namespace

CoachLetters ReadCoachLetters(std::string_view marking) {
  CoachLetters letters;
  std::vector<std::string_view> serials;
  std::string_view rest;
  SplitCoachSerials(marking, serials, rest);
  for (const std::string_view serial : serials) {
    if (serial == "A") letters.seats = Class::kFirst;
    // A followed by a separate B counts as both classes, like the single serial AB.
    if (serial == "B")
      letters.seats = letters.seats == Class::kFirst ? Class::kBoth : Class::kSecond;
    if (serial == "AB") letters.seats = Class::kBoth;
    if (serial == "WL") letters.sleeping = true;
  }
  letters.couchettes = rest.find('c') != std::string_view::npos;
  return letters;
}

bool IsReservedCoachCode(std::string_view code_type) {
  return code_type.starts_with("kod zarezerwowany");
}

bool CoachLettersFit(const CoachLetters& letters, std::string_view code_type) {
  // Must come before ReadCode: neither text holds a word for places or class, so both would read
  // as kNoPlaces and refuse a marking with A.
  if (code_type.empty() || IsReservedCoachCode(code_type)) return true;
  const CodeReading code = ReadCode(code_type);
  if (!ClassAllowed(letters.seats, code)) return false;
  switch (code.kind) {
    case CodeKind::kSeats:
      return letters.seats != Class::kNone && !letters.sleeping && !letters.couchettes;
    case CodeKind::kCouchettes: return letters.couchettes && !letters.sleeping;
    case CodeKind::kSleeping: return letters.sleeping;
    case CodeKind::kNoPlaces:
      return letters.seats == Class::kNone && !letters.sleeping && !letters.couchettes;
    case CodeKind::kOther: return true;
  }
  return true;
}

std::string CoachLettersPlaces(const CoachLetters& letters) {
  // WL outranks the other letters, so a class or couchettes beside it is not worded.
  if (letters.sleeping) return "wagon sypialny";
  const std::string_view seats = ClassWords(letters.seats);
  if (letters.couchettes)
    return seats.empty() ? std::string("kuszetki") : "kuszetki " + std::string(seats);
  return seats.empty() ? std::string() : "miejsca " + std::string(seats);
}

}  // namespace trevo
