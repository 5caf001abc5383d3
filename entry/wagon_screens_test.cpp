#include "entry/wagon_screens.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "entry/digit_entry.h"
#include "tests/support/case_name.h"
#include "tests/support/wagon_session_fixture.h"

namespace trevo {
namespace {

using testing::Char;
using testing::FilledWorkRows;
using testing::kBackspace;
using testing::kEnter;
using testing::kEsc;
using testing::kF1;
using testing::kUp;
using testing::TrimmedRow;
using testing::WagonSession;

constexpr std::uint8_t kTextAttr = MakeAttribute(kWhite, kBlue);
constexpr std::uint8_t kLabelAttr = MakeAttribute(kLightGray, kBlue);
constexpr std::uint8_t kFieldAttr = MakeAttribute(kWhite, kBlack);
constexpr std::uint8_t kBarAttr = MakeAttribute(kBlack, kLightGray);

struct ScreenCase {
  const char* name;
  void (*screen)(Context&);
  std::string_view number;
  std::array<const char*, 12> help_files;
  std::array<int, 13> work_rows;      // filled rows of the work area with 0 to 12 digits
  std::vector<std::string> decoding;  // rows 5 on with all twelve digits
};
// Test names and failures show the case by its name.
void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.name;
}

const ScreenCase kFreight{
    "Freight",
    FreightWagonScreen,
    testing::kFreightNumber,
    {"sw_t.txt", "sw_t.txt", "zarzady.txt", "zarzady.txt", "rodzaj_t.txt", "serie_t.txt",
     "serie_t.txt", "serie_t.txt", "nrser.txt", "nrser.txt", "nrser.txt", "c_samo.txt"},
    {0, 0, 1, 1, 2, 2, 3, 3, 14, 14, 14, 15, 16},
    {testing::kFreightDecoding.begin(), testing::kFreightDecoding.end()},
};

const ScreenCase kPassenger{
    "Passenger",
    PassengerWagonScreen,
    testing::kPassengerNumber,
    {"sw_p.txt", "sw_p.txt", "zarzady.txt", "zarzady.txt", "typ_p.txt", "typ_p.txt", "prog_p.txt",
     "prog_p.txt", "nrser.txt", "nrser.txt", "nrser.txt", "c_samo.txt"},
    {0, 0, 1, 1, 2, 2, 4, 4, 6, 6, 6, 7, 8},
    {testing::kPassengerDecoding.begin(), testing::kPassengerDecoding.end()},
};

// The completed screen, whose whole page the golden pages pin (tests/data): where its digits
// stand, White on Black on the mask row, its mask row with them blanked, and the rule under it.
struct CompletedMask {
  std::vector<int> digit_columns;
  std::string row;
  std::string rule_row;
};

CompletedMask MaskOfCompletedScreen(const ScreenCase& screen) {
  WagonSession completed;
  completed.TypeDigits(screen.number);
  completed.terminal.Push(kEsc);
  completed.Run(screen.screen);
  const TextPage& page = completed.LastWait();
  CompletedMask mask;
  for (int column = 1; column <= kColumns; ++column) {
    if (page.At(column, 3).attr != kFieldAttr) continue;
    mask.digit_columns.push_back(column);
  }
  std::string row;
  for (int column = 1; column <= kColumns; ++column) {
    const bool digit = page.At(column, 3).attr == kFieldAttr;
    row += digit ? std::string(" ") : page.RowText(3, column, column);
  }
  row.erase(row.find_last_not_of(' ') + 1);
  mask.row = row;
  mask.rule_row = TrimmedRow(page, 4);
  return mask;
}

class WagonScreenTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  WagonScreenTest() : completed_(MaskOfCompletedScreen(GetParam())) {}

  const ScreenCase& screen() const { return GetParam(); }
  int Column(int count) const {
    return completed_.digit_columns.at(static_cast<std::size_t>(count));
  }
  bool IsDigitColumn(int column) const {
    for (int c : completed_.digit_columns)
      if (c == column) return true;
    return false;
  }
  std::string Digits(std::size_t count) const {
    return std::string(screen().number.substr(0, count));
  }
  // The twelfth digit replaced by the next one: a wrong check digit.
  char WrongCheckDigit() const {
    return static_cast<char>('0' + (screen().number[11] - '0' + 1) % 10);
  }
  void ExpectDecoding(const TextPage& page, std::size_t rows) const {
    for (std::size_t i = 0; i < rows; ++i)
      EXPECT_EQ(TrimmedRow(page, static_cast<int>(5 + i)), screen().decoding[i]) << "row " << 5 + i;
  }
  // Where each of the first `count` digits stands in the mask, White on Black; the rest blank.
  void ExpectMask(const TextPage& page, int count) const {
    for (int k = 0; k < 12; ++k) {
      const Cell cell = page.At(Column(k), 3);
      EXPECT_EQ(cell.ch, k < count ? screen().number[static_cast<std::size_t>(k)] : ' ')
          << "digit " << k + 1;
      // An erased cell keeps whatever foreground the blank was written in; only black shows.
      if (k < count) {
        EXPECT_EQ(cell.attr, kFieldAttr) << "digit " << k + 1;
      } else {
        EXPECT_EQ(BackgroundOf(cell.attr), kBlack) << "digit " << k + 1;
      }
    }
  }

  CompletedMask completed_;
  WagonSession session;
};

TEST_P(WagonScreenTest, DrawsMaskRuleAndKeyHints) {
  session.terminal.Push(kEsc);
  session.Run(screen().screen);
  const TextPage& page = session.Wait(0);

  EXPECT_NE(page.RowText(1).find("Wtorek 3.3.2015"), std::string::npos) << page.RowText(1);
  EXPECT_EQ(TrimmedRow(page, 2), "");
  // The empty mask is the completed one without its digits, its cells in the same places.
  ASSERT_EQ(completed_.digit_columns.size(), 12u);
  EXPECT_EQ(TrimmedRow(page, 3), completed_.row);
  EXPECT_TRUE(TrimmedRow(page, 3).starts_with(" Podaj numer wagonu: ")) << TrimmedRow(page, 3);
  for (int column = 1; column <= kColumns; ++column)
    EXPECT_EQ(page.At(column, 3).attr, IsDigitColumn(column) ? kFieldAttr : kTextAttr)
        << "column " << column;
  // The rule under the mask: one run of "─" in the text colours, as the completed screen has it.
  const std::string rule_row = TrimmedRow(page, 4);
  EXPECT_EQ(rule_row, completed_.rule_row);
  const std::size_t rule_start = rule_row.find_first_not_of(' ');
  ASSERT_NE(rule_start, std::string::npos);
  EXPECT_EQ(rule_row.find_first_not_of("─", rule_start), std::string::npos) << rule_row;
  for (int column = 1; column <= kColumns; ++column)
    EXPECT_EQ(page.At(column, 4).attr, kTextAttr) << "column " << column;
  EXPECT_EQ(TrimmedRow(page, 25), " F1 - pomoc │ BACKSPACE - kasowanie cyfry │ ESC - powrót");
  for (int column = 1; column <= kColumns; ++column) EXPECT_EQ(page.At(column, 25).attr, kBarAttr);
  EXPECT_EQ(page.CursorColumn(), 22);
  EXPECT_EQ(page.CursorRow(), 3);
  EXPECT_TRUE(page.CursorVisible());
}

TEST_P(WagonScreenTest, EachCountShowsItsGroupsAndPlacesTheCursor) {
  session.TypeDigits(screen().number);
  session.terminal.Push(kEsc);
  session.Run(screen().screen);

  ASSERT_EQ(session.terminal.Waits().size(), 13u);
  for (int count = 0; count <= 12; ++count) {
    SCOPED_TRACE(::testing::Message() << count << " digits");
    const TextPage& page = session.Wait(static_cast<std::size_t>(count));
    EXPECT_EQ(FilledWorkRows(page), screen().work_rows[static_cast<std::size_t>(count)]);
    ExpectMask(page, count);
    EXPECT_EQ(page.CursorVisible(), count < 12);
    EXPECT_EQ(page.CursorRow(), count < 12 ? 3 : 5 + screen().work_rows[11]);
    if (count < 12) {
      EXPECT_EQ(page.CursorColumn(), Column(count));
    }
    const auto groups_shown =
        static_cast<std::size_t>(screen().work_rows[static_cast<std::size_t>(count)]);
    ExpectDecoding(page, groups_shown);
  }
}

TEST_P(WagonScreenTest, FullNumberShowsLabelsGreyValuesWhiteAndAGreenVerdict) {
  session.TypeDigits(screen().number);
  session.Run(screen().screen);
  const TextPage& page = session.Wait(12);
  for (int row = 5; row < 5 + screen().work_rows[12]; ++row) {
    EXPECT_EQ(page.At(2, row).attr, kLabelAttr) << "row " << row;  // the ■ of every label
    EXPECT_EQ(page.At(1, row).attr, kLabelAttr) << "row " << row;
  }
  // " ■ Zarząd: " then the value.
  EXPECT_EQ(page.At(10, 6).attr, kLabelAttr);
  EXPECT_EQ(page.At(12, 6).attr, kTextAttr);
  // " ■ Numer kolejny w serii: " then digits 9 to 11.
  const int serial_row = 5 + screen().work_rows[11] - 1;
  EXPECT_EQ(page.At(26, serial_row).attr, kLabelAttr);
  for (int column = 27; column <= 29; ++column)
    EXPECT_EQ(page.At(column, serial_row).attr, kTextAttr);
  const int check_row = serial_row + 1;
  const int last =
      static_cast<int>(TrimmedRow(page, check_row).size()) - 2;  // "■" is 3 bytes, one cell
  EXPECT_EQ(page.At(last, check_row).ch, 'a');
  EXPECT_EQ(page.At(last, check_row).attr, MakeAttribute(kLightGreen, kBlue));
  EXPECT_EQ(session.terminal.Overruns(), 1);  // the script ended on the completed number
}

// Typing a locomotive, digits 5 to 11 bring the help of the exchange code, which says what they
// are, rather than a wagon's or coach's.
TEST_P(WagonScreenTest, HelpOfAVehicleNumberIsThatOfItsExchangeCode) {
  constexpr std::string_view kLocomotive = "925100420379";
  WagonSession run;
  for (int count = 0; count < 12; ++count) {
    run.terminal.Push(kF1);
    run.terminal.Push(Char(kLocomotive[static_cast<std::size_t>(count)]));
  }
  run.terminal.Push(kEsc);
  run.Run(screen().screen);
  ASSERT_EQ(run.runner.Calls().size(), 12u);
  for (std::size_t count = 0; count < 12; ++count) {
    const bool vehicle_digits = count >= 4 && count <= 10;
    EXPECT_EQ(run.runner.Calls()[count].argument,
              vehicle_digits ? screen().help_files[0] : screen().help_files[count])
        << count << " digits";
  }
}

TEST_P(WagonScreenTest, HelpFollowsTheDigitAboutToBeTyped) {
  for (const PcKey help_key : {kF1, Char(';')}) {
    WagonSession run;
    for (int count = 0; count < 12; ++count) {
      run.terminal.Push(help_key);
      run.terminal.Push(Char(screen().number[static_cast<std::size_t>(count)]));
    }
    run.terminal.Push(kEsc);
    run.Run(screen().screen);

    ASSERT_EQ(run.runner.Calls().size(), 12u);
    for (int count = 0; count < 12; ++count) {
      SCOPED_TRACE(::testing::Message()
                   << "key " << int{help_key.code} << ", " << count << " digits");
      EXPECT_EQ(run.runner.Calls()[static_cast<std::size_t>(count)].program, "text.exe");
      EXPECT_EQ(run.runner.Calls()[static_cast<std::size_t>(count)].argument,
                screen().help_files[static_cast<std::size_t>(count)]);
      // After the viewer the same digits are decoded again with the cursor on the same cell.
      const auto before = static_cast<std::size_t>(2 * count);
      EXPECT_TRUE(testing::LookTheSame(run.Wait(before + 1), run.Wait(before)));
    }
    EXPECT_EQ(run.terminal.Suspends(), 12);
    EXPECT_EQ(run.terminal.Resumes(), 12);
  }
}

TEST_P(WagonScreenTest, BackspaceStepsBackToTheLastDigitTyped) {
  session.TypeDigits(screen().number);
  for (int i = 0; i < 13; ++i) session.terminal.Push(kBackspace);
  // A Backspace on the empty mask leaves nothing to make up: the next digits are digits 1 and 2.
  session.TypeDigits(Digits(2));
  session.terminal.Push(kEsc);
  session.Run(screen().screen);

  ASSERT_EQ(session.terminal.Waits().size(), 28u);
  for (int erased = 1; erased <= 13; ++erased) {
    const int count = erased <= 12 ? 12 - erased : 0;  // the last one finds nothing to erase
    SCOPED_TRACE(::testing::Message() << erased << " backspaces, " << count << " digits left");
    const TextPage& page = session.Wait(static_cast<std::size_t>(12 + erased));
    EXPECT_EQ(page.CursorColumn(), Column(count));
    EXPECT_EQ(page.CursorRow(), 3);
    EXPECT_TRUE(page.CursorVisible());
    ExpectMask(page, count);
    EXPECT_EQ(FilledWorkRows(page), screen().work_rows[static_cast<std::size_t>(count)]);
  }
  const TextPage& retyped = session.LastWait();
  ExpectMask(retyped, 2);
  EXPECT_EQ(retyped.CursorColumn(), Column(2));
  EXPECT_EQ(FilledWorkRows(retyped), screen().work_rows[2]);
  ExpectDecoding(retyped, 1);
}

TEST_P(WagonScreenTest, ADigitTypedAfterBackspaceReplacesTheErasedOne) {
  // A wrong second digit, erased and typed right; then a wrong check digit, erased and typed right.
  session.TypeDigits(Digits(1));
  session.terminal.Push(Char(static_cast<char>('0' + (screen().number[1] - '0' + 1) % 10)));
  session.terminal.Push(kBackspace);
  session.TypeDigits(screen().number.substr(1, 10));
  session.terminal.Push(Char(WrongCheckDigit()));
  session.terminal.Push(kBackspace);
  session.terminal.Push(Char(screen().number[11]));
  session.terminal.Push(kEsc);
  session.Run(screen().screen);

  EXPECT_NE(TrimmedRow(session.Wait(2), 5), screen().decoding[0]);
  EXPECT_EQ(TrimmedRow(session.Wait(3), 5), "");
  const TextPage& wrong = session.Wait(14);
  const std::string wrong_row = TrimmedRow(wrong, 5 + screen().work_rows[11]);
  EXPECT_NE(wrong_row.find(std::string(" jest niepoprawna(") + screen().number[11] + ")"),
            std::string::npos)
      << wrong_row;
  ExpectDecoding(session.LastWait(), screen().decoding.size());
  ExpectMask(session.LastWait(), 12);
  EXPECT_EQ(session.terminal.KeysLeft(), 0u);
}

TEST_P(WagonScreenTest, CompletedNumberIgnoresEverythingButBackspaceAndEsc) {
  session.TypeDigits(screen().number);
  // Digits, the help key, Enter, the arrows, Ctrl-Break and every other code, both ways.
  const std::vector<PcKey> ignored = testing::KeysOtherThan({kBackspaceKey, kEscKey});
  for (const PcKey key : ignored) session.terminal.Push(key);
  session.terminal.Push({kBackspace, kEsc});
  session.Run(screen().screen);

  for (std::size_t i = 13; i <= 12 + ignored.size(); ++i)
    ASSERT_EQ(session.Wait(i), session.Wait(12)) << "key " << i - 12;
  EXPECT_TRUE(session.runner.Calls().empty());
  const TextPage& after = session.LastWait();
  EXPECT_TRUE(after.CursorVisible());
  EXPECT_EQ(after.CursorColumn(), Column(11));
  ExpectMask(after, 11);
  EXPECT_EQ(FilledWorkRows(after), screen().work_rows[11]);
}

TEST_P(WagonScreenTest, EscLeavesAtOnceAndTheNextVisitStartsEmpty) {
  session.TypeDigits(screen().number);
  session.terminal.Push(kEsc);
  session.Run(screen().screen);
  EXPECT_EQ(session.console.Page(), session.LastWait());  // nothing drawn on the way out

  for (const std::size_t typed : {std::size_t{0}, std::size_t{5}}) {
    const std::size_t first_wait = session.terminal.Waits().size();
    session.TypeDigits(Digits(typed));
    session.terminal.Push(kEsc);
    session.Run(screen().screen);
    const TextPage& start = session.Wait(first_wait);
    ExpectMask(start, 0);
    EXPECT_EQ(FilledWorkRows(start), 0);
    EXPECT_EQ(start.CursorColumn(), 22);
    EXPECT_EQ(session.console.Page(), session.LastWait());
  }
  EXPECT_EQ(session.terminal.Overruns(), 0);
}

TEST_P(WagonScreenTest, AltKeysGiveDigitsAndOtherKeysAreIgnored) {
  session.terminal.Push({Char('x'), kEnter, kUp, testing::kDown, PcKey{0, 60}, testing::kAltB,
                         testing::kAltN, testing::kAltM, kEsc});
  session.Run(screen().screen);
  for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(session.Wait(i), session.Wait(0)) << i;
  const TextPage& page = session.LastWait();
  EXPECT_EQ(page.RowText(3, 22, 25), "01 2");
  EXPECT_EQ(page.CursorColumn(), Column(3));
  EXPECT_TRUE(session.runner.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, WagonScreenTest, ::testing::Values(kFreight, kPassenger),
                         testing::CaseName());

}  // namespace
}  // namespace trevo
