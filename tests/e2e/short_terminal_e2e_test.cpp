// The terminals people open first: 80 x 24, one row short of the page, shows it without its
// title bar; anything smaller shows a notice and takes no keys.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/support/case_name.h"
#include "tests/support/reference_fixture.h"
#include "tests/support/scratch_dir.h"

namespace trevo::e2e {
namespace {

constexpr CellLook kNormal{15, 1, false, false};
constexpr CellLook kHighlight{0, 7, false, false};
constexpr CellLook kField{15, 0, false, false};
constexpr CellLook kAfterEnd{7, 0, false, false};
constexpr int kShortRows = 24;

// The terminal row that shows page row `page_row`: page row 2 is the terminal's first.
constexpr int At(int page_row) {
  return page_row - 1;
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Blank(int columns) {
  return std::string(static_cast<std::size_t>(columns), ' ');
}

SessionOptions ShortTerminal(const std::filesystem::path& directory = StageDir()) {
  SessionOptions options;
  options.rows = kShortRows;
  options.working_directory = directory;
  return options;
}

bool MenuShown(const PtySession& session) {
  return session.Row(At(9)).find("Wybierz opcję:") != std::string::npos &&
         session.Row(At(16)).find("Koniec") != std::string::npos;
}

bool Highlighted(const PtySession& session, int page_row) {
  return session.Look(29, At(page_row)) == kHighlight &&
         session.Look(50, At(page_row)) == kHighlight;
}

// Every glyph and colour a user could see, and the cursor.
std::string Snapshot(const PtySession& session) {
  std::string shot = session.ScreenText();
  for (int row = 1; row <= session.Rows(); ++row)
    for (int column = 1; column <= session.Columns(); ++column) {
      const CellLook look = session.Look(column, row);
      shot += static_cast<char>('a' + look.background);
      shot +=
          static_cast<char>('a' + (session.Row(row, column, column) == " " ? 0 : look.foreground));
    }
  const CursorState cursor = session.Cursor();
  return shot + " cursor " + std::to_string(cursor.column) + "," + std::to_string(cursor.row) +
         (cursor.visible ? " shown" : " hidden");
}

TEST(ShortTerminal, MenuAboutPanelAndEndWithoutTheTitleBar) {
  PtySession session(ShortTerminal());
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  EXPECT_EQ(session.Row(1), Blank(80)) << session.ScreenText();  // page row 2
  EXPECT_EQ(session.Look(1, 1).background, 1);
  EXPECT_EQ(session.ScreenText().find("Trevolankusmirado"), std::string::npos);
  EXPECT_EQ(session.Row(At(9), 33, 46), "Wybierz opcję:");
  EXPECT_EQ(session.Row(kShortRows, 1, 51), " ↑↓ - góra/dół │ ENTER - wybór opcji │ ESC - koniec");
  EXPECT_EQ(session.Look(2, kShortRows), kHighlight);
  EXPECT_EQ(session.Look(33, At(9)), kNormal);
  EXPECT_TRUE(Highlighted(session, 12));
  EXPECT_FALSE(session.Cursor().visible);

  session.Press(Key::kDown);
  ASSERT_TRUE(session.WaitUntil([&] { return Highlighted(session, 13); })) << session.ScreenText();
  session.Press(Key::kDown);
  ASSERT_TRUE(session.WaitUntil([&] { return Highlighted(session, 14); })) << session.ScreenText();
  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(At(6), "│     Trevolankusmirado v2.0     │"))
      << session.ScreenText();
  EXPECT_EQ(session.Row(At(5), 22, 55), "┌────────────────────────────────┐");
  EXPECT_EQ(session.Row(At(21), 22, 55), "└────────────────────────────────┘");
  std::string shadow;
  for (int i = 0; i < 32; ++i) shadow += "█";
  EXPECT_EQ(session.Row(At(22), 24, 55), shadow);
  EXPECT_EQ(session.Row(kShortRows, 2, 22), "Naciśnij coś - powrót");

  session.Type("x");
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session) && Highlighted(session, 12); }))
      << session.ScreenText();
  session.Press(Key::kEsc);
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << session.ScreenText();
  EXPECT_EQ(status->code, 0);
  for (int row = 1; row <= kShortRows; ++row) {
    EXPECT_EQ(session.Row(row), Blank(80)) << "row " << row;
    EXPECT_EQ(session.Look(40, row), kAfterEnd) << "row " << row;
  }
  EXPECT_EQ(session.Cursor().column, 1);
  EXPECT_EQ(session.Cursor().row, 1);
  EXPECT_TRUE(session.Cursor().visible);
  EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
}

TEST(ShortTerminal, RuntimeErrorReportStandsRightUnderTheStatusRow) {
  const testing::ScratchDir no_data;  // no bazy/ here: the first lookup cannot open it
  PtySession session(ShortTerminal(no_data.Path()));
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(At(3), " Podaj numer wagonu:")) << session.ScreenText();
  const std::string status_row = session.Row(kShortRows);
  session.Type("51");
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << session.ScreenText();
  EXPECT_EQ(status->code, 3);
  // Lines printed at the bottom push the screen up: the report right under the status row,
  // then the line end that leaves the shell's prompt a row of its own.
  EXPECT_EQ(Trimmed(session.Row(kShortRows - 1)), "Runtime error 003 at 0003:0010.")
      << session.ScreenText();
  EXPECT_EQ(session.Row(kShortRows - 2), status_row) << session.ScreenText();
  EXPECT_EQ(session.Row(kShortRows), Blank(80));
  // The mask row went up into the history as the program had written it, with both digits.
  ASSERT_FALSE(session.History().empty());
  EXPECT_EQ(session.History().back().substr(0, 23), " Podaj numer wagonu: 51");
  EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
  EXPECT_TRUE(session.Cursor().visible);
}

struct ShortCase {
  const char* name;
  int menu_row;
  std::string_view number;
  std::vector<std::string_view> decoding;
  std::string mask;
  int check_column;
};
void PrintTo(const ShortCase& c, std::ostream* out) {
  *out << c.name;
}

class ShortTerminalWagonNumber : public ::testing::TestWithParam<ShortCase> {};

// The work area ends on page row 24, the terminal's row 23: the longest decoding fits.
TEST_P(ShortTerminalWagonNumber, IsTypedThroughWithTheCursorOnItsDigit) {
  const ShortCase& screen = GetParam();
  const testing::ScratchDir dir;
  testing::WriteReferenceFixture(dir);
  PtySession session(ShortTerminal(dir.Path()));
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  if (screen.menu_row != 12) {
    session.Press(Key::kDown);
    ASSERT_TRUE(session.WaitUntil([&] { return Highlighted(session, screen.menu_row); }));
  }
  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(At(3), " Podaj numer wagonu:")) << session.ScreenText();
  EXPECT_TRUE(session.Cursor().visible);
  EXPECT_EQ(session.Cursor().row, At(3));
  EXPECT_EQ(session.Cursor().column, 22);

  session.Type(screen.number);
  const int check_row = 4 + static_cast<int>(screen.decoding.size());
  ASSERT_TRUE(session.WaitUntil([&] {
    return Trimmed(session.Row(At(check_row))) == screen.decoding.back();
  })) << session.ScreenText();
  for (std::size_t i = 0; i < screen.decoding.size(); ++i)
    EXPECT_EQ(Trimmed(session.Row(At(5 + static_cast<int>(i)))), screen.decoding[i]);
  EXPECT_EQ(session.Row(At(3), 22, screen.check_column), screen.mask);
  EXPECT_EQ(session.Look(22, At(3)), kField);
  EXPECT_EQ(Trimmed(session.Row(kShortRows)),
            " F1 - pomoc │ BACKSPACE - kasowanie cyfry │ ESC - powrót");

  session.Press(Key::kBackspace);
  ASSERT_TRUE(session.WaitUntil([&] { return Trimmed(session.Row(At(check_row))).empty(); }))
      << session.ScreenText();
  EXPECT_TRUE(session.Cursor().visible);
  EXPECT_EQ(session.Cursor().row, At(3));
  EXPECT_EQ(session.Cursor().column, screen.check_column);
  session.Press(Key::kEsc);
  EXPECT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
}

INSTANTIATE_TEST_SUITE_P(Screens, ShortTerminalWagonNumber,
                         ::testing::Values(ShortCase{"Freight",
                                                     12,
                                                     testing::kFreightNumber,
                                                     {testing::kFreightDecoding.begin(),
                                                      testing::kFreightDecoding.end()},
                                                     "31 51 065 1 123 - 3",
                                                     40},
                                           ShortCase{"Passenger",
                                                     13,
                                                     testing::kPassengerNumber,
                                                     {testing::kPassengerDecoding.begin(),
                                                      testing::kPassengerDecoding.end()},
                                                     "51 51 20 - 73 123 - 4",
                                                     42}),
                         testing::CaseName());

// The delivered viewer fits the short terminal the same way, and q takes the user back.
TEST(ShortTerminal, HelpViewerShowsItsTextAndKeysAndGivesTheScreenBack) {
  PtySession session(ShortTerminal());
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(At(3), " Podaj numer wagonu:")) << session.ScreenText();
  session.Settle();
  const std::string before = Snapshot(session);

  session.Press(Key::kF1);
  ASSERT_TRUE(session.WaitForText(kShortRows, "ESC/Q/ENTER - wyjście")) << session.ScreenText();
  EXPECT_NE(session.ScreenText().find("SYSTEM WYMIANY"), std::string::npos) << session.ScreenText();
  EXPECT_EQ(session.Look(1, kShortRows), kHighlight);
  session.Type("q");
  EXPECT_TRUE(session.WaitUntil([&] { return Snapshot(session) == before; }))
      << session.ScreenText();
  EXPECT_TRUE(session.Running());
}

// Down to 20 x 5 the notice is whole; keys typed meanwhile reach no screen.
TEST(TinyTerminal, NoticeWrapsAndKeysAreDroppedUntilThePageFits) {
  SessionOptions options;
  options.columns = 20;
  options.rows = 5;
  PtySession session(options);
  const auto notice_shown = [&] {
    return session.Row(5).find("program wróci.") != std::string::npos;
  };
  const auto menu_on_first_entry = [&] {
    return session.Row(9).find("Wybierz opcję:") != std::string::npos &&
           session.Look(29, 12) == kHighlight;
  };
  const std::vector<std::string> expected = {"Okno terminala jest", "za małe. Potrzeba",
                                             "80×24, jest 20×5.", "Powiększ okno, a",
                                             "program wróci."};
  ASSERT_TRUE(session.WaitUntil(notice_shown)) << session.ScreenText();
  for (int row = 1; row <= 5; ++row) {
    std::string text = session.Row(row);
    text.erase(0, text.find_first_not_of(' '));
    EXPECT_EQ(Trimmed(text), expected[static_cast<std::size_t>(row - 1)]) << session.ScreenText();
  }
  // Each would show if it got through: Down moves the highlight, Enter opens a screen, Esc
  // ends the program. Esc goes on its own, as after Enter it would only lead back to the menu.
  for (const std::vector<Key>& typed :
       {std::vector{Key::kDown, Key::kEnter}, std::vector{Key::kEsc}}) {
    session.Resize(20, 5);
    ASSERT_TRUE(session.WaitUntil(notice_shown)) << session.ScreenText();
    for (const Key key : typed) {
      session.Press(key);
      session.Settle();
    }
    EXPECT_TRUE(session.Running());
    session.Resize(80, 25);
    ASSERT_TRUE(session.WaitUntil(menu_on_first_entry)) << session.ScreenText();
    // Nothing was kept back to arrive once the page is shown again either.
    session.Settle();
    EXPECT_TRUE(menu_on_first_entry()) << session.ScreenText();
    EXPECT_TRUE(session.Running());
  }
}

// A terminal that reports 0 x 0 (a serial console, some containers) has a size nobody told:
// the user's LINES and COLUMNS, else terminfo's 80 x 24. The menu is drawn and Esc ends it.
struct UnknownSizeCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> environment;
  int rows;  // what the program should take the terminal for
};

void PrintTo(const UnknownSizeCase& c, std::ostream* os) {
  *os << c.name;
}

class UnknownSize : public ::testing::TestWithParam<UnknownSizeCase> {};

TEST_P(UnknownSize, MenuIsDrawnAndEscEndsIt) {
  const UnknownSizeCase& c = GetParam();
  SessionOptions options;
  options.rows = c.rows;
  options.reported_size = std::pair{0, 0};
  options.environment = c.environment;
  PtySession session(options);
  const int menu_row = c.rows < 25 ? At(9) : 9;
  ASSERT_TRUE(session.WaitForText(menu_row, "Wybierz opcję:")) << session.ScreenText();
  EXPECT_EQ(session.ScreenText().find("Trevolankusmirado") != std::string::npos, c.rows == 25)
      << session.ScreenText();
  session.Press(Key::kEsc);
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << session.ScreenText();
  EXPECT_EQ(status->code, 0);
  EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, UnknownSize,
    ::testing::Values(UnknownSizeCase{"Terminfo", {}, kShortRows},
                      UnknownSizeCase{"LinesAndColumns", {{"LINES", "25"}, {"COLUMNS", "80"}}, 25}),
    [](const ::testing::TestParamInfo<UnknownSizeCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace trevo::e2e
