/*
 * Checks the notice's wording, wrapping and centring at sizes from roomy to none at all. Positions
 * and widths are checked on the code page 852 bytes, where one byte is one column; wording is
 * compared after conversion to UTF-8, in which the literals here are written.
 */
#include "terminal/too_small_notice.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp852_utf8.h"

namespace trevo {
namespace {

// Joining with blanks gives back the original wording only while no word has been broken.
std::string AllText(const std::vector<NoticeLine>& lines) {
  std::string text;
  for (const NoticeLine& line : lines) text += (text.empty() ? "" : " ") + Cp852ToUtf8(line.text);
  return text;
}

TEST(TooSmallNotice, CentredAndNamesBothSizes) {
  const auto lines = TooSmallNotice(60, 20);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Cp852ToUtf8(lines[1].text), "Potrzeba 80×24, jest 60×20.");
  // Three lines in 20 rows leave 17 free, and 17 / 2 rounds down to 8 rows above.
  EXPECT_EQ(lines[0].row, 8);
  for (const NoticeLine& line : lines) {
    EXPECT_GE(line.column, 0);
    EXPECT_LE(line.column + static_cast<int>(line.text.size()), 60);
    EXPECT_EQ(line.column, (60 - static_cast<int>(line.text.size())) / 2);
  }
}

// Down to 20 x 5 every word of the notice is there, none cut, each line within the width.
TEST(TooSmallNotice, WrapsToTheWidthAndStaysWhole) {
  const std::string whole =
      "Okno terminala jest za małe. Potrzeba 80×24, jest 20×5. Powiększ okno, a program wróci.";
  const auto lines = TooSmallNotice(20, 5);
  EXPECT_EQ(AllText(lines), whole);
  ASSERT_EQ(lines.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    // Five lines fill all five rows, so the first is in row 0.
    EXPECT_EQ(lines[static_cast<std::size_t>(i)].row, i);
    EXPECT_LE(lines[static_cast<std::size_t>(i)].text.size(), 20u);
  }
  // With room for six lines the sentences keep lines of their own.
  const auto roomy = TooSmallNotice(20, 6);
  ASSERT_EQ(roomy.size(), 6u);
  EXPECT_EQ(Cp852ToUtf8(roomy[0].text), "Okno terminala jest");
  EXPECT_EQ(Cp852ToUtf8(roomy[1].text), "za małe.");
  // One column short of the page's 80, and each sentence still fits on a line of its own.
  EXPECT_EQ(AllText(TooSmallNotice(79, 25)),
            "Okno terminala jest za małe. Potrzeba 80×24, jest 79×25. Powiększ okno, a program "
            "wróci.");
}

// In these sizes words may be broken and the end of the notice lost, so only the bounds are
// checked: at 1 x 1 a single letter is left. A size of zero must give no lines.
TEST(TooSmallNotice, FitsTinyTerminalsAndNoneAtAll) {
  for (const auto& [columns, rows] :
       {std::pair{10, 2}, std::pair{1, 1}, std::pair{79, 25}, std::pair{3, 40}}) {
    const auto lines = TooSmallNotice(columns, rows);
    EXPECT_LE(static_cast<int>(lines.size()), rows);
    EXPECT_FALSE(lines.empty());
    for (const NoticeLine& line : lines) {
      EXPECT_GE(line.row, 0);
      EXPECT_LT(line.row, rows);
      EXPECT_GE(line.column, 0);
      EXPECT_LE(line.column + static_cast<int>(line.text.size()), columns);
    }
  }
  EXPECT_TRUE(TooSmallNotice(0, 0).empty());
  EXPECT_TRUE(TooSmallNotice(80, 0).empty());
}

}  // namespace
}  // namespace trevo
