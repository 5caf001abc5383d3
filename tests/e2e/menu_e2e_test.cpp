// The program as a user meets it: in a terminal, with real key bytes.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "tests/e2e/pty_session.h"
#include "tests/support/case_name.h"

namespace trevo::e2e {
namespace {

// The foreground comes first and then the background, in the PC numbering that Look() converts to:
// white on blue here, black on light grey for the highlight.
constexpr CellLook kNormal{15, 1, false, false};
constexpr CellLook kHighlight{0, 7, false, false};
constexpr CellLook kAfterEnd{7, 0, false, false};

// Rows 12 to 14 hold entries, 15 is the empty separator and 16 is "Koniec", so a loop over this
// range passes over the separator too.
constexpr int kFirstEntryRow = 12;
constexpr int kEndEntryRow = 16;

// The last entry is asked for as well as the heading, so a page painted only down to its heading
// does not count as shown yet.
bool MenuShown(const PtySession& session) {
  return session.Row(9).find("Wybierz opcję:") != std::string::npos &&
         session.Row(kEndEntryRow).find("Koniec") != std::string::npos;
}

// The entry row whose text is highlighted, or 0.
int HighlightedRow(const PtySession& session) {
  // Both ends of the 22-column bar must match, so a half-painted bar does not count. If two rows
  // matched, the lower one would win.
  int found = 0;
  for (int row = kFirstEntryRow; row <= kEndEntryRow; ++row)
    if (session.Look(29, row) == kHighlight && session.Look(50, row) == kHighlight) found = row;
  return found;
}

void ExpectBlankScreenWithCursorHome(const PtySession& session) {
  for (int row = 1; row <= session.Rows(); ++row) {
    EXPECT_EQ(session.Row(row), std::string(static_cast<std::size_t>(session.Columns()), ' '))
        << "row " << row;
    // Colours are sampled in every thirteenth column: 1, 14, 27 and so on up to 79 on an 80-column
    // screen.
    for (int column = 1; column <= session.Columns(); column += 13)
      EXPECT_EQ(session.Look(column, row), kAfterEnd) << column << "," << row;
  }
  EXPECT_EQ(session.Cursor().column, 1);
  EXPECT_EQ(session.Cursor().row, 1);
  EXPECT_TRUE(session.Cursor().visible);
}

class MenuInTerminal : public ::testing::TestWithParam<const char*> {
 protected:
  // Options() runs before session_ exists, so it must rely on GetParam() alone and not on the
  // session.
  MenuInTerminal() : session_(Options()) {}
  SessionOptions Options() const {
    SessionOptions options;
    options.term = GetParam();
    return options;
  }
  void SetUp() override {
    // A fatal failure in SetUp() keeps the test body from running, so the tests may press keys at
    // once.
    ASSERT_TRUE(session_.WaitUntil([this] { return MenuShown(session_); }))
        << session_.ScreenText();
  }
  bool WaitForHighlight(int row) {
    return session_.WaitUntil([&] { return HighlightedRow(session_) == row; });
  }
  void ExpectTerminalGivenBack() {
    EXPECT_EQ(ModesDifference(session_.ModesAtStart(), session_.ModesNow()), "");
    EXPECT_FALSE(session_.OnAlternateScreen());
  }
  // Exit code 0, the screen blank LightGray on Black, the cursor at the top left.
  void ExpectNormalEnd() {
    const auto status = session_.WaitForExit();
    // This leaves only the helper, not the calling test, and guards the dereference below. The
    // screen checks must follow WaitForExit(), which reads the program's last output.
    ASSERT_TRUE(status.has_value()) << session_.ScreenText();
    EXPECT_EQ(status->code, 0);
    ExpectBlankScreenWithCursorHome(session_);
    ExpectTerminalGivenBack();
  }
  PtySession session_;
};

TEST_P(MenuInTerminal, AppearsInItsColoursOnTheNormalScreen) {
  EXPECT_FALSE(session_.OnAlternateScreen());
  EXPECT_EQ(session_.Row(9, 33, 46), "Wybierz opcję:");
  std::string rule;
  for (int i = 0; i < 16; ++i) rule += "─";
  EXPECT_EQ(session_.Row(10, 32, 47), rule);
  EXPECT_EQ(session_.Row(kFirstEntryRow, 29, 50), "    Wagon towarowy    ");
  EXPECT_EQ(session_.Row(13, 29, 50), "   Wagon pasażerski   ");
  EXPECT_EQ(session_.Row(25, 1, 51), " ↑↓ - góra/dół │ ENTER - wybór opcji │ ESC - koniec");
  EXPECT_EQ(session_.Look(33, 9), kNormal);
  // The foreground is copied from the cell itself, so any text colour passes and the blue
  // background is what counts.
  EXPECT_EQ(session_.Look(1, 5), (CellLook{session_.Look(1, 5).foreground, 1}));
  EXPECT_EQ(session_.Look(2, 25), kHighlight);
  EXPECT_EQ(session_.Look(29, 13), kNormal);
  EXPECT_EQ(HighlightedRow(session_), kFirstEntryRow);
  EXPECT_FALSE(session_.Cursor().visible);
}

TEST_P(MenuInTerminal, ArrowsMoveTheHighlightAroundTheSeparator) {
  session_.Press(Key::kDown);
  ASSERT_TRUE(WaitForHighlight(13)) << session_.ScreenText();
  session_.Press(Key::kUp);
  ASSERT_TRUE(WaitForHighlight(kFirstEntryRow));
  // Up from the first entry wraps round to the last. Each move is awaited before the next key, so
  // a wrong step is caught where it happens.
  session_.Press(Key::kUp);
  ASSERT_TRUE(WaitForHighlight(kEndEntryRow));
  session_.Press(Key::kUp);
  EXPECT_TRUE(WaitForHighlight(14));  // over the empty entry to "Informacje"
}

TEST_P(MenuInTerminal, CtrlCIsJustAKey) {
  // With signal keys enabled in the terminal modes this byte would raise SIGINT. The Down after it
  // shows that the program read past it and carried on.
  session_.Send("\x03");
  session_.Press(Key::kDown);
  ASSERT_TRUE(WaitForHighlight(13));
  EXPECT_TRUE(session_.Running());
  EXPECT_TRUE(MenuShown(session_));
}

TEST_P(MenuInTerminal, EnterOnKoniecEndsWithABlankScreen) {
  session_.Press(Key::kUp);
  ASSERT_TRUE(WaitForHighlight(kEndEntryRow));
  session_.Press(Key::kEnter);
  ExpectNormalEnd();
}

TEST_P(MenuInTerminal, EscEndsFromAnyEntry) {
  session_.Press(Key::kDown);
  ASSERT_TRUE(WaitForHighlight(13));
  session_.Press(Key::kEsc);
  ExpectNormalEnd();
}

TEST_P(MenuInTerminal, TerminationSignalGivesTheTerminalBack) {
  session_.Signal(SIGTERM);
  const auto status = session_.WaitForExit();
  ASSERT_TRUE(status.has_value());
  // The end must be by the signal itself, not by an exit code, so the program has to restore the
  // terminal and still die of SIGTERM.
  EXPECT_EQ(status->signal, SIGTERM);
  ExpectTerminalGivenBack();
  EXPECT_TRUE(session_.Cursor().visible);
}

INSTANTIATE_TEST_SUITE_P(Terminals, MenuInTerminal, ::testing::Values("xterm-256color", "xterm"),
                         testing::CaseName());

TEST(TerminalSize, TooSmallShowsANoticeAndThePageComesBack) {
  SessionOptions options;
  options.columns = 60;
  options.rows = 20;
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] {
    return session.ScreenText().find("za małe") != std::string::npos;
  })) << session.ScreenText();
  EXPECT_NE(session.ScreenText().find("60×20"), std::string::npos);
  // The new size reaches the running program by SIGWINCH; no key is pressed, so the page has to
  // return by itself.
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  EXPECT_EQ(HighlightedRow(session), kFirstEntryRow);
}

TEST(TerminalSize, LargerTerminalHasThePageAtTheTopLeft) {
  SessionOptions options;
  options.columns = 100;
  options.rows = 30;
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  EXPECT_EQ(session.Row(9, 33, 46), "Wybierz opcję:");
  // The page takes 80 by 25 cells, so row 26 and columns 81 to 100 must stay empty.
  EXPECT_EQ(session.Row(26), std::string(100, ' '));
  EXPECT_EQ(session.Row(9, 81, 100), std::string(20, ' '));
}

}  // namespace
}  // namespace trevo::e2e
