// The program on the terminals users bring along: their history kept, a terminal without
// colours, a legacy locale, and function keys held with Shift or Ctrl.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"

namespace trevo::e2e {
namespace {

bool MenuShown(const PtySession& session) {
  return session.Row(9).find("Wybierz opcj") != std::string::npos &&
         session.Row(16).find("Koniec") != std::string::npos;
}

TEST(TerminalHistory, LinesShownBeforeTheStartCanBeScrolledBackTo) {
  SessionOptions options;
  std::vector<std::string> shell_lines;
  for (int i = 1; i <= 10; ++i) {
    shell_lines.push_back("$ polecenie " + std::to_string(i));
    options.shown_before += shell_lines.back() + "\r\n";
  }
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  // Up into the history before the page covered them, nothing but them, in their order.
  EXPECT_EQ(session.History(), shell_lines);
  session.Press(Key::kEsc);
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 0);
  ASSERT_GE(session.History().size(), shell_lines.size());
  EXPECT_EQ(std::vector<std::string>(session.History().begin(), session.History().begin() + 10),
            shell_lines);
}

// The history holds what the user had before the start, once: a help visit (the viewer's
// start and the way back) and the closing effect repaint the terminal, they never scroll it or
// clear it into the history. On a terminal of the page's height every scroll would take a row
// off the top, and one of 50 rows has room below the page that a clear would not respect.
TEST(TerminalHistory, HelpVisitsAndTheClosingEffectAddNothing) {
  for (const int rows : {25, 50}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    SessionOptions options;
    options.rows = rows;
    std::vector<std::string> shell_lines;
    for (int i = 1; i <= 30; ++i) {
      shell_lines.push_back("$ polecenie " + std::to_string(i));
      options.shown_before += shell_lines.back() + "\r\n";
    }
    PtySession session(options);
    ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
    session.Press(Key::kEnter);
    ASSERT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
    for (int visit = 1; visit <= 3; ++visit) {
      session.Press(Key::kF1);
      ASSERT_TRUE(session.WaitForText(1, " Pomoc: sw_t.txt")) << session.ScreenText();
      session.Press(Key::kEsc);
      ASSERT_TRUE(session.WaitForText(1, " Trevolankusmirado v2.0")) << session.ScreenText();
    }
    session.Settle();
    EXPECT_EQ(session.History(), shell_lines) << session.History().size() << " lines";
    session.Press(Key::kEsc);
    ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
    session.Press(Key::kEsc);
    const auto status = session.WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
    EXPECT_EQ(session.History(), shell_lines) << session.History().size() << " lines";
  }
}

// Without colours the light grey bars and the highlight are reverse video, the blue page
// normal video: each stands out of the page.
TEST(MonochromeTerminal, BarsAndHighlightStandOutOfThePage) {
  SessionOptions options;
  options.term = "vt100";
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  ASSERT_TRUE(session.WaitUntil([&] { return session.Look(29, 12).reverse; }))
      << session.ScreenText();
  EXPECT_EQ(session.Row(9, 33, 46), "Wybierz opcję:");
  const struct {
    const char* what;
    int column;
    int row;
    bool reverse;
  } cells[] = {
      {"title bar", 5, 1, true},
      {"status row", 2, 25, true},
      {"highlighted entry", 29, 12, true},
      {"highlighted entry's end", 50, 12, true},
      {"page", 1, 5, false},
      {"heading", 33, 9, false},
      {"other entry", 29, 13, false},
      {"other entry's text", 33, 13, false},
  };
  for (const auto& cell : cells)
    EXPECT_EQ(session.Look(cell.column, cell.row).reverse, cell.reverse) << cell.what;
  // White on the blue page is bold, so that the text still stands out of the normal video.
  EXPECT_EQ(session.Look(33, 9).foreground, 15);
  EXPECT_EQ(session.Look(5, 1).foreground, 7);

  session.Press(Key::kDown);
  EXPECT_TRUE(session.WaitUntil([&] {
    return session.Look(29, 13).reverse && !session.Look(29, 12).reverse;
  })) << session.ScreenText();
}

// The C locale cannot show the Polish letters or the box lines: stand-ins keep every text
// readable.
TEST(LegacyLocale, TextStaysReadableInAscii) {
  SessionOptions options;
  options.environment = {{"LC_ALL", ""}, {"LC_CTYPE", ""}, {"LANG", "C"}};
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  EXPECT_EQ(session.Row(9, 33, 46), "Wybierz opcje:");
  EXPECT_EQ(session.Row(10, 32, 47), std::string(16, '-'));
  EXPECT_EQ(session.Row(13, 29, 50), "   Wagon pasazerski   ");
  EXPECT_EQ(session.Row(25, 1, 51), " ^v - gora/dol | ENTER - wybor opcji | ESC - koniec");

  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
  session.Type("31");
  EXPECT_TRUE(session.WaitForText(5, " * System wymiany:")) << session.ScreenText();
}

// Shift+F1 and Ctrl+F1 as xterm sends them open the help like F1; the delivered viewer
// leaves on q as on Enter and Esc.
TEST(ModifiedFunctionKeys, ShiftAndCtrlF1OpenTheHelp) {
  PtySession session;
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
  session.Settle();
  const std::string before = session.ScreenText();
  const struct {
    const char* key;
    const char* bytes;
    const char* leave;
  } cases[] = {
      {"Shift+F1", "\x1b[1;2P", "q"},
      {"Ctrl+F1", "\x1b[1;5P", "\r"},
      {"Shift+F1, SS3 form", "\x1bO2P", "\x1b"},
  };
  for (const auto& c : cases) {
    session.Send(c.bytes);
    ASSERT_TRUE(session.WaitForText(1, " Pomoc: sw_t.txt")) << c.key << "\n"
                                                            << session.ScreenText();
    session.Send(c.leave);
    EXPECT_TRUE(session.WaitUntil([&] { return session.ScreenText() == before; }))
        << c.key << "\n"
        << session.ScreenText();
  }
  session.Type("3");  // nothing of the sequences was left over as a typed key
  EXPECT_TRUE(session.WaitUntil([&] { return session.Row(3, 22, 23) == "3 "; }))
      << session.ScreenText();
}

}  // namespace
}  // namespace trevo::e2e
