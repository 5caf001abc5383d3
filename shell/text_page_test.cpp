/*
 * Checks that a _cp852 literal takes one code for each of 21 characters and reads back unchanged
 * from a page.
 */
#include "shell/text_page.h"

#include <gtest/gtest.h>

#include "shell/cp852.h"

namespace trevo {
namespace {

TEST(TextPage, LiteralsBecomeCodePage852) {
  constexpr auto text = "Wagon pasażerski ■ ─│"_cp852;
  EXPECT_EQ(text.view().size(), 21u);
  TextPage page;
  page.WriteText(text);
  EXPECT_EQ(page.RowText(1, 1, 21), "Wagon pasażerski ■ ─│");
}

}  // namespace
}  // namespace trevo
