/*
 * Tests the closing scroll in two halves: the list of positions against an arithmetic rule, and
 * the frames a fake terminal receives against a page with a known pattern. Positions count scan
 * lines, 16 to a text row, so the picture changes only when a position passes a multiple of 16.
 * The last test runs with and without animations, since the final state must be the same either
 * way.
 */
#include "shell/closing_effect.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "shell/scroll_motion.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/page_checks.h"

namespace trevo {
namespace {

using testing::Blanks;
using testing::FakeTerminal;
using testing::PatternPage;
using testing::PatternRow;

// The position of frame k (from 1) is the sum of (10 j) div 32 for j from 1 to k - 1.
int PositionOfFrame(int k) {
  int sum = 0;
  // Each term is cut to a whole number before it is added. For frame 8 the terms are 0, 0, 0, 1,
  // 1, 1 and 2, which gives 5.
  for (int j = 1; j < k; ++j) sum += 10 * j / 32;
  return sum;
}

TEST(ScrollMotion, StandsStillFourFramesThenGathersSpeedFor52Frames) {
  const auto positions = ScrollPositions();
  ASSERT_EQ(positions.size(), 52u);
  const std::vector<int> start(positions.begin(), positions.begin() + 16);
  EXPECT_EQ(start, (std::vector<int>{0, 0, 0, 0, 1, 2, 3, 5, 7, 9, 12, 15, 18, 22, 26, 30}));
  const std::vector<int> end(positions.end() - 4, positions.end());
  EXPECT_EQ(end, (std::vector<int>{345, 360, 375, 390}));
  for (std::size_t i = 0; i < positions.size(); ++i)
    EXPECT_EQ(positions[i], PositionOfFrame(static_cast<int>(i) + 1)) << "frame " << i + 1;
  // A page of 25 rows is 400 scan lines high, so 390 still leaves one row in view and 406 would
  // leave none.
  EXPECT_EQ(PositionOfFrame(53), 406);  // where the loop stops, never shown
}

TEST(ClosingEffect, EachFrameShowsThePageMovedUpByWholeRows) {
  FakeTerminal terminal;
  terminal.SetShowsAnimations(true);
  Console console(terminal);
  console.Page().SetCells(PatternPage().Cells());
  console.Page().SetAttribute(0x1F);
  // Copied after the attribute is set, because the first frame is compared with it as a whole
  // page.
  const TextPage before = console.Page();
  ScrollScreenAway(console);

  const auto positions = ScrollPositions();
  ASSERT_EQ(terminal.Frames().size(), positions.size());
  EXPECT_EQ(terminal.Frames().front(), before);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "frame " << i + 1 << ", position " << positions[i]);
    const TextPage& frame = terminal.Frames()[i];
    const int offset = positions[i] / 16;
    for (int row = 1; row <= kRows; ++row) {
      // At position 30 the offset is 1, so row 1 shows row 2 of the pattern and row 25, whose
      // source would be 26, is blank.
      const int source = row + offset;
      ASSERT_EQ(frame.RowText(row), source <= kRows ? PatternRow(source) : Blanks(80))
          << "row " << row;
    }
  }
  EXPECT_EQ(terminal.Frames().back().RowText(1), PatternRow(25));  // offset 24 at the end
}

TEST(ClosingEffect, LeavesABlankPageInTheCurrentAttributeWithTheCursorShown) {
  for (const bool on_terminal : {true, false}) {
    SCOPED_TRACE(on_terminal ? "terminal" : "no terminal");
    FakeTerminal terminal;
    terminal.SetShowsAnimations(on_terminal);
    Console console(terminal);
    console.Page().SetCells(PatternPage().Cells());
    console.Page().SetAttribute(0x1F);
    // Moved away from the corner and hidden beforehand, so that the cursor checks below can fail.
    console.MoveCursor(40, 16);
    console.HideCursor();
    ScrollScreenAway(console);
    for (const Cell& cell : console.Page().Cells()) ASSERT_EQ(cell, (Cell{' ', 0x1F}));
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(console.CursorRow(), 1);
    EXPECT_TRUE(console.Page().CursorVisible());
    EXPECT_EQ(terminal.Frames().size(), on_terminal ? 52u : 0u);
    EXPECT_TRUE(terminal.Waits().empty());
  }
}

}  // namespace
}  // namespace trevo
