// A series file far longer than the bundled one, its extra lines covering no type number of its
// category: every answer of the decoder, the suggestions and completions included, and every
// code found from letters must stay what the bundled data gives, whatever the count of lines
// ahead of the real ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "marking/code_search.h"
#include "marking/reference_index.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

// The bundled data with `extra` lines ahead of ser_3kr.txt's own, each a valid line of the
// category whose range lies beyond it (9990 to 9999), so that it answers nothing.
void LayGrownData(const testing::ScratchDir& dir, std::size_t extra) {
  const std::filesystem::path bundled = testing::BundledPath("bazy", "");
  for (const auto& entry : std::filesystem::directory_iterator(bundled))
    std::filesystem::copy_file(entry.path(), dir.Path() / "bazy" / entry.path().filename());
  const std::string own = testing::ReadBundledBytes("bazy", "ser_3kr.txt");
  const std::string filler = "9990;9999;Kbm;platforma;2;20;12;drewniane;brak;toczne;100;x\r\n";
  std::string grown;
  grown.reserve(filler.size() * extra + own.size());
  for (std::size_t i = 0; i < extra; ++i) grown += filler;
  dir.WriteFile("bazy/ser_3kr.txt", grown + own);
}

struct Answers {
  testing::DecodeRun text;
  testing::DecodeRun json;
  CodeSearch codes;
};

Answers AnswersHere(std::string_view input) {
  DecodeOptions json;
  json.format = OutputFormat::kJson;
  const ReferenceIndex index;
  return {testing::RunDecodeOn(input, {}), testing::RunDecodeOn(input, json),
          FindCodes("Kbm", index)};
}

TEST(GrownSeriesFile, AnswersAsTheBundledDataWhateverTheCountOfLinesAhead) {
  // A wrong check digit (suggestions named by their series), a digit that cannot be read,
  // four of them among the type digits, and letters checked against the series.
  const std::string input =
      "315133201981\n3151332019?0\n3151????2019\n315133201980 Kbm\n315133201980 Eaos\n";
  Answers bundled;
  {
    const testing::BundledDataDir data;
    bundled = AnswersHere(input);
  }
  ASSERT_FALSE(bundled.codes.ranges.empty());
  // Past a signed 16-bit count of lines, and past an unsigned one.
  for (const std::size_t extra : {40000u, 70000u}) {
    const testing::ScratchDir dir;
    dir.MakeDir("bazy");
    LayGrownData(dir, extra);
    const Answers grown = AnswersHere(input);
    EXPECT_EQ(grown.text.status, bundled.text.status) << extra;
    EXPECT_EQ(grown.text.out, bundled.text.out) << extra;
    EXPECT_EQ(grown.text.err, bundled.text.err) << extra;
    EXPECT_EQ(grown.json.out, bundled.json.out) << extra;
    ASSERT_EQ(grown.codes.ranges.size(), bundled.codes.ranges.size()) << extra;
    for (std::size_t i = 0; i < grown.codes.ranges.size(); ++i) {
      EXPECT_EQ(grown.codes.ranges[i].low, bundled.codes.ranges[i].low) << extra;
      EXPECT_EQ(grown.codes.ranges[i].high, bundled.codes.ranges[i].high) << extra;
      EXPECT_EQ(grown.codes.ranges[i].marking, bundled.codes.ranges[i].marking) << extra;
    }
  }
}

}  // namespace
}  // namespace trevo
