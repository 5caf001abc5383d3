// The help texts of "pomoc": present, CR LF, no control bytes, at most 78 columns, and every
// example number in them a valid wagon number.
#include <gtest/gtest.h>

#include <string>

#include "checkdigit/check_digit.h"
#include "console/cp852.h"
#include "console/cp852_utf8.h"
#include "tests/data/bundled_data.h"

namespace trevo {
namespace {


constexpr std::size_t kHelpColumns = 78;
constexpr auto kExampleMarker = "Przykład:"_cp852;

const char* const kHelpFiles[] = {"sw_t.txt",   "sw_p.txt",    "zarzady.txt",
                                  "rodzaj_t.txt", "serie_t.txt", "typ_p.txt",
                                  "prog_p.txt", "nrser.txt",   "c_samo.txt"};

// The first twelve digits after "Przykład:" (CP852), or "" when the line has none.
std::string ExampleNumber(const std::string& line) {
  const std::string_view marker = kExampleMarker;
  const auto at = line.find(marker);
  if (at == std::string::npos) return "";
  std::string digits;
  for (std::size_t i = at + marker.size(); i < line.size() && digits.size() < 12; ++i) {
    if (line[i] >= '0' && line[i] <= '9') {
      digits += line[i];
    } else if (line[i] != ' ' && line[i] != '-') {
      break;
    }
  }
  return digits.size() == 12 ? digits : "";
}

class HelpTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpTextTest, LinesEndInCrLfAndFitTheViewer) {
  const std::string bytes = testing::ReadBundledBytes("pomoc", GetParam());
  EXPECT_EQ(testing::LineStructureFault(bytes, testing::EmptyLines::kAllowed), "");
  for (const std::string& line : testing::SplitLines(bytes)) {
    EXPECT_LE(line.size(), kHelpColumns) << Cp852ToUtf8(line);
  }
}

TEST_P(HelpTextTest, ShowsAnExampleWhoseCheckDigitIsRight) {
  int examples = 0;
  for (const std::string& line : testing::SplitLines(testing::ReadBundledBytes("pomoc", GetParam()))) {
    const std::string number = ExampleNumber(line);
    if (number.empty()) continue;
    ++examples;
    WagonDigits digits{};
    std::copy(number.begin(), number.end(), digits.begin());
    EXPECT_TRUE(ComputeCheckDigit(digits).valid) << Cp852ToUtf8(line);
  }
  EXPECT_GE(examples, 1);
}

std::string CaseName(const ::testing::TestParamInfo<const char*>& p) {
  const std::string name = p.param;
  return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Pomoc, HelpTextTest, ::testing::ValuesIn(kHelpFiles), CaseName);

}  // namespace
}  // namespace trevo
