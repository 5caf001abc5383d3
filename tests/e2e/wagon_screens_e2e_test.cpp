// The wagon screens in a terminal: numbers typed with real key bytes, the help key with a
// stand-in viewer that draws over everything, and with no viewer at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/support/case_name.h"
#include "tests/support/reference_fixture.h"
#include "tests/support/scratch_dir.h"

namespace trevo::e2e {
namespace {

// Foreground, then background, in the DOS colour order rather than the ANSI one: 1 is the page's
// blue, and the 4 checked further down is red.
constexpr CellLook kText{15, 1, false, false};
constexpr CellLook kLabel{7, 1, false, false};
constexpr CellLook kField{15, 0, false, false};
constexpr CellLook kVerdictGood{10, 1, false, false};
constexpr CellLook kHighlight{0, 7, false, false};

// Strips trailing spaces only: leading ones belong to the expected texts, and a blank row becomes
// the empty string.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Everything a user could see: every glyph on its background, the colour of every glyph that
// is not blank, and the cursor.
struct SeenCell {
  std::string glyph;
  CellLook look;
  // A blank shows nothing of its foreground, so a space in 15 on 1 equals one in 7 on 1, but not
  // one in 7 on 0.
  bool operator==(const SeenCell& other) const {
    return glyph == other.glyph && look.background == other.look.background &&
           (glyph == " " || look == other.look);
  }
};

struct Screen {
  std::vector<SeenCell> cells;  // row by row
  CursorState cursor;
  bool operator==(const Screen& other) const {
    return cells == other.cells && cursor.column == other.cursor.column &&
           cursor.row == other.cursor.row && cursor.visible == other.cursor.visible;
  }
};

// Coordinates start at 1, so column c of row r lands at index (r - 1) * 80 + c - 1, which
// Difference turns back into a position.
Screen Capture(const PtySession& session) {
  Screen screen;
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column)
      screen.cells.push_back({session.Row(row, column, column), session.Look(column, row)});
  screen.cursor = session.Cursor();
  return screen;
}

// The first difference, for a failure message.
std::string Difference(const Screen& a, const Screen& b) {
  // `a` is the screen expected and `b` the one found, both with the same number of cells. Index
  // 161 is reported as column 2, row 3.
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    if (!(a.cells[i] == b.cells[i]))
      return "column " + std::to_string(i % 80 + 1) + ", row " + std::to_string(i / 80 + 1) +
             ": \"" + b.cells[i].glyph + "\" " + std::to_string(b.cells[i].look.foreground) +
             " on " + std::to_string(b.cells[i].look.background) + " instead of \"" +
             a.cells[i].glyph + "\" " + std::to_string(a.cells[i].look.foreground) + " on " +
             std::to_string(a.cells[i].look.background);
  }
  // With every cell equal, only the cursor is left to differ; the text gives the one found.
  return "cursor at " + std::to_string(b.cursor.column) + "," + std::to_string(b.cursor.row) +
         (b.cursor.visible ? " shown" : " hidden");
}

// A file that cannot be opened reads as empty, so a missing one fails the comparison with its
// expected text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct WagonCase {
  const char* name;
  int menu_row;  // the menu entry that opens the screen
  std::string_view number;
  std::vector<std::string_view> decoding;
  std::string mask;  // columns 22 on, all twelve digits typed
  // Where the mask's last digit stands: the freight mask has 19 characters from column 22 on and
  // ends at 22 + 19 - 1 = 40, the passenger mask has 21 and ends at 42.
  int check_column;
};
// Test names and failures show the case by its name.
void PrintTo(const WagonCase& c, std::ostream* out) {
  *out << c.name;
}

const WagonCase kFreight{"Freight",
                         12,
                         testing::kFreightNumber,
                         {testing::kFreightDecoding.begin(), testing::kFreightDecoding.end()},
                         "31 51 065 1 123 - 3",
                         40};
const WagonCase kPassenger{"Passenger",
                           13,
                           testing::kPassengerNumber,
                           {testing::kPassengerDecoding.begin(), testing::kPassengerDecoding.end()},
                           "51 51 20 - 73 123 - 4",
                           42};

// The fixture is written before the test body runs and the session is created only in Start, so a
// test can first add files of its own, such as a viewer, to the working directory.
class WagonScreenInTerminal : public ::testing::Test {
 protected:
  WagonScreenInTerminal() { testing::WriteReferenceFixture(dir_); }

  void Start() {
    SessionOptions options;
    options.working_directory = dir_.Path();
    session_.emplace(options);
    ASSERT_TRUE(session_->WaitUntil([this] { return MenuShown(); })) << session_->ScreenText();
  }
  bool MenuShown() const { return session_->Row(16).find("Koniec") != std::string::npos; }
  void Open(const WagonCase& screen) {
    // Row 12 is highlighted at the start, and the single Down reaches row 13, so no other rows can
    // be opened this way. Enter waits for the highlight to have moved, as it opens the highlighted
    // entry.
    if (screen.menu_row != 12) {
      session_->Press(Key::kDown);
      ASSERT_TRUE(
          session_->WaitUntil([&] { return session_->Look(29, screen.menu_row) == kHighlight; }));
    }
    session_->Press(Key::kEnter);
    ASSERT_TRUE(session_->WaitForText(3, " Podaj numer wagonu:")) << session_->ScreenText();
  }
  bool RowIs(int row, std::string_view text) const { return Trimmed(session_->Row(row)) == text; }
  std::filesystem::path Help(const char* name) const { return dir_.Path() / "pomoc" / name; }

  // Declared before the session and so destroyed after it: the working directory outlives the
  // session that uses it.
  testing::ScratchDir dir_;
  std::optional<PtySession> session_;
};

class WagonNumberInTerminal : public WagonScreenInTerminal,
                              public ::testing::WithParamInterface<WagonCase> {};

TEST_P(WagonNumberInTerminal, DecodesTheNumberAsItIsTypedAndVerifiesItsCheckDigit) {
  const WagonCase& screen = GetParam();
  // The first decoding line is on row 5, so the last of n lines, the check digit's verdict, is on
  // row 4 + n.
  const int check_row = 4 + static_cast<int>(screen.decoding.size());
  Start();
  Open(screen);
  session_->Type(screen.number);
  ASSERT_TRUE(session_->WaitUntil([&] { return RowIs(check_row, screen.decoding.back()); }))
      << session_->ScreenText();

  for (std::size_t i = 0; i < screen.decoding.size(); ++i)
    EXPECT_EQ(Trimmed(session_->Row(5 + static_cast<int>(i))), screen.decoding[i]);
  EXPECT_EQ(session_->Row(3, 22, screen.check_column), screen.mask);
  EXPECT_EQ(session_->Look(22, 3), kField);
  EXPECT_EQ(session_->Look(screen.check_column, 3), kField);
  EXPECT_EQ(session_->Look(21, 3), kText);
  EXPECT_EQ(session_->Look(2, 5), kLabel);  // the ■ of a label
  EXPECT_EQ(session_->Look(20, 5), kText);  // " ■ System wymiany: " then the value
  // The size counts bytes, and the ■ of the label takes three in UTF-8 for one column; taking off
  // the two extra bytes gives the column of the verdict's last character.
  const int verdict_end = static_cast<int>(Trimmed(session_->Row(check_row)).size()) - 2;
  EXPECT_EQ(session_->Look(verdict_end, check_row), kVerdictGood);
  // With all twelve digits in there is nothing more to type, so the cursor is hidden until
  // Backspace reopens the last place.
  EXPECT_FALSE(session_->Cursor().visible);

  // Backspace takes the check digit back; a wrong one is shown as wrong.
  session_->Press(Key::kBackspace);
  ASSERT_TRUE(session_->WaitUntil([&] { return RowIs(check_row, ""); })) << session_->ScreenText();
  EXPECT_TRUE(RowIs(check_row - 1, screen.decoding[screen.decoding.size() - 2]));
  EXPECT_EQ(session_->Row(3, screen.check_column, screen.check_column), " ");
  EXPECT_TRUE(session_->Cursor().visible);
  EXPECT_EQ(session_->Cursor().column, screen.check_column);
  EXPECT_EQ(session_->Cursor().row, 3);
  // Adding 5 modulo 10 gives a digit that always differs from the right one: 3 becomes 8 for the
  // freight number, 4 becomes 9 for the passenger one.
  const char wrong = static_cast<char>('0' + (screen.number[11] - '0' + 5) % 10);
  session_->Type(std::string(1, wrong));
  // The verdict on a wrong digit names the right one in brackets, "niepoprawna(3)" for the freight
  // number.
  const std::string verdict = std::string("niepoprawna(") + screen.number[11] + ")";
  ASSERT_TRUE(session_->WaitUntil([&] {
    return session_->Row(check_row).find(verdict) != std::string::npos;
  })) << session_->ScreenText();
  // The offset follows from the wording: the wrong verdict ends two columns after the good one, so
  // a change to either text moves it.
  EXPECT_EQ(session_->Look(verdict_end + 2, check_row).foreground, 4);  // the closing ")" in red

  session_->Press(Key::kEsc);
  EXPECT_TRUE(session_->WaitUntil([this] { return MenuShown(); })) << session_->ScreenText();
}

INSTANTIATE_TEST_SUITE_P(Screens, WagonNumberInTerminal, ::testing::Values(kFreight, kPassenger),
                         testing::CaseName());

// Draws over the whole screen in other colours, hides the cursor, then ends.
constexpr std::string_view kScribblingViewer =
    "#!/bin/sh\n"
    "printf '\\033[0m\\033[2J\\033[H\\033[1;31;43mBAZGROLY %s\\033[?25l\\033[12;30H\\033[44;37mXYZ'"
    " \"$1\"\n"
    "printf '%s\\n' \"$1\" > seen.txt\n"
    "sleep 1\n";

TEST_F(WagonScreenInTerminal, TheScreenComesBackCellForCellAfterTheViewer) {
  dir_.WriteFile("pomoc/text.exe", kScribblingViewer);
  std::filesystem::permissions(Help("text.exe"), std::filesystem::perms::owner_all);
  Start();
  Open(kFreight);
  session_->Type("31");
  ASSERT_TRUE(session_->WaitUntil([&] { return RowIs(5, kFreight.decoding[0]); }))
      << session_->ScreenText();
  // The picture to compare with must be final: a repaint still under way would make the later
  // comparison fail.
  session_->Settle();
  const Screen before = Capture(*session_);

  session_->Press(Key::kF1);
  // The scribbling has to be seen first, or the comparison below would succeed at once on the page
  // not yet covered. The script's one second of sleep leaves time for that, and it then ends
  // without a key.
  ASSERT_TRUE(session_->WaitUntil([&] {
    return session_->Row(1).find("BAZGROLY zarzady.txt") != std::string::npos;
  })) << session_->ScreenText();
  EXPECT_TRUE(session_->WaitUntil([&] { return Capture(*session_) == before; }))
      << Difference(before, Capture(*session_));
  // The script writes to a relative path, so finding the file here also shows that the viewer ran
  // inside `pomoc`, with the bare file name as its argument.
  EXPECT_EQ(ReadFile(Help("seen.txt")), "zarzady.txt\n");

  session_->Type("5");  // the entry goes on where it was
  // The mask puts a gap after the second digit, so the third one lands in column 25.
  EXPECT_TRUE(session_->WaitUntil([&] { return session_->Row(3, 22, 25) == "31 5"; }))
      << session_->ScreenText();
}

TEST_F(WagonScreenInTerminal, WithoutAViewerTheHelpKeyChangesNothing) {
  Start();
  Open(kPassenger);
  session_->Type("5");
  ASSERT_TRUE(session_->WaitUntil([&] { return session_->Row(3, 22, 22) == "5"; }));
  session_->Settle();
  const Screen before = Capture(*session_);

  session_->Press(Key::kF1);
  // No change is expected, so there is no text to wait for; settling gives an unwanted repaint the
  // time to appear before the comparison.
  session_->Settle();
  EXPECT_TRUE(Capture(*session_) == before) << Difference(before, Capture(*session_));

  // The second digit completes "51" and brings up the first decoding line, which shows that the
  // entry kept its "5" and still takes keys.
  session_->Type("1");
  EXPECT_TRUE(session_->WaitUntil([&] { return RowIs(5, kPassenger.decoding[0]); }))
      << session_->ScreenText();
  EXPECT_TRUE(session_->Running());
}

// The staged program with its own viewer and help texts, as it is delivered.
TEST(HelpViewerInTerminal, ShowsTheHelpOfTheFieldAndGivesTheScreenBack) {
  // Default options, without the fixture directory. No digit is typed before F1, so the help is
  // that of the number's first field, sw_t.txt, where the scribbling test got zarzady.txt after
  // "31".
  PtySession session;
  ASSERT_TRUE(session.WaitUntil([&] {
    return session.Row(16).find("Koniec") != std::string::npos;
  })) << session.ScreenText();
  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
  session.Settle();
  const Screen before = Capture(session);

  session.Press(Key::kF1);
  ASSERT_TRUE(session.WaitForText(1, " Pomoc: sw_t.txt")) << session.ScreenText();
  EXPECT_NE(session.ScreenText().find("SYSTEM WYMIANY"), std::string::npos) << session.ScreenText();
  EXPECT_EQ(session.Look(1, 25), kHighlight);
  // This viewer stays until a key ends it, unlike the script above; the Esc must close the help
  // alone, as the number page has to come back and not the menu.
  session.Press(Key::kEsc);
  EXPECT_TRUE(session.WaitUntil([&] { return Capture(session) == before; }))
      << Difference(before, Capture(session));
}

}  // namespace
}  // namespace trevo::e2e
