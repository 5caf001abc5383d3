#include "helpviewer/pager.h"

#include <gtest/gtest.h>

#include <vector>

namespace trevo::viewer {
namespace {

using enum PagerCommand;

struct PagerCase {
  std::size_t lines;
  std::vector<PagerCommand> commands;
  std::size_t top;
};

class PagerMoves : public ::testing::TestWithParam<PagerCase> {};

TEST_P(PagerMoves, EndsOnTheExpectedTopLine) {
  Pager pager(GetParam().lines);
  for (const PagerCommand c : GetParam().commands) pager.Apply(c);
  EXPECT_EQ(pager.Top(), GetParam().top);
}

// With 50 lines the last top is 50 - 23 = 27: a second page down asks for 46 and is held at 27,
// and a page up from there gives 4, then 0.
INSTANTIATE_TEST_SUITE_P(
    Moves, PagerMoves,
    ::testing::Values(PagerCase{50, {kNextPage}, 23},
                      PagerCase{50, {kNextPage, kNextPage}, 27},  // the last page stays full
                      PagerCase{50, {kNextPage, kNextPage, kNextPage}, 27},
                      PagerCase{50, {kLastPage, kPreviousPage}, 4},
                      PagerCase{50, {kLastPage, kPreviousPage, kPreviousPage}, 0},
                      PagerCase{50, {kLineDown, kLineDown, kLineUp}, 1},
                      PagerCase{50, {kLineUp}, 0}, PagerCase{50, {kLastPage, kLineDown}, 27},
                      PagerCase{50, {kLastPage, kFirstPage}, 0},
                      PagerCase{23, {kNextPage, kLineDown, kLastPage}, 0},  // one page exactly
                      PagerCase{24, {kLastPage}, 1},
                      PagerCase{0, {kNextPage, kLineDown, kLastPage, kPreviousPage}, 0}));

// Keys are written as character code, then scan code.
TEST(CommandForKey, MapsTheViewersKeys) {
  const struct {
    PcKey key;
    std::optional<PagerCommand> command;
  } cases[] = {
      {{0, 81}, kNextPage},      {{' ', 0}, kNextPage}, {{0, 73}, kPreviousPage},
      {{0, 80}, kLineDown},      {{0, 72}, kLineUp},    {{0, 71}, kFirstPage},
      {{0, 79}, kLastPage},      {{27, 0}, kQuit},      {{13, 0}, kQuit},
      {{'q', 0}, kQuit},         {{'Q', 0}, kQuit},     {{0, 59}, std::nullopt},
      {{0, 16}, std::nullopt},    // Alt+Q is not q
      {{'a', 81}, std::nullopt},  // an ordinary key is judged by its character, not its scan
  };
  // The key is printed on a mismatch, since cases in a loop have no test name of their own.
  for (const auto& c : cases)
    EXPECT_EQ(CommandForKey(c.key), c.command) << ::testing::PrintToString(c.key);
}

}  // namespace
}  // namespace trevo::viewer
