/*
 * Paints the fixed parts of a wagon number screen from a layout's tables, then shows the cursor
 * and hands over to the digit entry, which works on the screen as drawn.
 */
#include "entry/wagon_screen.h"

#include "console/cp852.h"
#include "entry/entry_loop.h"
#include "shell/frame.h"

namespace trevo {

namespace {

constexpr int kRuleRow = 4;
constexpr auto kKeyHints = " F1 - pomoc │ BACKSPACE - kasowanie cyfry │ ESC - powrót"_cp852;
constexpr auto kRuleChar = "─"_cp852;

// Leaves the background black, so the caller must set its own colours before it writes on.
void BlankDigitCells(Console& console, const EntryTable& table) {
  console.SetBackground(kBlack);
  for (const std::uint8_t column : table.digit_columns) {
    console.MoveCursor(column, kMaskRow);
    console.WriteChar(' ');
  }
}

void DrawWagonScreen(Context& context, const WagonScreenLayout& layout) {
  Console& console = context.console;
  console.SetForeground(kWhite);
  console.SetBackground(kBlue);
  console.ClearScreen();
  ShowTitleBar(console, context.calendar);
  console.MoveCursor(2, kMaskRow);
  console.WriteText(layout.mask);
  // Comes after the mask, whose own spaces would otherwise paint over these cells in blue.
  BlankDigitCells(console, layout.entry);
  console.SetForeground(kBlack);
  console.SetBackground(kLightGray);
  console.MoveCursor(1, kStatusRow);
  console.WriteText(kKeyHints);
  // Back to the text colours, or the rule would come out black on light gray.
  console.SetForeground(kWhite);
  console.SetBackground(kBlue);
  console.MoveCursor(layout.rule_column, kRuleRow);
  for (int i = 0; i < layout.rule_length; ++i) console.WriteText(kRuleChar);
}

}  // namespace

void RunWagonScreen(Context& context, const WagonScreenLayout& layout) {
  DrawWagonScreen(context, layout);
  ShowCursor(context.console);
  RunDigitEntry(context, layout.entry);
}

}  // namespace trevo
