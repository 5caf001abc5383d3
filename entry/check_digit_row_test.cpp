/*
 * Checks the row that LayCheckDigit lays on a console: text, colours and cursor for chosen
 * numbers, and the verdict alone for 5000 random ones against the Luhn helpers. Each number is
 * turned into WagonDigits, laid from the cursor and read back from the page. In the sum, digits at
 * odd places are doubled and a two-digit product counts as the sum of its digits, so 5 adds 1 and
 * 9 adds 9.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "entry/console_sink.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/luhn.h"
#include "tests/support/row_check.h"

// The check-digit line as the screens lay it: its colours, its row and its verdict.
namespace trevo {
namespace {

using testing::Piece;
using testing::RowHas;

WagonDigits DigitsOf(const std::string& number) {
  WagonDigits digits{};
  // The at call throws when the number has fewer than twelve characters; those past the twelfth
  // are ignored.
  for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = number.at(i);
  return digits;
}

// The row a call prints from column 1 of row 5 of a blue page.
class CheckDigitRow : public ::testing::Test {
 protected:
  CheckDigitRow() : console_(terminal_) {
    console_.SetBackground(kBlue);
    console_.ClearScreen();
    console_.MoveCursor(1, kRow);
  }
  // Returns the whole row, with the blanks after the printed text.
  std::string Show(const std::string& number) {
    LayCheckDigit(console_, DigitsOf(number));
    return console_.Page().RowText(kRow);
  }

  static constexpr int kRow = 5;
  // Declared before console_, which is constructed from it and must be destroyed first.
  testing::FakeTerminal terminal_;
  Console console_;
};

const Piece kLabel{" ■ Cyfra samokontroli: ", kLightGray};
// In 33514720869 the doubled digits 3, 5, 4, 2, 8 and 9 give 6, 1, 8, 4, 7 and 9, which is 35; the
// digits 3, 1, 7, 0 and 6 between them add 17, which makes 52.
const std::string kExampleSum = "6+3+1+1+8+7+4+0+7+6+9 = 52+";

// A right and a wrong last digit of the same number: the verdict's colours, and no line end,
// the cursor right after the row and the verdict's colour left set.
struct ColourCase {
  const char* name;
  std::string number;
  std::vector<Piece> after_sum;
  int verdict_colour;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << c.name;
}

class CheckDigitColours : public CheckDigitRow, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(CheckDigitColours, RowIsInItsColours) {
  const ColourCase& c = GetParam();
  const std::string row = Show(c.number);
  std::vector<Piece> pieces = {kLabel, {kExampleSum, kWhite}};
  pieces.insert(pieces.end(), c.after_sum.begin(), c.after_sum.end());
  EXPECT_TRUE(RowHas(console_.Page(), kRow, pieces, kBlue));
  EXPECT_EQ(console_.CursorRow(), kRow);
  // Cells are counted instead of bytes, because the square in the label takes several bytes in
  // UTF-8 but one cell.
  EXPECT_EQ(console_.CursorColumn(),
            1 + testing::CellCount(row.substr(0, row.find_last_not_of(' ') + 1)));
  EXPECT_EQ(console_.Page().Attribute(), MakeAttribute(c.verdict_colour, kBlue));
}

// From 52 the next multiple of ten is 60, so 8 is right. With 5 the total is 57, and the row names
// 8 in green between red brackets.
INSTANTIATE_TEST_SUITE_P(Verdicts, CheckDigitColours,
                         ::testing::Values(ColourCase{"Right",
                                                      "335147208698",
                                                      {{"8", kLightGreen},
                                                       {" = 60 jest ", kWhite},
                                                       {"poprawna", kLightGreen}},
                                                      kLightGreen},
                                           ColourCase{"Wrong",
                                                      "335147208695",
                                                      {{"5", kRed},
                                                       {" = 57 jest ", kWhite},
                                                       {"niepoprawna(", kRed},
                                                       {"8", kLightGreen},
                                                       {")", kRed}},
                                                      kRed}),
                         testing::CaseName());

struct RowCase {
  std::string number;
  std::string row_after_label;
};

// A sum that is already a multiple of ten asks for 0, not 10, as the zeros show. 405090000000
// needs 2 to bring 18 to 20, and eleven nines lead to totals of three digits.
TEST_F(CheckDigitRow, CornerNumbers) {
  const std::vector<RowCase> cases = {
      {"000000000000", "0+0+0+0+0+0+0+0+0+0+0 = 0+0 = 0 jest poprawna"},
      {"000000000005", "0+0+0+0+0+0+0+0+0+0+0 = 0+5 = 5 jest niepoprawna(0)"},
      {"100000000008", "2+0+0+0+0+0+0+0+0+0+0 = 2+8 = 10 jest poprawna"},
      {"405090000000", "8+0+1+0+9+0+0+0+0+0+0 = 18+0 = 18 jest niepoprawna(2)"},
      {"999999999991", "9+9+9+9+9+9+9+9+9+9+9 = 99+1 = 100 jest poprawna"},
      {"999999999999", "9+9+9+9+9+9+9+9+9+9+9 = 99+9 = 108 jest niepoprawna(1)"},
      {"090000000001", "0+9+0+0+0+0+0+0+0+0+0 = 9+1 = 10 jest poprawna"},
  };
  for (const RowCase& c : cases) {
    // Without clearing, the end of a longer earlier row could remain behind a shorter one and fail
    // the check for blanks.
    console_.ClearScreen();
    console_.MoveCursor(1, kRow);
    const std::string row = Show(c.number);
    const std::string expected = " ■ Cyfra samokontroli: " + c.row_after_label;
    EXPECT_EQ(row.substr(0, expected.size()), expected) << c.number;
    EXPECT_EQ(row.find_first_not_of(' ', expected.size()), std::string::npos) << c.number;
  }
}

TEST_F(CheckDigitRow, LongestRowFitsOneRow) {
  Show("999999999999");
  EXPECT_EQ(console_.CursorRow(), kRow);
  EXPECT_EQ(console_.CursorColumn(), 78);  // 77 characters from column 1
}

using testing::LuhnCheckDigit;
using testing::LuhnValid;

TEST(CheckDigitVerdict, AgreesWithLuhnOnRandomNumbers) {
  // The fixed seed lets a failing number come up again on the next run.
  std::mt19937 random(20150303);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int n = 0; n < 5000; ++n) {
    std::string number;
    for (int i = 0; i < 12; ++i) number += static_cast<char>('0' + digit(random));
    testing::FakeTerminal terminal;
    Console console(terminal);
    LayCheckDigit(console, DigitsOf(number));
    const std::string row = console.Page().RowText(1);
    // The space before the word keeps the verdicts apart, since "niepoprawna" contains "poprawna".
    const std::string verdict = LuhnValid(number) ? " jest poprawna"
                                                  : std::string(" jest niepoprawna(") +
                                                        LuhnCheckDigit(number.substr(0, 11)) + ")";
    ASSERT_NE(row.find(verdict), std::string::npos) << number << ": " << row;
  }
}

}  // namespace
}  // namespace trevo
