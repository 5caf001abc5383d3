// The program on the terminals users bring along: their history kept, a terminal without
// colours, a legacy locale, and function keys held with Shift or Ctrl.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/tool_on_path.h"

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

// tmux, unlike libvterm, also keeps a screen cleared whole in its history (its option
// scroll-on-clear, for xterm's clear, which many users' TERM names in tmux): there a clear at
// the help viewer's start or at the way back would push a copy of the page, and the closing
// effect's scrolling every row it moved.
class TmuxSession {
 public:
  // A server of its own each: the one a session before asked to end may still be going.
  TmuxSession()
      : socket_("trevo-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++started_)) {}
  ~TmuxSession() { Tmux("kill-server"); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  std::string Tmux(const std::string& arguments) const {
    return RunInShell("tmux -L " + socket_ + " -f /dev/null " + arguments, scratch_.Path()).out;
  }
  bool WaitFor(const std::string& text) const {
    return WaitUntil([&] { return Tmux("capture-pane -p").find(text) != std::string::npos; });
  }
  bool WaitUntil(const std::function<bool()>& condition) const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  int History() const { return std::stoi(Tmux("display -p '#{history_size}'")); }
  // A window of `columns` x `rows` running the shell script `script`.
  void Start(const std::string& script, int rows, int columns = 80) const {
    const std::filesystem::path file = scratch_.Path() / "start.sh";
    std::ofstream(file) << script;
    Tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
         WithPath("'sh SCRIPT'", "SCRIPT", file));
  }

 private:
  static inline int started_ = 0;
  std::string socket_;
  testing::ScratchDir scratch_;
};

// At 24 rows the title bar is the page's hidden row: the closing effect's last frame still
// holds a row there while every row shown is blank, which curses would clear from the top.
// The texts waited for are on the status rows, which both heights show.
TEST(TerminalHistory, InTmuxHoldsOnlyTheLinesFromBeforeTheStart) {
  if (!testing::ToolOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  for (const int rows : {25, 24}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    const TmuxSession tmux;
    tmux.Start(
        WithPath(WithPath("cd STAGE && printf '$ polecenie %s\\n' 1 2 3 4 5 6 7 && "
                          "TERM=xterm-256color LC_ALL=C.UTF-8 PROGRAM; echo KONIEC; sleep 60\n",
                          "STAGE", StageDir()),
                 "PROGRAM", ProgramPath()),
        rows);
    tmux.Tmux("set -g escape-time 0");
    ASSERT_TRUE(tmux.WaitFor("Wybierz opcję:")) << tmux.Tmux("capture-pane -p");
    EXPECT_EQ(tmux.History(), 7);
    tmux.Tmux("send-keys Enter");
    ASSERT_TRUE(tmux.WaitFor("BACKSPACE - kasowanie")) << tmux.Tmux("capture-pane -p");
    for (int visit = 1; visit <= 3; ++visit) {
      tmux.Tmux("send-keys F1");
      ASSERT_TRUE(tmux.WaitFor("PgDn/Spacja - dalej")) << tmux.Tmux("capture-pane -p");
      tmux.Tmux("send-keys Escape");
      ASSERT_TRUE(tmux.WaitFor("BACKSPACE - kasowanie")) << tmux.Tmux("capture-pane -p");
    }
    EXPECT_EQ(tmux.History(), 7) << "after three help visits";
    tmux.Tmux("send-keys Escape");
    ASSERT_TRUE(tmux.WaitFor("Wybierz opcję:")) << tmux.Tmux("capture-pane -p");
    tmux.Tmux("send-keys Escape");
    ASSERT_TRUE(tmux.WaitFor("KONIEC")) << tmux.Tmux("capture-pane -p");
    EXPECT_EQ(tmux.History(), 7) << "after the closing effect";
    EXPECT_EQ(tmux.Tmux("capture-pane -p -S - -E -1"),
              "$ polecenie 1\n$ polecenie 2\n$ polecenie 3\n$ polecenie 4\n$ polecenie 5\n"
              "$ polecenie 6\n$ polecenie 7\n");
  }
}

// The key rows stand on the page's last row on terminals whose terminfo knows only 24 rows:
// curses sets their scrolling region to those at its start, and below it the cursor cannot go
// down. (libvterm moves the cursor down past a region's end, where tmux and a terminal stop.)
constexpr const char* kKeyRows[] = {" ↑↓ - góra/dół │ ENTER - wybór opcji",
                                    " F1 - pomoc │ BACKSPACE", " F1 - pomoc │ BACKSPACE"};

struct ScrollRegionCase {
  const char* term;
  int columns;
  int rows;
};

TEST(ScrollRegion, KeyRowsOnTheLastPageRowInTmux) {
  const ScrollRegionCase cases[] = {
      {"vt100", 80, 25}, {"vt220", 80, 25}, {"vt100", 100, 30}, {"vt220", 100, 30}};
  for (const ScrollRegionCase& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + std::to_string(c.columns) + "x" +
                 std::to_string(c.rows));
    const TmuxSession tmux;
    tmux.Start(WithPath(WithPath("cd STAGE && TERM=" + std::string(c.term) +
                                     " LC_ALL=C.UTF-8 PROGRAM; sleep 60\n",
                                 "STAGE", StageDir()),
                        "PROGRAM", ProgramPath()),
               c.rows, c.columns);
    tmux.Tmux("set -g escape-time 0");
    const char* sent[] = {"", "Enter", "Escape"};
    const char* then[] = {"", "", "Down Enter"};
    for (std::size_t screen = 0; screen < std::size(kKeyRows); ++screen) {
      if (*sent[screen] != '\0') tmux.Tmux(std::string("send-keys ") + sent[screen]);
      if (*then[screen] != '\0') {
        ASSERT_TRUE(tmux.WaitFor("Wybierz opcję:")) << tmux.Tmux("capture-pane -p");
        tmux.Tmux(std::string("send-keys ") + then[screen]);
      }
      const std::string key_row = kKeyRows[screen];
      EXPECT_TRUE(tmux.WaitUntil([&] {
        return tmux.Tmux("capture-pane -p -S 24 -E 24").starts_with(key_row);
      })) << screen
          << "\n"
          << tmux.Tmux("capture-pane -p");
    }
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
