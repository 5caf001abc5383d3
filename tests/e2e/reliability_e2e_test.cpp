// What must neither hang the program nor take the terminal from the user: files that are no
// files, signals wherever the program is, start-up failures, suspending it from a shell, and
// data directories that may be searched but not read.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/support/scratch_dir.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

bool MenuShown(const PtySession& session) {
  return session.Row(16).find("Koniec") != std::string::npos;
}

bool Shows(const PtySession& session, std::string_view text) {
  return session.ScreenText().find(text) != std::string::npos;
}

// The delivered program, its data and its viewer, copied where a test may spoil them.
class StageCopy : public testing::ScratchDir {
 public:
  StageCopy() {
    fs::copy(StageDir() / "bazy", Path() / "bazy", fs::copy_options::recursive);
    fs::copy(StageDir() / "pomoc", Path() / "pomoc", fs::copy_options::recursive);
    fs::copy_file(ProgramPath(), Program());
  }
  fs::path Program() const { return Path() / "trevolankusmirado"; }

  // `relative` replaced by a pipe nobody writes to, or by a link to a device.
  void PutInPlace(const std::string& relative, const std::string& what) const {
    const fs::path target = Path() / relative;
    fs::remove(target);
    if (what == "fifo") {
      ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
    } else {
      fs::create_symlink(what, target);
    }
  }

  SessionOptions Options() const {
    SessionOptions options;
    options.program = Program();
    options.working_directory = Path();
    return options;
  }
};

void StartFreightScreen(PtySession& session) {
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEnter);
  ASSERT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
}

// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::ifstream in("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) +
                   "/children");
  std::vector<pid_t> children;
  pid_t child = 0;
  while (in >> child) children.push_back(child);
  return children;
}

bool ProcessGone(pid_t pid) {
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

const std::vector<std::string> kNoFiles = {"fifo", "/dev/zero", "/dev/tty"};

// A pipe would block the open for ever, /dev/zero never ends, /dev/tty would eat the keys: each
// is refused at the opening as a directory is.
TEST(FilesThatAreNoFiles, AReferenceFileIsRefusedAtItsOpening) {
  for (const std::string& what : kNoFiles) {
    SCOPED_TRACE(what);
    const StageCopy stage;
    stage.PutInPlace("bazy/zarz.txt", what);
    PtySession session(stage.Options());
    StartFreightScreen(session);
    session.Type("3151");  // digits 3 and 4 are looked up in zarz.txt
    const auto status = session.WaitForExit(milliseconds{5000});
    ASSERT_TRUE(status.has_value()) << session.ScreenText();
    EXPECT_EQ(status->code, 5);
    EXPECT_TRUE(Shows(session, "Runtime error 005 at 0003:0020.")) << session.ScreenText();
    EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
  }
}

TEST(FilesThatAreNoFiles, TheViewerTellsAHelpFileIsNoFileAndTheProgramGoesOn) {
  for (const std::string& what : kNoFiles) {
    SCOPED_TRACE(what);
    const StageCopy stage;
    stage.PutInPlace("pomoc/sw_t.txt", what);
    PtySession session(stage.Options());
    StartFreightScreen(session);
    session.Press(Key::kF1);
    ASSERT_TRUE(session.WaitUntil([&] {
      return Shows(session, "To nie jest zwykły plik, tylko urządzenie lub potok.");
    })) << session.ScreenText();
    session.Press(Key::kEsc);  // the keyboard is the viewer's, not eaten by the file
    ASSERT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
    session.Type("31");
    EXPECT_TRUE(session.WaitForText(5, "System wymiany")) << session.ScreenText();
  }
}

// Sends `signal_number` and expects the program ended by it well within the 100 ms a user
// would call at once (the test allows for a loaded machine), the terminal's modes as found.
void EndsAtOnceBy(PtySession& session, int signal_number) {
  const auto sent = Clock::now();
  session.Signal(signal_number);
  const auto status = session.WaitForExit(milliseconds{5000});
  const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - sent);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->signal, signal_number);
  EXPECT_LT(took.count(), 250) << took.count() << " ms";
  EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
}

// A series file of 100 MB: its read takes seconds, a termination may not wait.
TEST(Termination, EndsALongReadAtOnce) {
  const StageCopy stage;
  {
    std::ofstream series(stage.Path() / "bazy" / "ser_0t.txt", std::ios::binary);
    const std::string line = "0000;0000;Tk;x;2;1;1;;;;;;\r\n";  // covers no type number typed
    std::string block;
    while (block.size() < (1 << 20)) block += line;
    for (int i = 0; i < 100; ++i) series << block;
  }
  PtySession session(stage.Options());
  StartFreightScreen(session);
  session.Type("31510651");  // digits 5 to 8 name a series of ser_0t.txt
  session.Settle(milliseconds{300});
  ASSERT_TRUE(session.Running());
  ASSERT_FALSE(Shows(session, "Oznaczenie")) << "the read ended before the signal came";
  EndsAtOnceBy(session, SIGTERM);
}

TEST(Termination, EndsTheClosingEffectAtOnce) {
  PtySession session;
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEsc);  // the closing effect runs for most of a second
  session.Settle(milliseconds{200});
  ASSERT_TRUE(session.Running());
  EndsAtOnceBy(session, SIGTERM);
}

// The viewer holds the terminal: it is ended and reaped before the terminal is given back, and
// never left behind with another parent.
TEST(Termination, EndsTheViewerFirst) {
  for (const int signal_number : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    const StageCopy stage;
    PtySession session(stage.Options());
    StartFreightScreen(session);
    session.Press(Key::kF1);
    ASSERT_TRUE(session.WaitForText(1, " Pomoc: sw_t.txt")) << session.ScreenText();
    const std::vector<pid_t> viewers = ChildrenOf(session.Pid());
    ASSERT_EQ(viewers.size(), 1u);
    EndsAtOnceBy(session, signal_number);
    EXPECT_TRUE(ProcessGone(viewers[0])) << "viewer " << viewers[0] << " outlived the program";
    EXPECT_TRUE(session.Cursor().visible);
  }
}

// While the viewer runs, an interrupt is the viewer's business, as under system(): the program
// waits on, and Esc brings its screen back.
TEST(Termination, InterruptsWhileTheViewerRunsLeaveTheProgramWaiting) {
  const StageCopy stage;
  PtySession session(stage.Options());
  StartFreightScreen(session);
  session.Press(Key::kF1);
  ASSERT_TRUE(session.WaitForText(1, " Pomoc: sw_t.txt")) << session.ScreenText();
  for (const int signal_number : {SIGINT, SIGQUIT, SIGINT}) session.Signal(signal_number);
  session.Settle();
  ASSERT_TRUE(session.Running());
  session.Press(Key::kEsc);
  EXPECT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
  EXPECT_TRUE(session.Running());
}

// Too few descriptors at every step of the set-up: reported as such, the terminal as it was.
// Above the last such limit the program starts.
TEST(StartupFailure, TooManyOpenFilesGivesFourAndTheTerminalBack) {
#ifdef TREVO_E2E_SANITIZED
  GTEST_SKIP() << "under the sanitizers: their checks fail for want of a descriptor first "
                  "(the optimised build runs this test)";
#endif
  int limit = 4;  // one descriptor beyond the standard three, for the loader to find the libraries
  for (;; ++limit) {
    ASSERT_LT(limit, 30) << "the program never starts";
    SessionOptions options;
    options.open_files = limit;
    PtySession session(options);
    if (session.WaitUntil([&] { return MenuShown(session) || !session.Running(); }) &&
        MenuShown(session))
      break;
    const auto status = session.WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 4) << "ulimit -n " << limit << "\n" << session.ScreenText();
    EXPECT_TRUE(Shows(session, "trevolankusmirado: za dużo otwartych plików"))
        << "ulimit -n " << limit << "\n"
        << session.ScreenText();
    EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "")
        << "ulimit -n " << limit;
  }
  // The two limits are among those that fail.
  EXPECT_GT(limit, 7);
}

// A terminal type the program cannot use is told in one line: an escape sequence in it is
// echoed as text, neither reaching the terminal nor changing its title, and a long one is cut.
TEST(StartupFailure, ATerminalTypeThatCannotBeUsedIsTold) {
  const std::string long_type(100, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b]0;X\a",
       "trevolankusmirado: nieznany typ terminala „\\x1B]0;X\\x07” (nie ma go w "
       "bazie terminfo)"},
      {"", "trevolankusmirado: zmienna TERM nie jest ustawiona"},
      {long_type, "„" + std::string(64, 'a') + "…”"},
      {"dumb", "trevolankusmirado: terminal typu „dumb” nie umie ustawiać kursora"},
  };
  for (const auto& [term, told] : cases) {
    SessionOptions options;
    options.term = term;
    options.columns = 200;  // the line whole on one row
    PtySession session(options);
    const auto status = session.WaitForExit();
    ASSERT_TRUE(status.has_value()) << term;
    EXPECT_EQ(status->code, 1) << term;
    EXPECT_TRUE(Shows(session, told)) << session.ScreenText();
    EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "") << term;
  }
}

// Curses holds a size in a short. A terminal that reports more shows the page at its top left
// as any larger one does; LINES or COLUMNS asking for more is told by its name.
TEST(StartupFailure, SizesCursesCannotHold) {
  const struct {
    const char* name;
    std::optional<std::pair<int, int>> reported_size;
    std::vector<std::pair<std::string, std::string>> environment;
    const char* told;  // nullptr: the menu is shown and Esc ends the program
  } cases[] = {
      {"40000 columns reported", std::pair{40000, 30}, {}, nullptr},
      {"65535 rows reported", std::pair{100, 65535}, {}, nullptr},
      {"LINES", std::nullopt, {{"LINES", "40000"}}, "zmienna LINES („40000”) podaje rozmiar"},
      {"COLUMNS", std::nullopt, {{"COLUMNS", "32768"}}, "zmienna COLUMNS („32768”) podaje"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SessionOptions options;
    options.columns = 200;  // a message whole on one row
    options.reported_size = c.reported_size;
    options.environment = c.environment;
    PtySession session(options);
    if (c.told == nullptr) {
      ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
      session.Press(Key::kEsc);
    }
    const auto status = session.WaitForExit();
    ASSERT_TRUE(status.has_value()) << session.ScreenText();
    EXPECT_EQ(status->code, c.told == nullptr ? 0 : 1) << session.ScreenText();
    if (c.told != nullptr) {
      EXPECT_TRUE(Shows(session, c.told)) << session.ScreenText();
    }
    EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
  }
}

// Suspended from a real shell with job control, the program leaves the shell a usable terminal
// and, continued, paints its whole page again and goes on where it was.
TEST(Suspend, TheShellGetsTheTerminalAndFgBringsThePageBack) {
  const StageCopy stage;
  SessionOptions options = stage.Options();
  options.program = "/bin/bash";
  options.arguments = {"--norc", "--noprofile", "-i"};
  options.environment = {{"PS1", "$ "}, {"HISTFILE", "/dev/null"}};
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] { return Shows(session, "$ "); })) << session.ScreenText();
  session.Type("./trevolankusmirado\r");
  StartFreightScreen(session);
  session.Type("31");
  ASSERT_TRUE(session.WaitForText(5, "System wymiany")) << session.ScreenText();
  session.Settle();
  const std::string page = session.ScreenText();

  const std::vector<pid_t> programs = ChildrenOf(session.Pid());
  ASSERT_EQ(programs.size(), 1u);
  ::kill(programs[0], SIGTSTP);
  ASSERT_TRUE(session.WaitUntil([&] { return Shows(session, "Stopped"); })) << session.ScreenText();
  EXPECT_TRUE(session.Cursor().visible);
  session.Type("echo SHELL-$((6*7))\r");
  ASSERT_TRUE(session.WaitUntil([&] { return Shows(session, "SHELL-42"); }))
      << session.ScreenText();

  session.Type("fg\r");
  ASSERT_TRUE(session.WaitUntil([&] { return session.ScreenText() == page; }))
      << session.ScreenText();
  session.Type("5");
  EXPECT_TRUE(session.WaitUntil([&] { return session.Row(3, 22, 25) == "31 5"; }))
      << session.ScreenText();
  session.Press(Key::kEsc);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEsc);
  ASSERT_TRUE(session.WaitUntil([&] { return ProcessGone(programs[0]); })) << session.ScreenText();
  session.Type("exit\r");
  EXPECT_TRUE(session.WaitForExit().has_value()) << session.ScreenText();
}

// The rights of `cd`: a data directory that may be searched but not listed is enough; one that
// may not be searched fails where it is entered.
class DirectoryRights : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) return;  // a user without root's rights already
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0)
      GTEST_SKIP() << "running as root with no unprivileged user \"nobody\" to run the program "
                      "as: directory rights cannot be tried";
    user_ = std::make_pair(nobody->pw_uid, nobody->pw_gid);
  }
  // The scratch directory can be removed again by its owner.
  void TearDown() override {
    fs::permissions(stage_.Path() / "bazy", fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(stage_.Path() / "pomoc", fs::perms::owner_all, fs::perm_options::add);
  }

  SessionOptions Options(fs::perms bazy, fs::perms pomoc) const {
    fs::permissions(stage_.Path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    fs::permissions(stage_.Path() / "bazy", bazy);
    fs::permissions(stage_.Path() / "pomoc", pomoc);
    SessionOptions options = stage_.Options();
    options.user = user_;
    return options;
  }

  static constexpr fs::perms kSearchOnly =
      fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec;  // 711
  // Listed but not searched: a handle that needed read rights would open, and fail only at
  // the first file.
  static constexpr fs::perms kNoSearch = fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::others_read;  // 644

  StageCopy stage_;
  std::optional<std::pair<uid_t, gid_t>> user_;
};

TEST_F(DirectoryRights, SearchRightsAloneAreEnough) {
  PtySession session(Options(kSearchOnly, kSearchOnly));
  StartFreightScreen(session);
  session.Type("31510651");
  ASSERT_TRUE(session.WaitUntil([&] { return Shows(session, "Oznaczenie literowe"); }))
      << session.ScreenText();
  session.Press(Key::kF1);
  ASSERT_TRUE(session.WaitForText(1, " Pomoc: nrser.txt")) << session.ScreenText();
  session.Press(Key::kEsc);
  EXPECT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
}

TEST_F(DirectoryRights, ADirectoryThatMayNotBeSearchedFailsWhereItIsEntered) {
  struct Case {
    fs::perms bazy;
    fs::perms pomoc;
    bool help;  // the help key enters pomoc; two digits enter bazy
    const char* report;
  };
  for (const Case& c : {Case{kNoSearch, kSearchOnly, false, "Runtime error 005 at 0003:0010."},
                        Case{kSearchOnly, kNoSearch, true, "Runtime error 005 at 0002:0010."}}) {
    SCOPED_TRACE(c.report);
    PtySession session(Options(c.bazy, c.pomoc));
    StartFreightScreen(session);
    if (c.help)
      session.Press(Key::kF1);
    else
      session.Type("31");
    const auto status = session.WaitForExit(milliseconds{5000});
    ASSERT_TRUE(status.has_value()) << session.ScreenText();
    EXPECT_EQ(status->code, 5);
    EXPECT_TRUE(Shows(session, c.report)) << session.ScreenText();
  }
}

}  // namespace
}  // namespace trevo::e2e
