/*
 * Runs the menu as a loop: draw the whole page, let the keys choose an entry, open its screen, and
 * start again until the end entry is chosen. No selection is kept between rounds, so each starts
 * on entry 1 with the date read anew. ChooseEntry takes the highlight off before it returns, so a
 * screen finds the page in White on Blue with no entry marked.
 */
#include "shell/main_menu.h"

#include <array>
#include <string_view>

#include "console/cp852.h"
#include "shell/about_screen.h"
#include "shell/closing_effect.h"
#include "shell/frame.h"
#include "shell/menu_selection.h"

namespace trevo {
namespace {

constexpr int kEntryColumn = 29;
constexpr int kEntryRowBase = 11;  // entry n is on row n + 11

// Padded to 22 characters like the other entries, so the highlight is a bar of constant width,
// columns 29 to 50.
constexpr auto kFreightText = "    Wagon towarowy    "_cp852;
constexpr auto kPassengerText = "   Wagon pasażerski   "_cp852;
constexpr auto kAboutText = "      Informacje      "_cp852;
constexpr auto kEndText = "        Koniec        "_cp852;
// Indexed by entry number; entry 4 is the blank separator.
constexpr std::array<std::string_view, 6> kEntryTexts = {
    std::string_view{}, kFreightText, kPassengerText, kAboutText, std::string_view{}, kEndText};

constexpr auto kHeading = "Wybierz opcję:"_cp852;
constexpr auto kHorizontalLine = static_cast<std::uint8_t>("─"_cp852.bytes[0]);
constexpr int kHeadingRuleLength = 16;
// Codes 24 and 25 are the arrow glyphs of the PC character set; they are written as single bytes,
// apart from the text that follows.
constexpr std::uint8_t kUpArrow = 24;
constexpr std::uint8_t kDownArrow = 25;
constexpr auto kStatusHints = " - góra/dół │ ENTER - wybór opcji │ ESC - koniec"_cp852;

void UseNormalColours(Console& console) {
  console.SetForeground(kWhite);
  console.SetBackground(kBlue);
}

void UseHighlightColours(Console& console) {
  console.SetForeground(kBlack);
  console.SetBackground(kWhite);  // reduced to LightGray by the console
}

// The index is not checked, so entry must be 0 to 5. For entry 4 the text is empty and only the
// cursor moves.
void WriteEntry(Console& console, std::uint8_t entry) {
  console.MoveCursor(kEntryColumn, kEntryRowBase + entry);
  console.WriteText(kEntryTexts[entry]);
}

void DrawHeading(Console& console) {
  console.MoveCursor(33, 9);
  console.WriteText(kHeading);
  // The rule starts one column before the 14 characters of the heading and ends one after it.
  console.MoveCursor(32, 10);
  for (int i = 0; i < kHeadingRuleLength; ++i) console.WriteChar(kHorizontalLine);
}

void DrawStatusHints(Console& console) {
  UseHighlightColours(console);
  console.MoveCursor(1, kStatusRow);
  console.WriteChar(' ');
  console.WriteChar(kUpArrow);
  console.WriteChar(kDownArrow);
  console.WriteText(kStatusHints);
}

// The order matters: the clear takes the background set just before it, and ShowTitleBar blanks
// the status row, so the hints have to come after it.
void DrawMenu(Context& context) {
  Console& console = context.console;
  HideCursor(console);
  console.SetBackground(kBlue);
  console.ClearScreen();
  ShowTitleBar(console, context.calendar);
  UseNormalColours(console);
  DrawHeading(console);
  for (std::uint8_t entry = kFirstMenuEntry; entry <= kEndEntry; ++entry)
    WriteEntry(console, entry);
  DrawStatusHints(console);
  UseNormalColours(console);
}

// Runs the key loop from entry 1 until Enter or Esc, and returns the entry chosen.
std::uint8_t ChooseEntry(Console& console) {
  std::uint8_t selection = kFirstMenuEntry;
  std::uint8_t code = 0;
  do {
    UseHighlightColours(console);
    WriteEntry(console, selection);
    // An extended key takes two rounds, first code 0 and then its scan code, which is the one that
    // moves the selection.
    code = console.ReadKeyCode();
    UseNormalColours(console);
    WriteEntry(console, selection);
    // Called for Esc and Enter too, before the loop tests them. Only the selection is returned, so
    // Esc can end the program only by being turned into kEndEntry here.
    selection = NextMenuSelection(selection, code);
  } while (code != key_code::kEsc && code != key_code::kEnter);
  return selection;
}

void OpenEntry(Context& context, const MenuScreens& screens, std::uint8_t entry) {
  switch (entry) {
    case kFreightEntry: screens.freight(context); break;
    case kPassengerEntry: screens.passenger(context); break;
    case kAboutEntry: ShowAboutScreen(context.console); break;
    default: break;
  }
}

void EndProgram(Console& console) {
  // This clears the screen in the menu's colours, so a second clear is needed below once LightGray
  // on Black is set.
  ScrollScreenAway(console);
  ShowCursor(console);
  console.SetBackground(kBlack);
  console.SetForeground(kLightGray);
  console.ClearScreen();
}

}  // namespace

int MainMenu(Context& context, const MenuScreens& screens) {
  for (;;) {
    DrawMenu(context);
    const std::uint8_t entry = ChooseEntry(context.console);
    if (entry == kEndEntry) break;
    OpenEntry(context, screens, entry);
  }
  EndProgram(context.console);
  return 0;
}

}  // namespace trevo
