/*
 * Draws the about panel over a known page and compares the picture recorded when the console waits
 * for a key. The fixture scripts the single key 'x', so ShowAboutScreen can return; ShowOver puts
 * a page underneath and runs the screen, and Shown hands back what stood there during the wait.
 * One test fixes the panel, one its shadow and one the status row. The key test builds its own
 * terminal for each key instead, because it is about what is left over after the screen closes.
 */
#include "shell/about_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/cp852.h"
#include "shell/about_settings_expected.h"
#include "shell/frame.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/page_checks.h"

namespace trevo {
namespace {

using testing::Blanks;
using testing::FakeTerminal;
using testing::PatternRow;
using testing::Repeated;
using testing::RowHasAttribute;
namespace expected = about_settings_expected;

constexpr std::string_view kInteriorFrame = "│";

// The about panel as the main menu lets it appear: over a page it has drawn, White on Blue.
class AboutScreen : public ::testing::Test {
 protected:
  // The colours are set last, right before the screen runs, so a test may draw with other colours
  // first and the panel still starts from White on Blue.
  void ShowOver(const TextPage& under) {
    console.Page().SetCells(under.Cells());
    console.SetForeground(kWhite);
    console.SetBackground(kBlue);
    ShowAboutScreen(console);
  }
  // The picture during the first wait, not the page left after the screen has closed. If the
  // screen never waited, at() throws and the test fails.
  const TextPage& Shown() const { return terminal.Waits().at(0); }

  // Declared before the console, which is built from it.
  FakeTerminal terminal{testing::Char('x')};
  Console console{terminal};
};

// The interior of a setting row holds the value, centred: the blanks either side differ by
// one at most.
::testing::AssertionResult HoldsCentred(const std::string& row, std::string_view value) {
  const std::string frame(kInteriorFrame);
  // Sizes here are in bytes, and the frame character takes three in UTF-8. The length check keeps
  // a lone frame character from passing as both the left and the right edge.
  if (row.rfind(frame, 0) != 0 || row.size() < 2 * frame.size() ||
      row.compare(row.size() - frame.size(), frame.size(), frame) != 0)
    return ::testing::AssertionFailure() << "no frame around \"" << row << "\"";
  const std::string interior = row.substr(frame.size(), row.size() - 2 * frame.size());
  const std::size_t left = interior.find_first_not_of(' ');
  // For a blank interior both searches give npos; this sum then wraps to the interior's size, and
  // the npos test below comes first, so substr is not called with a start out of range.
  const std::size_t right = interior.size() - 1 - interior.find_last_not_of(' ');
  if (left == std::string::npos || interior.substr(left, interior.size() - left - right) != value)
    return ::testing::AssertionFailure()
           << "\"" << interior << "\" does not hold \"" << value << "\"";
  // Written with additions because the counts are unsigned and a difference could wrap. A value 15
  // columns wide in the 32 of the interior leaves 17 blanks: 8 and 9 pass, 7 and 10 do not.
  if (left > right + 1 || right > left + 1)
    return ::testing::AssertionFailure() << "\"" << interior << "\" is not centred";
  return ::testing::AssertionSuccess();
}

TEST_F(AboutScreen, DrawsThePanelInWhiteOnBlue) {
  ShowOver(testing::PatternPage());
  // Columns 22 to 55 are 34 wide: two frame characters around 32 columns of interior.
  const std::string blank = "│" + Blanks(32) + "│";
  const std::pair<int, std::string> fixed_rows[] = {{5, "┌────────────────────────────────┐"},
                                                    {6, "│     Trevolankusmirado v2.0     │"},
                                                    {7, "│    ────────────────────────    │"},
                                                    {8, "│       6 sierpień 1999 r.       │"},
                                                    {9, blank},
                                                    {10, "│       ──══ [Autor] ══──        │"},
                                                    {12, blank},
                                                    {13, "│    ──══ [Pozdrowienia] ══──    │"},
                                                    {18, blank},
                                                    {19, "│      ──══ [Kontakt] ══──       │"},
                                                    {21, "└────────────────────────────────┘"}};
  for (const auto& [row, text] : fixed_rows) EXPECT_EQ(Shown().RowText(row, 22, 55), text);
  // These six rows are the ones missing from the table above, so together they cover rows 5 to 21.
  const std::pair<int, std::string_view> setting_rows[] = {
      {11, expected::kAuthor},    {14, expected::kGreeting1}, {15, expected::kGreeting2},
      {16, expected::kGreeting3}, {17, expected::kGreeting4}, {20, expected::kContact}};
  for (const auto& [row, value] : setting_rows)
    EXPECT_TRUE(HoldsCentred(Shown().RowText(row, 22, 55), value)) << "row " << row;
  for (int row = 5; row <= 21; ++row) {
    // 0x1F is background 1, blue, with foreground 15, white.
    EXPECT_TRUE(RowHasAttribute(Shown(), row, 22, 55, 0x1F));
    EXPECT_EQ(Shown().RowText(row, 1, 21), PatternRow(row).substr(0, 21)) << "row " << row;
  }
}

TEST_F(AboutScreen, CastsABlackShadowRightAndBelow) {
  ShowOver(testing::PatternPage());
  // The shadow is the panel's rectangle moved two columns right and one row down: columns 24 to
  // 57, rows 6 to 22. Column 23 is overwritten too, but with a blank. Under 0x10, black on blue,
  // the full blocks look black while that blank shows blue.
  EXPECT_EQ(Shown().RowText(22, 23, 57), " " + Repeated("█", 34));
  EXPECT_TRUE(RowHasAttribute(Shown(), 22, 23, 57, 0x10));
  for (int row = 6; row <= 22; ++row) {
    EXPECT_EQ(Shown().RowText(row, 56, 57), "██") << "row " << row;
    EXPECT_TRUE(RowHasAttribute(Shown(), row, 56, 57, 0x10));
    EXPECT_EQ(Shown().RowText(row, 58, 80), PatternRow(row).substr(0, 23)) << "row " << row;
  }
  // No shadow lies beside the panel's top row, left of column 23 on row 22, or on row 23.
  EXPECT_EQ(Shown().RowText(5, 56, 57), PatternRow(5).substr(0, 2));
  EXPECT_EQ(Shown().RowText(22, 1, 22), PatternRow(22).substr(0, 22));
  EXPECT_EQ(Shown().RowText(23), PatternRow(23));
}

TEST_F(AboutScreen, StatusRowAsksForAKeyAndTheTitleBarStays) {
  ShowTitleBar(console, testing::FixedCalendar({2015, 3, 3, 2}));
  // The menu's key hints run to column 51, well past the shorter hint that replaces them.
  console.SetForeground(kBlack);
  console.SetBackground(kLightGray);
  console.MoveCursor(1, kStatusRow);
  console.WriteText(" ↑↓ - góra/dół │ ENTER - wybór opcji │ ESC - koniec"_cp852);
  // Copied once the hints are written, so it serves both as the page underneath and as the
  // reference for the title bar.
  const TextPage menu = console.Page();
  ShowOver(menu);
  // The new hint is 22 columns wide, so the 58 blanks prove that the rest of the old one, columns
  // 23 to 51, is gone.
  EXPECT_EQ(Shown().RowText(25), " Naciśnij coś - powrót" + Blanks(58));
  EXPECT_TRUE(RowHasAttribute(Shown(), 25, 1, 80, 0x70));
  for (int column = 1; column <= 80; ++column)
    EXPECT_EQ(Shown().At(column, 1), menu.At(column, 1)) << "column " << column;
  EXPECT_EQ(int{console.Page().Attribute()}, 0x1F);
}

TEST(AboutScreenKeys, AnyKeyEndsItAndAScanCodeStaysForTheMenu) {
  const PcKey keys[] = {testing::Char('x'), testing::Char(3), testing::kEnter,
                        testing::kEsc,      testing::kUp,     testing::kF1};
  for (const PcKey key : keys) {
    SCOPED_TRACE(::testing::Message() << int{key.code} << "/" << int{key.scan});
    FakeTerminal terminal{key};
    Console console(terminal);
    ShowAboutScreen(console);
    EXPECT_EQ(terminal.Waits().size(), 1u);
    EXPECT_EQ(terminal.KeysLeft(), 0u);
    // An extended key arrives as code 0 followed by its scan code. The screen reads just the
    // first, so for kUp the 72 is still there for the next ReadKeyCode, which needs no further key
    // from the terminal.
    EXPECT_EQ(console.ScanCodePending(), key.code == 0);
    if (key.code == 0) {
      EXPECT_EQ(console.ReadKeyCode(), key.scan);
    }
  }
}

}  // namespace
}  // namespace trevo
