#pragma once
// A coach's letters against its digits 5-6: the class letters (A, B, AB), the sleeping car's WL
// and the couchettes' c against the class and kind that typ.txt gives the code, as the coach
// screen shows it ("miejsca 1 klasy", "kuszetki 2 klasy", "wagon sypialny").
#include <cstdint>
#include <string>
#include <string_view>

namespace trevo {

// What a coach marking claims of the places inside.
struct CoachLetters {
  enum class Class : std::uint8_t { kNone, kFirst, kSecond, kBoth };
  Class seats = Class::kNone;  // A, B or AB among the serial letters
  bool sleeping = false;       // WL
  bool couchettes = false;     // the index letter c
};

// `marking` is a coach marking (IsCoachForm).
CoachLetters ReadCoachLetters(std::string_view marking);

// Whether `letters` fit digits 5-6 whose kind or class is `code_type` (typ.txt's first item). A
// reserved code says nothing to check the letters against: they fit.
bool CoachLettersFit(const CoachLetters& letters, std::string_view code_type);

// A reserved code: the table gives it no class.
bool IsReservedCoachCode(std::string_view code_type);

// "miejsca 2 klasy", "kuszetki 1/2 klasy", "wagon sypialny"; "" when the letters name no places.
std::string CoachLettersPlaces(const CoachLetters& letters);

}  // namespace trevo
