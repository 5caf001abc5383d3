/*
 * Draws the about panel with its shadow and a hint on the status row, then waits for a key. The
 * panel's lines are built at compile time, the fixed ones as literals and the settings centred by
 * SettingLine, and collected in kPanel, whose length also places the shadow. The drawing steps
 * share the console's current colours, so their order matters.
 */
#include "shell/about_screen.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "console/cp852.h"
#include "shell/about_settings.h"
#include "shell/frame.h"

namespace trevo {
namespace {

constexpr int kPanelColumn = 22;
constexpr int kPanelTopRow = 5;
constexpr std::size_t kPanelWidth = 34;
constexpr std::size_t kPanelInterior = kPanelWidth - 2;

// The conversion gives a view into the object itself, so the object must outlive the view; the
// lines in kPanel are constants that last as long as the program.
struct PanelLine {
  std::array<char, kPanelWidth> chars{};
  constexpr operator std::string_view() const { return {chars.data(), chars.size()}; }
};

// A setting framed by "│" and centred in the interior; an odd leftover blank goes right.
// A setting too wide for the panel stops the build instead of breaking the frame.
template <const auto& text>
consteval PanelLine SettingLine() {
  static_assert(text.size <= kPanelInterior,
                "an about setting (TREVO_ABOUT_...) is wider than the 32 columns of the panel");
  // In code page 852 the frame is a single byte, so one character holds it.
  constexpr char kFrame = "│"_cp852.bytes[0];
  PanelLine line;
  line.chars.fill(' ');
  line.chars.front() = kFrame;
  line.chars.back() = kFrame;
  // A text of 9 characters leaves 23 blanks: it starts at index 12, after the frame and 11 blanks,
  // and 12 follow it. A text of 32 starts at index 1 and fills the interior.
  const std::size_t left = 1 + (kPanelInterior - text.size) / 2;
  for (std::size_t i = 0; i < text.size; ++i) line.chars[left + i] = text.bytes[i];
  return line;
}

constexpr auto kTop = "┌────────────────────────────────┐"_cp852;
constexpr auto kTitle = "│     Trevolankusmirado v2.0     │"_cp852;
constexpr auto kTitleRule = "│    ────────────────────────    │"_cp852;
constexpr auto kRelease = "│       6 sierpień 1999 r.       │"_cp852;
constexpr auto kBlank = "│                                │"_cp852;
constexpr auto kAuthorHeading = "│       ──══ [Autor] ══──        │"_cp852;
constexpr auto kGreetingsHeading = "│    ──══ [Pozdrowienia] ══──    │"_cp852;
constexpr auto kContactHeading = "│      ──══ [Kontakt] ══──       │"_cp852;
constexpr auto kBottom = "└────────────────────────────────┘"_cp852;

constexpr PanelLine kAuthor = SettingLine<about_settings::kAuthor>();
constexpr PanelLine kGreeting1 = SettingLine<about_settings::kGreeting1>();
constexpr PanelLine kGreeting2 = SettingLine<about_settings::kGreeting2>();
constexpr PanelLine kGreeting3 = SettingLine<about_settings::kGreeting3>();
constexpr PanelLine kGreeting4 = SettingLine<about_settings::kGreeting4>();
constexpr PanelLine kContact = SettingLine<about_settings::kContact>();

// The size must match the entries: with fewer than 17, the rest would be empty views that draw
// nothing, yet the shadow would still be placed below row 21.
constexpr std::array<std::string_view, 17> kPanel = {
    kTop,       kTitle, kTitleRule,        kRelease,   kBlank,     kAuthorHeading,
    kAuthor,    kBlank, kGreetingsHeading, kGreeting1, kGreeting2, kGreeting3,
    kGreeting4, kBlank, kContactHeading,   kContact,   kBottom};

constexpr std::uint8_t kFullBlock = 219;
constexpr int kShadowBottomRow = kPanelTopRow + static_cast<int>(kPanel.size());
constexpr int kShadowColumn = kPanelColumn + static_cast<int>(kPanelWidth);

constexpr auto kReturnHint = "Naciśnij coś - powrót"_cp852;

void DrawPanel(Console& console) {
  int row = kPanelTopRow;
  for (const std::string_view line : kPanel) {
    console.MoveCursor(kPanelColumn, row++);
    console.WriteText(line);
  }
}

// Two columns right of the panel and one row below it, black on the panel's background.
void DrawShadow(Console& console) {
  console.SetForeground(kBlack);
  // The blank falls on column 23 and the 32 blocks on columns 24 to 55, which sets the shadow two
  // columns in from the panel's left edge.
  console.MoveCursor(kPanelColumn + 1, kShadowBottomRow);
  console.WriteChar(' ');
  for (std::size_t i = 0; i < kPanelInterior; ++i) console.WriteChar(kFullBlock);
  // Starts one row below the panel's top and includes the bottom shadow row, so the last pass
  // closes the corner at columns 56 and 57.
  for (int row = kPanelTopRow + 1; row <= kShadowBottomRow; ++row) {
    console.MoveCursor(kShadowColumn, row);
    console.WriteChar(kFullBlock);
    console.WriteChar(kFullBlock);
  }
}

void DrawReturnHint(Console& console) {
  console.SetForeground(kBlack);
  console.SetBackground(kWhite);  // reduced to LightGray by the console
  console.MoveCursor(2, kStatusRow);
  console.WriteText(kReturnHint);
  console.ClearToLineEnd();
}

}  // namespace

void ShowAboutScreen(Console& console) {
  // The panel and the shadow take the background the caller has set. The hint changes it, so it
  // must be drawn after them.
  DrawPanel(console);
  DrawShadow(console);
  DrawReturnHint(console);
  // Leaves white on blue for whatever is written next, instead of the colours of the hint.
  console.SetForeground(kWhite);
  console.SetBackground(kBlue);
  // Any key leaves; the scan code of an extended key stays for the menu to read.
  console.ReadKeyCode();
}

}  // namespace trevo
