#include "entry/entry_loop.h"

#include "checkdigit/check_digit.h"
#include "checkdigit/number_kind.h"
#include "entry/console_sink.h"
#include "entry/vehicle_entry.h"
#include "shell/frame.h"
#include "shell/help_launch.h"

namespace trevo {

namespace {

constexpr int kLastTypingCount = kWagonDigitCount - 1;

// A tractive unit or special vehicle keeps the screen's exchange system and administration;
// no wagon or coach meaning of its later digits is shown.
void LayItems(Console& console, const EntryTable& table, const DigitSlots& slots, int count) {
  console.MoveCursor(1, kFirstWorkRow);
  ConsoleSink sink(console);
  const auto at = static_cast<std::size_t>(count);
  const VehicleDecoding* vehicle = VehicleDecodingOf(slots, count);
  if (vehicle == nullptr) {
    for (std::size_t i = 0; i < table.items_for_count[at]; ++i)
      table.layout->items[i].decode(sink, slots.All());
    return;
  }
  for (std::size_t i = 0; i < vehicle->items_for_count[at]; ++i) {
    const KindLayout& layout = i < kScreenItemsOfVehicle ? *table.layout : *vehicle->layout;
    layout.items[i].decode(sink, slots.All());
  }
}

void TypeOneKey(Console& console, const EntryTable& table, EntryState& state, DigitSlots& slots) {
  ClearWorkArea(console);
  if (state.Count >= 2) LayItems(console, table, slots, state.Count);
  console.MoveCursor(state.Column, kMaskRow);
  ReadDigitKey(console, state, slots);
  if (!IsDigitKey(state.LastKey)) return;
  ++state.Count;
  if (state.Count <= kLastTypingCount)
    state.Column = table.digit_columns[static_cast<std::size_t>(state.Count)];
}

// Only Backspace and Esc act once the number is complete; everything else, the zero in front
// of an extended key included, is read and dropped without an echo.
char ReadCompletedKey(Console& console) {
  for (;;) {
    const char c = static_cast<char>(console.ReadKeyCode());
    if (c == kBackspaceKey || c == kEscKey) return c;
  }
}

void ShowCompletedNumber(Console& console, const EntryTable& table, EntryState& state,
                         const DigitSlots& slots) {
  ClearWorkArea(console);
  HideCursor(console);
  LayItems(console, table, slots, kLastTypingCount);
  LayCheckDigit(console, slots.All());
  state.LastKey = ReadCompletedKey(console);
  if (state.LastKey != kBackspaceKey) return;
  ShowCursor(console);
  state.Column = table.column_after_last;
  console.MoveCursor(state.Column, kMaskRow);
}

void EraseLastDigit(Console& console, const EntryTable& table, EntryState& state) {
  state.Column = BackspaceColumn(table, state.Count);
  console.SetBackground(kBlack);
  console.MoveCursor(state.Column, kMaskRow);
  console.WriteChar(' ');
  console.SetBackground(kBlue);
  console.SetForeground(kLightGray);
  if (state.Count > 0) --state.Count;
}

// The help text of the digit about to be typed; for digits 5 to 11 of a tractive unit or
// special vehicle that of its exchange code, which tells what they are, not a wagon's.
std::string_view HelpFile(const EntryTable& table, const DigitSlots& slots, int count) {
  constexpr int kFirstVehicleDigitCount = 4;
  if (count >= kFirstVehicleDigitCount && count < kLastTypingCount &&
      IsVehicle(KindOf(slots.All())))
    return table.help_files[0];
  return table.help_files[static_cast<std::size_t>(count)];
}

}  // namespace

void RunDigitEntry(Context& context, const EntryTable& table) {
  Console& console = context.console;
  // Every visit starts empty; slots left from an earlier visit are overwritten as digits come.
  DigitSlots slots;
  EntryState state{0, 0, table.digit_columns[0]};
  for (;;) {
    if (state.Count <= kLastTypingCount) TypeOneKey(console, table, state, slots);
    if (state.Count == kWagonDigitCount) ShowCompletedNumber(console, table, state, slots);
    switch (state.LastKey) {
      case kBackspaceKey: EraseLastDigit(console, table, state); break;
      case kHelpKey: RunHelpViewer(context, HelpFile(table, slots, state.Count)); break;
      case kEscKey: return;
      default: break;
    }
  }
}

}  // namespace trevo
