// The decode command answers an item from memory by the digits the item declares it reads.
// An item that read a digit outside its span would answer a later number with what an earlier
// one made of that digit: every published number decoded in one run must give, block for
// block, what a run of that number alone gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/data/published_numbers.h"

namespace trevo {
namespace {

// Each published number once, then each with its last digit one off, whose suggestions decode
// the numbers around it through the same memory; then type numbers through a whole category,
// many of them under one series line, whose sheet the memory keeps once for all of them.
std::vector<std::string> EveryNumber() {
  std::vector<std::string> numbers = testing::DistinctPublishedNumbers();
  const std::size_t right = numbers.size();
  for (std::size_t i = 0; i < right; ++i)
    numbers.push_back(testing::WithWrongCheckDigit(numbers[i]));
  for (int type = 4000; type < 5000; type += 7) {
    std::string eleven = "3151" + std::to_string(type) + "123";
    WagonDigits digits{};
    std::copy(eleven.begin(), eleven.end(), digits.begin());
    digits[11] = '0';
    numbers.push_back(eleven + std::to_string(ComputeCheckDigit(digits).correct_digit));
  }
  return numbers;
}

std::string AsList(const std::vector<std::string>& numbers) {
  std::string list;
  for (const std::string& number : numbers) list += number + "\n";
  return list;
}

// A run of number `index` alone, on the line it has in the list: the lines before it blank.
testing::DecodeRun Alone(const std::vector<std::string>& numbers, std::size_t index, bool json) {
  DecodeOptions options;
  options.format = json ? OutputFormat::kJson : OutputFormat::kText;
  return testing::RunDecodeOn(std::string(index, '\n') + numbers[index] + "\n", options);
}

TEST(DecodeMemory, ListGivesEachNumberAsItAloneGives) {
  testing::BundledDataDir dir;
  const std::vector<std::string> numbers = EveryNumber();
  ASSERT_GT(numbers.size(), 40u);
  for (const bool json : {false, true}) {
    DecodeOptions options;
    options.format = json ? OutputFormat::kJson : OutputFormat::kText;
    const testing::DecodeRun list = testing::RunDecodeOn(AsList(numbers), options);
    ASSERT_EQ(list.err, "");
    // Text: the blocks one blank line apart; JSON Lines: a line each. The first block that
    // differs is the finding; those after it would only be out of step.
    std::size_t at = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const std::string alone = Alone(numbers, i, json).out;
      ASSERT_FALSE(alone.empty()) << numbers[i];
      ASSERT_EQ(list.out.substr(at, alone.size()), alone)
          << (json ? "JSON" : "text") << " of " << numbers[i] << ", number " << i + 1
          << " of the list";
      at += alone.size() + (json ? 0 : 1);
    }
    EXPECT_EQ(at, list.out.size() + (json ? 0 : 1));
  }
}

}  // namespace
}  // namespace trevo
