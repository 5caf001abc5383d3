/*
 * Checks the text page by writing to it in memory and reading back its cells, cursor, attribute
 * and bell count. Tests start from an empty page or a patterned one and place the cursor where the
 * behaviour at stake shows, often at an edge. Those that look at colours first set an attribute
 * other than the default 0x07, so that the default cannot pass for the expected one.
 */
#include "console/text_page.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "console/cp852.h"
#include "tests/support/case_name.h"
#include "tests/support/page_checks.h"

namespace trevo {
namespace {

using testing::Blanks;
using testing::PatternPage;
using testing::PatternRow;
using testing::RowHasAttribute;

TEST(TextPage, LiteralsBecomeCodePage852) {
  constexpr auto text = "Wagon pasażerski ■ ─│"_cp852;
  // Each of the 21 characters takes one byte here; in UTF-8 the same text would need 28.
  EXPECT_EQ(text.view().size(), 21u);
  TextPage page;
  page.WriteText(text);
  EXPECT_EQ(page.RowText(1, 1, 21), "Wagon pasażerski ■ ─│");
}

// From column 79, a and b fill the row and c wraps to column 1 of row 4, which leaves the cursor
// at column 2.
TEST(TextPage, WritingPastColumn80ContinuesOnTheNextRow) {
  TextPage page;
  page.SetAttribute(0x1F);
  page.MoveCursor(79, 3);
  page.WriteText("abc");
  EXPECT_EQ(page.RowText(3, 79, 80), "ab");
  EXPECT_EQ(page.RowText(4, 1, 1), "c");
  EXPECT_EQ(page.CursorColumn(), 2);
  EXPECT_EQ(page.CursorRow(), 4);
  EXPECT_EQ(page.At(1, 4), (Cell{'c', 0x1F}));
}

TEST(TextPage, ACharacterInTheLastCellScrollsTheWholePageUp) {
  TextPage page = PatternPage();
  page.SetAttribute(0x9C);
  page.MoveCursor(80, 25);
  page.WriteChar('#');
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(page.RowText(row), PatternRow(row + 1));
  // The # is drawn in row 25 first and then rises with it, so it ends row 24 after 79 pattern
  // characters.
  EXPECT_EQ(page.RowText(24), PatternRow(25).substr(0, 79) + "#");
  EXPECT_EQ(page.RowText(25), Blanks(80));
  // The new bottom row takes the attribute in force when the scroll happens.
  EXPECT_TRUE(RowHasAttribute(page, 25, 1, 80, 0x9C));
  EXPECT_EQ(page.CursorColumn(), 1);
  EXPECT_EQ(page.CursorRow(), 25);
}

// One run of bytes written from a start position on an empty page. The text is checked on the
// start row even when the cursor ends lower.
struct ControlCase {
  std::string_view name;
  int start_column;
  int start_row;
  std::string_view bytes;
  int column;  // where the cursor ends
  int row;
  std::string_view row_text;  // the start row, columns 1 to 6, after writing
  int bells;
  friend void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }
};

class TextPageControls : public ::testing::TestWithParam<ControlCase> {};

TEST_P(TextPageControls, MoveTheCursorWithoutDrawing) {
  const ControlCase& c = GetParam();
  TextPage page;
  page.MoveCursor(c.start_column, c.start_row);
  page.WriteText(c.bytes);
  EXPECT_EQ(page.CursorColumn(), c.column);
  EXPECT_EQ(page.CursorRow(), c.row);
  EXPECT_EQ(page.RowText(c.start_row, 1, 6), c.row_text);
  EXPECT_EQ(page.BellsWritten(), static_cast<unsigned>(c.bells));
}

// A letter written after the control code shows where the cursor really stood. In
// BackspaceStepsLeft, abc leaves it at column 4, two backspaces take it to 2, and X replaces b,
// which gives aXc and column 3. In LineFeedKeepsTheColumn, ab ends at column 5 and cd goes on from
// there one row lower, ending at 7.
INSTANTIATE_TEST_SUITE_P(
    Codes, TextPageControls,
    ::testing::Values(ControlCase{"BellRingsAndDrawsNothing", 1, 2, "a\ab\a", 3, 2, "ab    ", 2},
                      ControlCase{"BackspaceStepsLeft", 1, 2, "abc\b\bX", 3, 2, "aXc   ", 0},
                      ControlCase{"BackspaceStopsAtColumn1", 2, 2, "\b\b\bX", 2, 2, "X     ", 0},
                      ControlCase{"LineFeedKeepsTheColumn", 3, 2, "ab\ncd", 7, 3, "  ab  ", 0},
                      ControlCase{"CarriageReturnGoesToColumn1", 4, 2, "abc\rX", 2, 2, "X  abc", 0},
                      ControlCase{"NewLineBytesStartTheNextRow", 4, 2, "ab\r\nc", 2, 3, "   ab ",
                                  0}),
    testing::CaseName());

// Only the rows move: a line feed, unlike a wrap, leaves the column at 5.
TEST(TextPage, LineFeedOnTheLastRowScrolls) {
  TextPage page = PatternPage();
  page.SetAttribute(0x17);
  page.MoveCursor(5, 25);
  page.WriteChar(10);
  EXPECT_EQ(page.RowText(24), PatternRow(25));
  EXPECT_EQ(page.RowText(25), Blanks(80));
  EXPECT_TRUE(RowHasAttribute(page, 25, 1, 80, 0x17));
  EXPECT_EQ(page.CursorColumn(), 5);
  EXPECT_EQ(page.CursorRow(), 25);
}

// The list includes neighbours of the control codes, such as 9, 11 and 12, and also 27, which
// terminals commonly act on but the page draws.
TEST(TextPage, EveryOtherCodeIsAGlyph) {
  for (const int code : {0, 1, 9, 11, 12, 24, 25, 26, 27, 127, 219, 255}) {
    SCOPED_TRACE(code);
    TextPage page;
    page.SetAttribute(0x1F);
    page.MoveCursor(10, 5);
    page.WriteChar(static_cast<std::uint8_t>(code));
    EXPECT_EQ(page.At(10, 5), (Cell{static_cast<std::uint8_t>(code), 0x1F}));
    EXPECT_EQ(page.CursorColumn(), 11);
    EXPECT_EQ(page.CursorRow(), 5);
  }
  TextPage arrows;
  arrows.WriteChar(24);
  arrows.WriteChar(25);
  EXPECT_EQ(arrows.RowText(1, 1, 2), "↑↓");
}

struct ColourCase {
  std::uint8_t before;
  bool foreground;  // SetForeground, else SetBackground
  int colour;
  std::uint8_t after;
};

TEST(TextPage, ColoursChangeOnlyTheirPartOfTheAttribute) {
  // In the second case 0x1F has background 1; colour 20 gives foreground 4 and sets bit 7, so the
  // result is 0x94.
  const ColourCase cases[] = {
      {0x1F, true, 0, 0x10},                            // background kept
      {0x1F, true, 20, 0x94},                           // above 15: colour & 15 with blink
      {0x1F, true, 31, 0x9F},  {0x94, true, 15, 0x1F},  // blink off again
      {0x0F, false, 15, 0x7F},                          // 15 is reduced to LightGray
      {0x0F, false, 9, 0x1F},  {0x94, false, 0, 0x84},  // foreground and blink kept
      {0x70, false, 1, 0x10},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << int{c.before}
                                      << (c.foreground ? " fg " : " bg ") << std::dec << c.colour);
    TextPage page;
    page.SetAttribute(c.before);
    if (c.foreground)
      page.SetForeground(c.colour);
    else
      page.SetBackground(c.colour);
    EXPECT_EQ(int{page.Attribute()}, int{c.after});
  }
}

TEST(TextPage, MovingTheCursorOffThePageIsIgnored) {
  const std::pair<int, int> off_page[] = {{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-1, -1}, {81, 26}};
  for (const auto& [column, row] : off_page) {
    SCOPED_TRACE(::testing::Message() << column << "," << row);
    TextPage page;
    // A start away from the home position tells an ignored move from one that resets the cursor.
    page.MoveCursor(10, 12);
    page.MoveCursor(column, row);
    EXPECT_EQ(page.CursorColumn(), 10);
    EXPECT_EQ(page.CursorRow(), 12);
  }
  TextPage page;
  page.MoveCursor(80, 25);
  EXPECT_EQ(page.CursorColumn(), 80);
  EXPECT_EQ(page.CursorRow(), 25);
}

TEST(TextPage, ClearToLineEndBlanksTheRestOfTheRowOnly) {
  TextPage page = PatternPage();
  page.SetAttribute(0x70);
  page.MoveCursor(70, 3);
  page.ClearToLineEnd();
  // Columns 70 to 80 are 11 cells, the cursor's own included, so 69 pattern characters stay.
  EXPECT_EQ(page.RowText(3), PatternRow(3).substr(0, 69) + Blanks(11));
  EXPECT_TRUE(RowHasAttribute(page, 3, 70, 80, 0x70));
  EXPECT_TRUE(RowHasAttribute(page, 3, 1, 69, testing::kPatternAttribute));
  EXPECT_EQ(page.RowText(2), PatternRow(2));
  EXPECT_EQ(page.RowText(4), PatternRow(4));
  EXPECT_EQ(page.CursorColumn(), 70);
  EXPECT_EQ(page.CursorRow(), 3);
}

TEST(TextPage, ClearScreenBlanksEveryCellAndHomesTheCursor) {
  TextPage page = PatternPage();
  page.SetAttribute(0x1E);
  page.MoveCursor(40, 20);
  page.ClearScreen();
  // ASSERT stops at the first wrong cell, where EXPECT could report 2000 of them.
  for (const Cell& cell : page.Cells()) ASSERT_EQ(cell, (Cell{' ', 0x1E}));
  EXPECT_EQ(page.CursorColumn(), 1);
  EXPECT_EQ(page.CursorRow(), 1);
}

TEST(TextPage, NumbersHaveNoLeadingBlanksOrZeros) {
  // The lowest value has no positive counterpart in long long, so it would catch a conversion that
  // negates first.
  const std::pair<long long, std::string_view> cases[] = {
      {0, "0"},
      {7, "7"},
      {10, "10"},
      {2015, "2015"},
      {1234567890, "1234567890"},
      {-1, "-1"},
      {-2015, "-2015"},
      {std::numeric_limits<long long>::max(), "9223372036854775807"},
      {std::numeric_limits<long long>::min(), "-9223372036854775808"}};
  for (const auto& [number, digits] : cases) {
    SCOPED_TRACE(number);
    TextPage page;
    page.MoveCursor(5, 2);
    page.WriteNumber(number);
    EXPECT_EQ(page.RowText(2, 5, 4 + static_cast<int>(digits.size())), digits);
    // 2015 from column 5 fills columns 5 to 8; column 9 must still be blank and hold the cursor,
    // so nothing trails the digits.
    EXPECT_EQ(page.At(5 + static_cast<int>(digits.size()), 2).ch, ' ');
    EXPECT_EQ(page.CursorColumn(), 5 + static_cast<int>(digits.size()));
  }
}

}  // namespace
}  // namespace trevo
