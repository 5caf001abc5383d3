/*
 * Checks that whole unwanted strings vanish wherever they stand and that everything else passes
 * unchanged.
 */
#include "terminal/output_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trevo {
namespace {

TEST(OutputFilter, TakesOutAlternateScreenSwitchesOnly) {
  // Each entry joins two sequences into one string, so both must stand together to be taken out.
  const std::vector<std::string> xterm = {"\x1b[?1049h\x1b[22;0;0t", "\x1b[?1049l\x1b[23;0;0t"};
  EXPECT_EQ(WithoutSequences("\x1b[?1049h\x1b[22;0;0t\x1b[H\x1b[2Jab", xterm), "\x1b[H\x1b[2Jab");
  EXPECT_EQ(WithoutSequences("x\x1b[?1049l\x1b[23;0;0ty\x1b[?1049l\x1b[23;0;0t", xterm), "xy");
  // Part of a switch alone is something else and stays.
  EXPECT_EQ(WithoutSequences("\x1b[?1049h", xterm), "\x1b[?1049h");
}

TEST(OutputFilter, TerminalWithoutSwitchesKeepsEverything) {
  // Empty strings must match nowhere, or the filter could not tell a match from none.
  const std::vector<std::string> linux_console = {"", ""};
  EXPECT_EQ(WithoutSequences("\x1b[H\x1b[2J", linux_console), "\x1b[H\x1b[2J");
  EXPECT_EQ(WithoutSequences("", linux_console), "");
}

}  // namespace
}  // namespace trevo
