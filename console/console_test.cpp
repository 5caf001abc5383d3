/*
 * Checks how a Console passes keys and its page between its caller and the terminal. The fake
 * terminal gets its keys up front and records the page at each wait, so a test can count the waits
 * and compare what was shown.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include "tests/support/fake_terminal.h"
#include "tests/support/page_checks.h"

namespace trevo {
namespace {

using testing::FakeTerminal;

TEST(Console, AnExtendedKeyGivesZeroThenItsScanCodeAtOnce) {
  FakeTerminal terminal{testing::kUp, testing::Char('x'), testing::kF1};
  Console console(terminal);
  EXPECT_EQ(console.ReadKeyCode(), 0);
  EXPECT_TRUE(console.ScanCodePending());
  EXPECT_EQ(console.ReadKeyCode(), 72);
  EXPECT_EQ(terminal.Waits().size(), 1u);  // the scan code came without another wait
  EXPECT_FALSE(console.ScanCodePending());
  EXPECT_EQ(console.ReadKeyCode(), 'x');
  EXPECT_EQ(console.ReadKeyCode(), 0);
  EXPECT_EQ(console.ReadKeyCode(), 59);
  // Five codes were read, but only three keys were waited for.
  EXPECT_EQ(terminal.Waits().size(), 3u);
  EXPECT_EQ(terminal.Overruns(), 0);
}

TEST(Console, TheTerminalIsShownThePageAsItIsWhenAKeyIsAwaited) {
  FakeTerminal terminal{testing::Char('a')};
  Console console(terminal);
  console.SetBackground(kBlue);
  console.ClearScreen();
  console.WriteText("menu");
  console.ReadKeyCode();
  ASSERT_EQ(terminal.Waits().size(), 1u);
  EXPECT_EQ(terminal.Waits()[0], console.Page());
}

TEST(Console, RestoringThePageBringsBackEveryCellButNotTheCursorOrColours) {
  FakeTerminal terminal;
  Console console(terminal);
  console.Page().SetCells(testing::PatternPage().Cells());
  const PageCells saved = console.SaveTextPage();
  console.SetForeground(kWhite);
  console.SetBackground(kRed);
  console.ClearScreen();
  console.MoveCursor(30, 7);
  console.WriteText("help");
  console.RestoreTextPage(saved);
  EXPECT_EQ(console.Page().Cells(), testing::PatternPage().Cells());
  // "help" moved the cursor four columns on from 30, and the restore leaves it there.
  EXPECT_EQ(console.CursorColumn(), 34);
  EXPECT_EQ(console.CursorRow(), 7);
  // White (15) on red (4), the colours set after the page was saved.
  EXPECT_EQ(int{console.Page().Attribute()}, 0x4F);
}

}  // namespace
}  // namespace trevo
