// The series files read once into an index answer every type number as a search of the file
// from its start does: over a file built to hit the readers' corners, and over every type number
// of the ten bundled files.
#include "series/series_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lookup/reference_file.h"
#include "series/series_file.h"
#include "tests/data/bundled_data.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

std::optional<SeriesRecord> SearchedFromTheStart(int category, std::int32_t type_number) {
  const CategoryLayout& layout = kCategoryLayouts[static_cast<std::size_t>(category)];
  ReferenceFile file(layout.FileName, places::kSeriesSheet);
  std::optional<SeriesRecord> record = FindSeriesRecord(file.Reader(), layout, type_number);
  file.Close();
  return record;
}

::testing::AssertionResult SameAnswer(const std::optional<SeriesRecord>& indexed,
                                      const std::optional<SeriesRecord>& searched) {
  if (indexed.has_value() != searched.has_value())
    return ::testing::AssertionFailure()
           << (searched ? "the index found none" : "the index found one");
  if (!indexed) return ::testing::AssertionSuccess();
  if (indexed->RangeLow != searched->RangeLow || indexed->RangeHigh != searched->RangeHigh)
    return ::testing::AssertionFailure() << "another range";
  for (std::size_t field = 0; field < kSeriesFieldMembers.size(); ++field) {
    const Text& a = (*indexed).*kSeriesFieldMembers[field];
    const Text& b = (*searched).*kSeriesFieldMembers[field];
    if (a != b)
      return ::testing::AssertionFailure()
             << "field " << field << ": [" << a.View() << "] against [" << b.View() << "]";
  }
  return ::testing::AssertionSuccess();
}

void ExpectSameAnswers(int category, std::int32_t from, std::int32_t to) {
  SeriesIndex index;
  for (std::int32_t type_number = from; type_number <= to; ++type_number)
    EXPECT_TRUE(
        SameAnswer(index.Find(category, type_number), SearchedFromTheStart(category, type_number)))
        << "category " << category << ", type number " << type_number;
}

std::string Category1Line(const std::string& low, const std::string& high,
                          const std::string& letters) {
  return low + ";" + high + ";" + letters + ";t;4;20;10;30;toczne;100;2;cel\r\n";
}

TEST(SeriesIndex, AnswersAsTheSearchFromTheStartOverTheReadersCorners) {
  const std::string block_long(70000, 'w');  // a line read across two blocks of the file
  const std::string file =
      Category1Line("1600", "1699", "A") + Category1Line("1650", "1660", "B") +
      Category1Line("1710", "1700", "Reversed") + Category1Line("x", "y", "NotNumbers") +
      // Two fields short: the line runs on into the next one, whose range is never read.
      "1100;1199;Short;t;4;20;10;30;toczne\r\n" + Category1Line("1150", "1250", "Swallowed") +
      Category1Line("1200", "1299", "AfterTheShort") +
      "1300;1399;Surplus;t;4;20;10;30;a;b;c;d;e\r\n" + Category1Line("1400", "1499", block_long) +
      Category1Line("  1800", "+1899", "Signs") + Category1Line("-5", "-1", "Negative") +
      "1900;1999;LastWithoutLineEnd;t;4;20;10;30;a;b;c" + "\x1A" +
      Category1Line("0", "9999", "AfterTheEndMark");
  testing::ScratchDir dir;
  dir.WriteFile("bazy/ser_1g.txt", file);
  // Its first question searches the file, the next read its ranges as far as each needs, on
  // from where the last stopped: in any order, the first line that covers the number.
  ExpectSameAnswers(1, -6, 2000);
  ExpectSameAnswers(1, 1655, 1655);
  for (const std::int32_t step : {7, 389, 999}) {
    SCOPED_TRACE(step);
    SeriesIndex index;
    for (std::int32_t i = 0; i < 1000; ++i) {
      const std::int32_t type_number = 1000 + i * step % 1000;
      EXPECT_TRUE(SameAnswer(index.Find(1, type_number), SearchedFromTheStart(1, type_number)))
          << "type number " << type_number;
    }
  }
  SeriesIndex index;
  EXPECT_FALSE(index.Find(1, 1000).has_value());  // the line after the end mark is no data
  EXPECT_FALSE(index.Find(1, 5000).has_value());
  ASSERT_TRUE(index.Find(1, 1655).has_value());
  EXPECT_EQ(index.Find(1, 1655)->LetterCode, "A");
}

TEST(SeriesIndex, CountsAnswersNotLinesHoweverLongTheFile) {
  // Many lines ahead that answer no type number of the category, then three that do.
  std::string file;
  for (int i = 0; i < 70000; ++i) file += Category1Line("9990", "9999", "Ahead");
  file += Category1Line("1000", "1499", "Low") + Category1Line("1500", "1998", "High") +
          Category1Line("1000", "1999", "Rest");
  testing::ScratchDir dir;
  dir.WriteFile("bazy/ser_1g.txt", file);
  SeriesIndex index;
  const std::size_t low = index.AnswerOf(1, 1000);
  const std::size_t high = index.AnswerOf(1, 1998);
  const std::size_t rest = index.AnswerOf(1, 1999);
  EXPECT_NE(low, high);
  EXPECT_NE(high, rest);
  EXPECT_NE(low, rest);
  for (std::int32_t type_number = 1000; type_number <= 1999; ++type_number) {
    const std::size_t answer = index.AnswerOf(1, type_number);
    EXPECT_EQ(answer, type_number < 1500 ? low : type_number < 1999 ? high : rest) << type_number;
  }
  EXPECT_LT(std::max({low, high, rest}), 3u);
}

TEST(SeriesIndex, AnswersAsTheSearchFromTheStartForEveryBundledTypeNumber) {
  testing::BundledDataDir data;
  for (int category = 0; category < 10; ++category)
    ExpectSameAnswers(category, category * 1000, category * 1000 + 999);
}

}  // namespace
}  // namespace trevo
