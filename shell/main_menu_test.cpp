/*
 * Plays scripted keys into MainMenu and judges it by the pages the fake terminal records, one for
 * each wait for a key. Two fake wagon screens note the page they were opened on and then spoil it,
 * and a calendar that moves on with each question shows when the title bar was redrawn. Run also
 * checks that the script was used up exactly. Tests that run the menu several times build a new
 * terminal, console and context for each run, so their recordings start empty.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/page_checks.h"

namespace trevo {
namespace {

using testing::Blanks;
using testing::FakeTerminal;
using testing::kDown;
using testing::kEnter;
using testing::kEsc;
using testing::kUp;
using testing::Repeated;
using testing::RowHasAttribute;

// Entry n is at index n - 1 here; the empty text is the separator, entry 4.
constexpr std::string_view kEntryTexts[] = {"    Wagon towarowy    ", "   Wagon pasażerski   ",
                                            "      Informacje      ", "", "        Koniec        "};

// What a wagon screen found when the menu opened it; the fake screens then scribble over the
// page, as a real screen does, to show that the menu redraws everything.
struct ScreenVisit {
  std::string screen;
  // A copy made before the fake screen draws, so it keeps the menu's last state.
  TextPage found;
};
// MenuScreens holds plain function pointers, which cannot carry any state, so the record has to be
// reachable from a free function. It outlives a single test and must be cleared by whoever counts
// on it.
std::vector<ScreenVisit>& Visits() {
  static std::vector<ScreenVisit> visits;
  return visits;
}
void Visit(std::string screen, Context& context) {
  // A menu that never ends would keep the test running forever on the Esc the fake terminal
  // serves once the script is out.
  if (Visits().size() > 8) throw std::runtime_error("the menu keeps opening screens");
  Console& console = context.console;
  Visits().push_back({std::move(screen), console.Page()});
  // Colours, page and cursor are all left different from what the menu uses, so anything it fails
  // to set again becomes visible.
  console.SetForeground(kYellow);
  console.SetBackground(kRed);
  console.ClearScreen();
  console.WriteText("screen");
  console.ShowCursor();
}
void FreightScreen(Context& context) {
  Visit("freight", context);
}
void PassengerScreen(Context& context) {
  Visit("passenger", context);
}
constexpr MenuScreens kScreens{FreightScreen, PassengerScreen};

// A clock that moves on a day every time it is asked, to show when the title bar is redrawn.
class AdvancingCalendar final : public Calendar {
 public:
  // The first answer is 1 March and the second 2 March; the weekday stays 2, so the line begins
  // with "Wtorek" whatever the day.
  CalendarDate Today() const override { return {2015, 3, ++day_, 2}; }

 private:
  // Mutable because Today is const in the interface.
  mutable int day_ = 0;
};

// The entries drawn in the highlight colours.
std::vector<int> Highlighted(const TextPage& page) {
  std::vector<int> entries;
  // The first cell of an entry is enough, as its text is written in one colour. 0x70 is black on
  // light gray. A selection resting on the separator would colour nothing, since its text is
  // empty, and the list would come back empty.
  for (int entry = 1; entry <= 5; ++entry)
    if (page.At(29, entry + 11).attr == 0x70) entries.push_back(entry);
  return entries;
}

// The foreground of a blank cell does not show.
::testing::AssertionResult LooksTheSame(const Cell& a, const Cell& b) {
  // The menu sets only the background before it clears the page, so its blanks keep the foreground
  // that the previous screen left, here yellow. Comparing whole attributes would report a
  // difference nobody can see.
  const bool same = a.ch == b.ch &&
                    (a.ch == ' ' ? BackgroundOf(a.attr) == BackgroundOf(b.attr) : a.attr == b.attr);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << ::testing::PrintToString(a) << " against " << ::testing::PrintToString(b);
}

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() { Visits().clear(); }
  // Adds the keys after those a test has already pushed. No overruns means the menu asked for
  // nothing beyond the script, and no keys left means it did not end early.
  int Run(std::initializer_list<PcKey> keys) {
    terminal.Push(keys);
    const int exit_code = MainMenu(context, kScreens);
    EXPECT_EQ(terminal.Overruns(), 0);
    EXPECT_EQ(terminal.KeysLeft(), 0u);
    return exit_code;
  }
  std::string TitleOfWait(std::size_t wait) const {
    return terminal.Waits().at(wait).RowText(1, 57, 79);
  }

  // The order of these members matters: the console is built from the terminal, and the context
  // refers to the console, the calendar and the runner.
  FakeTerminal terminal;
  Console console{terminal};
  AdvancingCalendar calendar;
  testing::RecordingRunner runner;
  Context context{console, calendar, runner};
};

TEST_F(MainMenuTest, DrawsTheMenuWithTheFirstEntryHighlighted) {
  Run({kEsc});
  const TextPage& menu = terminal.Waits().at(0);
  // One row more than the screen has, so that the index is the row number; rows[0] is not used.
  std::vector<std::string> rows(kRows + 1, Blanks(80));
  rows[1] = " Trevolankusmirado v2.0" + Blanks(41) + "Wtorek 1.3.2015 ";
  rows[9] = Blanks(32) + "Wybierz opcję:" + Blanks(34);
  rows[10] = Blanks(31) + Repeated("─", 16) + Blanks(33);
  for (int entry = 1; entry <= 5; ++entry)
    if (!kEntryTexts[entry - 1].empty())
      rows[static_cast<std::size_t>(entry + 11)] =
          Blanks(28) + std::string(kEntryTexts[entry - 1]) + Blanks(30);
  rows[25] = " ↑↓ - góra/dół │ ENTER - wybór opcji │ ESC - koniec" + Blanks(29);
  for (int row = 1; row <= kRows; ++row)
    EXPECT_EQ(menu.RowText(row), rows[static_cast<std::size_t>(row)]) << "row " << row;

  EXPECT_TRUE(RowHasAttribute(menu, 1, 1, 80, 0x70));
  EXPECT_TRUE(RowHasAttribute(menu, 25, 1, 80, 0x70));
  EXPECT_TRUE(RowHasAttribute(menu, 9, 33, 46, 0x1F));
  EXPECT_TRUE(RowHasAttribute(menu, 10, 32, 47, 0x1F));
  EXPECT_TRUE(RowHasAttribute(menu, 12, 29, 50, 0x70));
  // Row 15 is left out because the separator writes no cells; its background is covered by the
  // loop below.
  for (const int row : {13, 14, 16}) EXPECT_TRUE(RowHasAttribute(menu, row, 29, 50, 0x1F));
  for (int row = 2; row <= 24; ++row) {
    for (int column = 1; column <= 80; ++column) {
      // The bar of entry 1 is the only place between the title bar and the status row that may
      // differ from blue.
      const bool in_highlight = row == 12 && column >= 29 && column <= 50;
      if (!in_highlight) {
        ASSERT_EQ(BackgroundOf(menu.At(column, row).attr), kBlue) << column << "," << row;
      }
    }
  }
  EXPECT_FALSE(menu.CursorVisible());
}

// The keys are pressed from a fresh menu, and highlighted is the entry marked once they have all
// been read.
struct MoveCase {
  std::string_view name;
  std::vector<PcKey> keys;
  int highlighted;
  // Makes a failure show the name of the case instead of the bytes of the struct.
  friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
};

class MainMenuMoves : public MainMenuTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MainMenuMoves, MoveTheHighlightNeverOntoTheSeparator) {
  for (const PcKey key : GetParam().keys) terminal.Push(key);
  Run({kEsc});
  // One wait for each key and one for the closing Esc. An extended key delivers two codes but
  // costs a single wait.
  ASSERT_EQ(terminal.Waits().size(), GetParam().keys.size() + 1);
  for (const TextPage& wait : terminal.Waits()) {
    // Every picture on the way is checked, not just the last, so a highlight that vanishes or
    // doubles for one step is caught.
    ASSERT_EQ(Highlighted(wait).size(), 1u) << ::testing::PrintToString(wait);
    EXPECT_NE(Highlighted(wait)[0], 4);
  }
  EXPECT_EQ(Highlighted(terminal.Waits().back()), std::vector<int>{GetParam().highlighted});
}

// All cases start on entry 1: two presses of kUp go 1, 5, 3, and three of kDown go 2, 3, 5. 'H'
// and 'P' are the codes 72 and 80, the same numbers as the scan codes of the arrows, so the key
// loop cannot tell them apart; 'h' and 'p' are 104 and 112 and do nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuMoves,
    ::testing::Values(
        MoveCase{"UpOnTheFirstEntryGoesToKoniec", {kUp}, 5},
        MoveCase{"UpOnKoniecSkipsTheSeparator", {kUp, kUp}, 3},
        MoveCase{"UpThreeTimes", {kUp, kUp, kUp}, 2}, MoveCase{"Down", {kDown}, 2},
        MoveCase{"DownOnTheThirdSkipsTheSeparator", {kDown, kDown, kDown}, 5},
        MoveCase{"DownOnKoniecGoesToTheFirst", {kDown, kDown, kDown, kDown}, 1},
        MoveCase{"UpThenDown", {kUp, kDown}, 1},
        MoveCase{"UpperCaseHMovesUp", {testing::Char('H')}, 5},
        MoveCase{"UpperCasePMovesDown", {testing::Char('P'), testing::Char('P')}, 3},
        MoveCase{"LowerCaseHAndPDoNothing", {testing::Char('h'), testing::Char('p')}, 1},
        MoveCase{"DigitsDoNothing", {testing::Char('8'), testing::Char('2')}, 1},
        MoveCase{"CtrlBreakDoesNothing", {testing::Char(3)}, 1},
        MoveCase{"OtherKeysKeepAMovedHighlight",
                 {kDown, testing::kF1, testing::Char('a'), testing::kBackspace, testing::kAltB},
                 2}),
    testing::CaseName());

// Only Enter and Esc leave the key loop and only the codes 72 and 80 move; an extended key's
// scan code is a code of its own, so the codes are tried both ways.
TEST_F(MainMenuTest, EveryOtherCodeLeavesTheHighlightOnTheFirstEntryAndOpensNothing) {
  const auto acts = [](int code) { return code == 13 || code == 27 || code == 72 || code == 80; };
  // Starts at 1 because code 0 announces a scan code, which is what the second loop tries. The two
  // loops push 251 and 252 keys, and the highlight must survive all of them.
  for (int code = 1; code < 256; ++code)
    if (!acts(code)) terminal.Push(testing::Char(static_cast<char>(code)));
  for (int scan = 0; scan < 256; ++scan)
    if (!acts(scan)) terminal.Push(PcKey{0, static_cast<std::uint8_t>(scan)});
  Run({kEsc});
  for (const TextPage& wait : terminal.Waits())
    ASSERT_EQ(Highlighted(wait), std::vector<int>{1}) << ::testing::PrintToString(wait);
  EXPECT_TRUE(Visits().empty());
}

void ExpectEndedBlank(const Console& console) {
  // 0x07 is light gray on black. The assertion leaves only this helper, so the caller goes on with
  // its next check.
  for (const Cell& cell : console.Page().Cells()) ASSERT_EQ(cell, (Cell{' ', 0x07}));
  EXPECT_TRUE(console.Page().CursorVisible());
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorRow(), 1);
}

TEST_F(MainMenuTest, EscFromAnyEntryEndsWithABlankGreyOnBlackPage) {
  // The moves lead to entries 1, 2, 3 and 5, the ones that can be selected. Esc must end the
  // program from each without opening the entry it stands on.
  const std::vector<PcKey> moves_to[] = {{}, {kDown}, {kDown, kDown}, {kUp}};
  for (const auto& moves : moves_to) {
    SCOPED_TRACE(::testing::Message() << moves.size() << " moves");
    FakeTerminal fresh;
    Console fresh_console(fresh);
    Context fresh_context{fresh_console, calendar, runner};
    for (const PcKey key : moves) fresh.Push(key);
    fresh.Push(kEsc);
    EXPECT_EQ(MainMenu(fresh_context, kScreens), 0);
    EXPECT_EQ(fresh.KeysLeft(), 0u);
    EXPECT_EQ(fresh.Overruns(), 0);
    ExpectEndedBlank(fresh_console);
  }
  EXPECT_TRUE(Visits().empty());
}

TEST_F(MainMenuTest, EnterOnKoniecEnds) {
  // One step up from entry 1 wraps round to entry 5, "Koniec".
  EXPECT_EQ(Run({kUp, kEnter}), 0);
  EXPECT_TRUE(Visits().empty());
  ExpectEndedBlank(console);
}

TEST_F(MainMenuTest, TheClosingEffectPlaysFromTheMenuOnATerminal) {
  terminal.SetShowsAnimations(true);
  Run({kEsc});
  ASSERT_EQ(terminal.Frames().size(), 52u);
  // The first frame is not moved yet, so it is the menu as the key loop left it: the texts still
  // in place and the highlight already taken off.
  EXPECT_EQ(terminal.Frames().front().RowText(12, 29, 50), kEntryTexts[0]);
  EXPECT_TRUE(Highlighted(terminal.Frames().front()).empty());
  ExpectEndedBlank(console);
}

TEST_F(MainMenuTest, EnterOpensTheChosenScreenAndTheMenuComesBackAfresh) {
  const std::pair<std::vector<PcKey>, std::string_view> choices[] = {
      {{kEnter}, "freight"}, {{kDown, kEnter}, "passenger"}};
  for (const auto& [keys, screen] : choices) {
    SCOPED_TRACE(screen);
    Visits().clear();
    FakeTerminal fresh;
    Console fresh_console(fresh);
    AdvancingCalendar fresh_calendar;
    Context fresh_context{fresh_console, fresh_calendar, runner};
    for (const PcKey key : keys) fresh.Push(key);
    // Used after the screen has returned: kDown shows where the new selection starts and kEsc ends
    // the run.
    fresh.Push({kDown, kEsc});
    EXPECT_EQ(MainMenu(fresh_context, kScreens), 0);

    ASSERT_EQ(Visits().size(), 1u);
    const ScreenVisit& visit = Visits()[0];
    EXPECT_EQ(visit.screen, screen);
    EXPECT_EQ(visit.found.RowText(9, 33, 46), "Wybierz opcję:");
    EXPECT_EQ(visit.found.RowText(16, 29, 50), kEntryTexts[4]);
    EXPECT_TRUE(Highlighted(visit.found).empty());
    // The menu hid the cursor and did not show it again, so a screen that wants one has to turn it
    // on.
    EXPECT_FALSE(visit.found.CursorVisible());
    EXPECT_EQ(int{visit.found.Attribute()}, 0x1F);

    // Back from the screen: drawn anew, date read again, entry 1 selected whatever was chosen.
    const std::vector<TextPage>& waits = fresh.Waits();
    // The choice takes keys.size() waits, Enter included, and the menu afterwards two more. The
    // fake screens wait for nothing, so waits[keys.size()] is the first picture after the return:
    // index 1 for "freight", 2 for "passenger".
    ASSERT_EQ(waits.size(), keys.size() + 2);
    const TextPage& again = waits[keys.size()];
    EXPECT_EQ(again.RowText(1, 65, 79), "Wtorek 2.3.2015");
    // Row 1 is left out because its date has moved on by a day.
    for (int row = 2; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column)
        ASSERT_TRUE(LooksTheSame(again.At(column, row), waits[0].At(column, row)))
            << column << "," << row;
    EXPECT_EQ(Highlighted(again), std::vector<int>{1});
    EXPECT_FALSE(again.CursorVisible());
    // Down from entry 1 gives 2. Had the menu remembered "passenger", the same key would have led
    // to 3.
    EXPECT_EQ(Highlighted(waits.back()), std::vector<int>{2});
  }
}

TEST_F(MainMenuTest, TheAboutScreenOpensAndItsLastScanCodeIsTheMenusFirstKey) {
  // Beside each key stands the entry highlighted at the next wait in the menu.
  const std::pair<PcKey, int> leaving_keys[] = {
      {testing::Char('x'), 1}, {kUp, 5}, {kDown, 2}, {testing::kF1, 1}};
  for (const auto& [key, highlighted] : leaving_keys) {
    SCOPED_TRACE(::testing::Message() << int{key.code} << "/" << int{key.scan});
    // Two steps down and Enter open the about screen, the fourth key closes it and Esc ends the
    // menu.
    FakeTerminal fresh{kDown, kDown, kEnter, key, kEsc};
    Console fresh_console(fresh);
    Context fresh_context{fresh_console, calendar, runner};
    EXPECT_EQ(MainMenu(fresh_context, kScreens), 0);
    EXPECT_EQ(fresh.Overruns(), 0);
    // Five keys, five waits. After kUp the menu finds 72 still pending and moves from entry 1 to 5
    // before it has to wait; kF1 leaves a scan code as well, but one that moves nothing. Wait 3 is
    // the about panel and wait 4 the menu after it.
    ASSERT_EQ(fresh.Waits().size(), 5u);
    EXPECT_EQ(fresh.Waits()[3].RowText(6, 22, 55), "│     Trevolankusmirado v2.0     │");
    EXPECT_EQ(fresh.Waits()[4].RowText(6, 22, 55), Blanks(34));  // redrawn from scratch
    EXPECT_EQ(Highlighted(fresh.Waits()[4]), std::vector<int>{highlighted});
  }
  EXPECT_TRUE(Visits().empty());
}

}  // namespace
}  // namespace trevo
