#pragma once
// What both wagon number screens share while a number is typed: the typed digits, the progress
// of the entry, and the reader of one accepted key.
#include <array>
#include <cstdint>

#include "checkdigit/check_digit.h"
#include "console/console.h"
#include "console/pc_keys.h"

namespace trevo {

inline constexpr int kMaskRow = 3;

// The keys the entry acts on besides the digits. The help key is both F1's scan code and ";".
inline constexpr char kBackspaceKey = key_code::kBackspace;
inline constexpr char kEscKey = key_code::kEsc;
inline constexpr char kHelpKey = static_cast<char>(scan::kF1);
static_assert(kHelpKey == ';');

constexpr bool IsDigitKey(char c) {
  return c >= '0' && c <= '9';
}

// Slot k (1 to 12) holds the k-th digit character of the number. Slots above the count may keep
// erased digits; nothing reads them before a new digit overwrites them.
struct DigitSlots {
  std::array<char, kWagonDigitCount> chars{};

  char Slot(int k) const { return chars[static_cast<std::size_t>(k - 1)]; }
  void Store(int k, char c) { chars[static_cast<std::size_t>(k - 1)] = c; }
  const WagonDigits& All() const { return chars; }
};

struct EntryState {
  char LastKey = 0;
  std::int8_t Count = 0;     // digits typed, 0 to 12
  std::uint8_t Column = 22;  // column on the mask row where the next digit is echoed
};

// Waits for Backspace, Esc, the help key or a digit and records it in LastKey; a digit goes into
// the next slot and is echoed at the cursor. Count and Column are the entry loop's to advance.
void ReadDigitKey(Console& console, EntryState& state, DigitSlots& slots);

}  // namespace trevo
