// The decode command's output for every published number of the data tests, pinned byte for
// byte: plain text, text in colours on a terminal, and JSON Lines, the wrong check digits'
// suggestions (ranked by what is known of the wagon) and the faults' messages included.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/data/published_numbers.h"
#include "tests/support/golden_file.h"

namespace trevo {
namespace {

std::filesystem::path GoldenPath(const std::string& name) {
  return std::filesystem::path(TREVO_SOURCE_DIR) / "tests/golden/decode" / name;
}

// Each published number once, as given; then each with its last digit one off, which brings
// suggestions; then each without its check digit and grouped by blanks; then lines that are
// no numbers.
std::string ListOfEveryCase() {
  std::string right;
  std::string wrong;
  std::string eleven;
  for (const std::string& number : testing::DistinctPublishedNumbers()) {
    right += number + "\n";
    wrong += testing::WithWrongCheckDigit(number) + "\n";
    eleven += number.substr(0, 2) + " " + number.substr(2, 2) + " " + number.substr(4, 7) + "\n";
  }
  return right + wrong + eleven + "\n# a comment\n31 80 abc\n1234\n-318053776148\n";
}

// Each output in the file layout whose diff reads best: JSON a key a line, colours as markers.
struct OutputCase {
  const char* name;
  bool json;
  bool terminal;
  testing::GoldenLayout layout;
};

class DecodeGolden : public ::testing::TestWithParam<OutputCase> {
 protected:
  DecodeGolden() { ::unsetenv("NO_COLOR"); }
  testing::BundledDataDir dir_;
};

TEST_P(DecodeGolden, ListIsTheGoldenOutput) {
  const OutputCase& c = GetParam();
  DecodeOptions options;
  options.format = c.json ? OutputFormat::kJson : OutputFormat::kText;
  const std::string list = ListOfEveryCase();
  const testing::DecodeRun run = c.terminal ? testing::RunDecodeOnTerminal(list, options)
                                            : testing::RunDecodeOn(list, options);
  EXPECT_EQ(run.status, kSomeNumbersWrong);
  EXPECT_TRUE(testing::MatchesGolden(run.out, GoldenPath(std::string(c.name) + ".out"), c.layout));
  EXPECT_TRUE(testing::MatchesGolden(run.err, GoldenPath(std::string(c.name) + ".err")));
}

INSTANTIATE_TEST_SUITE_P(
    Published, DecodeGolden,
    ::testing::Values(OutputCase{"text", false, false, testing::GoldenLayout::kBytes},
                      OutputCase{"text_on_terminal", false, true,
                                 testing::GoldenLayout::kColourMarkers},
                      OutputCase{"json", true, false, testing::GoldenLayout::kJsonKeyPerLine}),
    [](const ::testing::TestParamInfo<OutputCase>& p) { return std::string(p.param.name); });

// Arguments are named as such, in text and JSON alike.
TEST(DecodeGoldenArguments, AreTheGoldenOutput) {
  testing::BundledDataDir dir;
  for (const bool json : {false, true}) {
    DecodeOptions options;
    options.format = json ? OutputFormat::kJson : OutputFormat::kText;
    options.operands = {"318053776148", "51 51 20-73 123", "-31", "506320338338"};
    const testing::DecodeRun run = testing::RunDecodeOn("", options);
    EXPECT_EQ(run.status, kSomeNumbersWrong);
    EXPECT_TRUE(testing::MatchesGolden(
        run.out + "--- stderr\n" + run.err,
        GoldenPath(json ? "arguments_json.out" : "arguments_text.out"),
        json ? testing::GoldenLayout::kJsonKeyPerLine : testing::GoldenLayout::kBytes));
  }
}

}  // namespace
}  // namespace trevo
