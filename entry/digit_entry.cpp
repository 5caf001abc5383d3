#include "entry/digit_entry.h"

#include "console/text_page.h"

namespace trevo {

namespace {

bool IsAcceptedKey(char c) {
  return c == kBackspaceKey || c == kEscKey || c == kHelpKey || IsDigitKey(c);
}

// The zero in front of an extended key is never accepted, so an extended key counts by its scan
// code alone: F1 (59) is the help key, and Alt+B, Alt+N and Alt+M (48 to 50) are digits.
char ReadAcceptedKey(Console& console) {
  for (;;) {
    const char c = static_cast<char>(console.ReadKeyCode());
    if (IsAcceptedKey(c)) return c;
  }
}

}  // namespace

void ReadDigitKey(Console& console, EntryState& state, DigitSlots& slots) {
  console.SetBackground(kBlack);
  console.SetForeground(kWhite);
  state.LastKey = ReadAcceptedKey(console);
  if (!IsDigitKey(state.LastKey)) return;
  slots.Store(state.Count + 1, state.LastKey);
  console.WriteChar(static_cast<std::uint8_t>(state.LastKey));
  console.SetBackground(kBlue);
  console.SetForeground(kLightGray);
}

}  // namespace trevo
