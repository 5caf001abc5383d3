/*
 * Tests the title bar, the date line and the clearing of the work area on a page filled with a
 * pattern, so that a row touched by mistake shows up. Expected texts are UTF-8 while the console
 * holds one code page 852 byte per column, so widths are counted in characters. Colours and cursor
 * position are checked after the calls as well, since later drawing starts from them.
 */
#include "shell/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/utf8.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/page_checks.h"

namespace trevo {
namespace {

using testing::Blanks;
using testing::FakeTerminal;
using testing::FixedCalendar;
using testing::PatternPage;
using testing::PatternRow;
using testing::RowHasAttribute;

// Columns as the screen shows them: one per character, not per UTF-8 byte.
int Width(std::string_view utf8) {
  // "Środa" is six bytes long but five columns wide.
  return static_cast<int>(CodePointCount(utf8));
}

class Frame : public ::testing::Test {
 protected:
  Frame() { console.Page().SetCells(PatternPage().Cells()); }
  FakeTerminal terminal;
  Console console{terminal};
};

TEST_F(Frame, TitleBarShowsTitleAndDateAndBlanksTheStatusRow) {
  ShowTitleBar(console, FixedCalendar({2015, 3, 3, 2}));
  // The title takes 23 columns and the date 15, from column 65 to 79; the 41 blanks lie between
  // them and column 80 stays empty.
  EXPECT_EQ(console.Page().RowText(1), " Trevolankusmirado v2.0" + Blanks(41) + "Wtorek 3.3.2015 ");
  EXPECT_TRUE(RowHasAttribute(console.Page(), 1, 1, 80, 0x70));
  EXPECT_EQ(console.Page().RowText(25), Blanks(80));
  EXPECT_TRUE(RowHasAttribute(console.Page(), 25, 1, 80, 0x70));
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(console.Page().RowText(row), PatternRow(row));
  EXPECT_EQ(int{console.Page().Attribute()}, 0x1F);
  // The date is written last, so the cursor rests just after it.
  EXPECT_EQ(console.CursorColumn(), 80);
  EXPECT_EQ(console.CursorRow(), 1);
}

struct DateCase {
  CalendarDate date;
  std::string_view line;
};

// The cases share one page, and the longest date comes right before the shortest, so leftovers of
// the first would show in the blanks checked for the second.
TEST_F(Frame, DateLineEndsInColumn79WhateverItsLength) {
  const DateCase cases[] = {
      {{2026, 12, 21, 1}, "Poniedziałek 21.12.2026"},  // the longest: starts in column 57
      {{2025, 1, 1, 3}, "Środa 1.1.2025"},             // the shortest: starts in column 66
      {{2015, 3, 3, 2}, "Wtorek 3.3.2015"},
      {{1999, 8, 1, 0}, "Niedziela 1.8.1999"},
      {{2024, 2, 29, 4}, "Czwartek 29.2.2024"},
      {{2000, 10, 6, 5}, "Piątek 6.10.2000"},
      {{2010, 7, 10, 6}, "Sobota 10.7.2010"},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.line);
    const int first_column = kColumns - Width(c.line);
    ShowTitleBar(console, FixedCalendar(c.date));
    EXPECT_EQ(DateLine(c.date).Size(), static_cast<std::size_t>(Width(c.line)));
    EXPECT_EQ(console.Page().RowText(1, first_column, 79), c.line);
    // The title fills columns 1 to 23, so a date starting in column 57 has 33 blanks before it.
    EXPECT_EQ(console.Page().RowText(1, 1, first_column - 1),
              " Trevolankusmirado v2.0" + Blanks(first_column - 24));
    EXPECT_EQ(console.Page().RowText(1, 80, 80), " ");
  }
  EXPECT_EQ(kColumns - Width("Poniedziałek 21.12.2026"), 57);
  EXPECT_EQ(kColumns - Width("Środa 1.1.2025"), 66);
}

TEST_F(Frame, ClearWorkAreaBlanksRows5To24InBlueAndShowsTheCursor) {
  console.Page().SetAttribute(0xCE);  // blinking yellow on red
  console.HideCursor();
  ClearWorkArea(console);
  for (int row = 5; row <= 24; ++row) {
    EXPECT_EQ(console.Page().RowText(row), Blanks(80)) << "row " << row;
    // Only the background bits change: 0xCE becomes 0x9E, still blinking and still yellow, now on
    // blue.
    EXPECT_TRUE(RowHasAttribute(console.Page(), row, 1, 80, 0x9E));
  }
  for (const int row : {1, 2, 3, 4, 25}) {
    EXPECT_EQ(console.Page().RowText(row), PatternRow(row)) << "row " << row;
    EXPECT_TRUE(RowHasAttribute(console.Page(), row, 1, 80, testing::kPatternAttribute));
  }
  EXPECT_EQ(int{console.Page().Attribute()}, 0x9E);
  EXPECT_EQ(console.CursorColumn(), 1);
  // The rows are cleared from top to bottom, which leaves the cursor at the start of the last one.
  EXPECT_EQ(console.CursorRow(), 24);
  EXPECT_TRUE(console.Page().CursorVisible());
}

TEST_F(Frame, HidingAndShowingTheCursorKeepItsPlaceAndRepeatHarmlessly) {
  console.MoveCursor(12, 7);
  HideCursor(console);
  HideCursor(console);
  EXPECT_FALSE(console.Page().CursorVisible());
  // One call is enough after two calls to hide: the cursor is a switch, not a count.
  ShowCursor(console);
  EXPECT_TRUE(console.Page().CursorVisible());
  ShowCursor(console);
  EXPECT_TRUE(console.Page().CursorVisible());
  EXPECT_EQ(console.CursorColumn(), 12);
  EXPECT_EQ(console.CursorRow(), 7);
  EXPECT_EQ(console.Page().Cells(), PatternPage().Cells());
}

}  // namespace
}  // namespace trevo
