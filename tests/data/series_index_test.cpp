// The series files read once into an index answer every type number as a search of the file
// from its start does: over a file built to hit the readers' corners, and over every type number
// of the ten bundled files.
#include "series/series_index.h"

#include <gtest/gtest.h>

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
      Category1Line("600", "699", "A") + Category1Line("650", "660", "B") +
      Category1Line("710", "700", "Reversed") + Category1Line("x", "y", "NotNumbers") +
      // Two fields short: the line runs on into the next one, whose range is never read.
      "100;199;Short;t;4;20;10;30;toczne\r\n" + Category1Line("150", "250", "Swallowed") +
      Category1Line("200", "299", "AfterTheShort") + "300;399;Surplus;t;4;20;10;30;a;b;c;d;e\r\n" +
      Category1Line("400", "499", block_long) + Category1Line("  800", "+899", "Signs") +
      Category1Line("-5", "-1", "Negative") + "900;999;LastWithoutLineEnd;t;4;20;10;30;a;b;c" +
      "\x1A" + Category1Line("0", "9999", "AfterTheEndMark");
  testing::ScratchDir dir;
  dir.WriteFile("bazy/ser_1g.txt", file);
  ExpectSameAnswers(1, -6, 1000);
  SeriesIndex index;
  EXPECT_FALSE(index.Find(1, 5000).has_value());  // the line after the end mark is no data
  ASSERT_TRUE(index.Find(1, 655).has_value());
  EXPECT_EQ(index.Find(1, 655)->LetterCode, "A");
}

TEST(SeriesIndex, AnswersAsTheSearchFromTheStartForEveryBundledTypeNumber) {
  testing::BundledDataDir data;
  for (int category = 0; category < 10; ++category)
    ExpectSameAnswers(category, category * 1000, category * 1000 + 999);
}

}  // namespace
}  // namespace trevo
