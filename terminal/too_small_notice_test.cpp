#include "terminal/too_small_notice.h"

#include <gtest/gtest.h>

namespace trevo {
namespace {

TEST(TooSmallNotice, CentredAndNamesBothSizes) {
  const auto lines = TooSmallNotice(60, 20);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text, L"Potrzeba 80×25, jest 60×20.");
  EXPECT_EQ(lines[0].row, 8);
  for (const NoticeLine& line : lines) {
    EXPECT_GE(line.column, 0);
    EXPECT_LE(line.column + static_cast<int>(line.text.size()), 60);
    EXPECT_EQ(line.column, (60 - static_cast<int>(line.text.size())) / 2);
  }
}

TEST(TooSmallNotice, FitsTinyTerminalsAndNoneAtAll) {
  for (const auto& [columns, rows] : {std::pair{10, 2}, std::pair{1, 1}, std::pair{79, 25}}) {
    const auto lines = TooSmallNotice(columns, rows);
    EXPECT_LE(static_cast<int>(lines.size()), rows);
    for (const NoticeLine& line : lines) {
      EXPECT_LT(line.row, rows);
      EXPECT_LE(line.column + static_cast<int>(line.text.size()), columns);
    }
  }
  EXPECT_TRUE(TooSmallNotice(0, 0).empty());
  EXPECT_TRUE(TooSmallNotice(80, 0).empty());
}

}  // namespace
}  // namespace trevo
