// How the program ends when something fails, and how it is started once installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;

bool MenuShown(const PtySession& session) {
  return session.Row(9).find("Wybierz opcję:") != std::string::npos;
}

std::string Padded(std::string text, int columns) {
  text.resize(static_cast<std::size_t>(columns), ' ');
  return text;
}

TEST(RuntimeErrorReport, StandsBelowTheLastScreenAndGivesTheTerminalBack) {
  const TempDir no_data("no-data");  // no bazy/ here: the first lookup cannot open it
  SessionOptions options;
  options.working_directory = no_data.Path();
  options.rows = 30;
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  const std::string title = session.Row(1);
  session.Press(Key::kEnter);  // "Wagon towarowy"
  session.Type("51");          // the exchange system is looked up after two digits
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << session.ScreenText();
  EXPECT_EQ(status->code, 3);  // path not found
  EXPECT_EQ(session.Row(26), Padded("Runtime error 003 at 0003:0010.", 80)) << session.ScreenText();
  EXPECT_EQ(session.Row(1), title);
  // The second digit was typed after the last key wait: the report shows the screen as the
  // program had written it, not as it was last painted.
  EXPECT_NE(session.Row(3).find("51"), std::string::npos) << session.ScreenText();
  EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
  EXPECT_TRUE(session.Cursor().visible);
}

// Whatever standard output is, the user is told why the screens stopped: a report line that
// no terminal shows goes to standard error too.
TEST(RuntimeErrorReport, FailedTerminalWriteEndsWithWriteError) {
  SessionOptions options;
  options.standard_output = "/dev/full";
  PtySession session(options);
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 101);
  EXPECT_NE(session.ScreenText().find(
                "trevolankusmirado: Runtime error 101 at 0001:0010. (No space left on device)"),
            std::string::npos)
      << session.ScreenText();
  EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
}

TEST(RuntimeErrorReport, OutputIntoAFileIsToldOnStandardError) {
  const TempDir no_data("no-data-file");
  const fs::path page = no_data.Path() / "page.out";
  { std::ofstream touch(page); }
  SessionOptions options;
  options.working_directory = no_data.Path();
  options.standard_output = page;
  PtySession session(options);
  session.Settle();
  session.Press(Key::kEnter);  // "Wagon towarowy", typed blind
  session.Type("51");
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << session.ScreenText();
  EXPECT_EQ(status->code, 3);
  // In the words decode uses for the same failure: the folder by its full name, the reason;
  // the line is longer than a row, so the rows are read as one.
  std::string rows = session.ScreenText();
  std::erase(rows, '\n');
  EXPECT_NE(rows.find("trevolankusmirado: nie można otworzyć katalogu danych " +
                      fs::canonical(no_data.Path()).string() +
                      "/bazy: No such file or directory (Runtime error 003 at "
                      "0003:0010)"),
            std::string::npos)
      << session.ScreenText();
}

std::string WholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A reference file that goes away or turns into something else while the screens run: the
// report stands on the screen, and standard error, apart from the terminal, says which file and
// why, as decode says it, once the terminal is given back.
TEST(RuntimeErrorReport, StandardErrorNamesTheFileAndTheReason) {
  struct Case {
    const char* what;  // "" for the file removed
    const char* report;
    const char* told;
  };
  for (const Case& c :
       {Case{"", "Runtime error 002 at 0003:0020.",
             "No such file or directory (Runtime error 002 at 0003:0020)"},
        Case{"fifo", "Runtime error 005 at 0003:0020.",
             "to nie jest zwykły plik, tylko urządzenie, potok lub gniazdo (Runtime error 005 at "
             "0003:0020)"}}) {
    SCOPED_TRACE(c.report);
    const TempDir data("vanishing");
    fs::copy(StageDir() / "bazy", data.Path() / "bazy", fs::copy_options::recursive);
    const fs::path errors = data.Path() / "errors.txt";
    SessionOptions options;
    options.working_directory = data.Path();
    options.standard_error = errors;
    PtySession session(options);
    ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
    session.Press(Key::kEnter);  // "Wagon towarowy"
    ASSERT_TRUE(session.WaitForText(3, " Podaj numer wagonu:")) << session.ScreenText();
    // The owner's file is read from the third and fourth digits on, after the screen started.
    const fs::path owners = data.Path() / "bazy" / "zarz.txt";
    fs::remove(owners);
    if (std::string_view(c.what) == "fifo") {
      ASSERT_EQ(::mkfifo(owners.c_str(), 0644), 0);
    }
    session.Type("3151");
    const auto status = session.WaitForExit();
    ASSERT_TRUE(status.has_value()) << session.ScreenText();
    EXPECT_NE(session.ScreenText().find(c.report), std::string::npos) << session.ScreenText();
    EXPECT_EQ(WholeFile(errors), "trevolankusmirado: nie można otworzyć pliku danych " +
                                     fs::canonical(data.Path()).string() +
                                     "/bazy/zarz.txt: " + c.told + "\n");
    EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
  }
}

// Signals from outside end the program, never leaving the terminal raw: every signal whose
// default action ends a process, the real-time ones too.
TEST(Signals, EndingSignalsGiveTheTerminalBack) {
  for (const int signal_number :
       {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
        SIGXFSZ, SIGIO, SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMAX}) {
    PtySession session;
    ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
    session.Signal(signal_number);
    const auto status = session.WaitForExit();
    ASSERT_TRUE(status.has_value()) << "signal " << signal_number;
    EXPECT_EQ(status->signal, signal_number);
    EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "")
        << "signal " << signal_number;
    EXPECT_TRUE(session.Cursor().visible) << "signal " << signal_number;
  }
}

// A crash takes the emergency path; a sanitizer build then ends through the sanitizer's own
// report, so only the end and the modes are checked.
TEST(Signals, CrashGivesTheTerminalModesBack) {
  for (const int signal_number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP}) {
    PtySession session;
    ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
    session.Signal(signal_number);
    ASSERT_TRUE(session.WaitForExit().has_value()) << "signal " << signal_number;
    EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "")
        << "signal " << signal_number;
  }
}

// The commands without screens start without the screens' module and the terminal libraries
// it brings: the loader's own account of what it loaded, for each.
TEST(StartUp, CommandsWithoutScreensLoadNoTerminalLibrary) {
  for (const char* command : {"decode 315153001237", "marking Eaos", "--version"}) {
    SCOPED_TRACE(command);
    const ShellRun run =
        RunInShell("LD_DEBUG=libs '" + ProgramPath().string() + "' " + command, StageDir());
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_NE(run.err.find("calling init: "), std::string::npos) << "the loader told nothing";
    for (const char* library : {"libncursesw", "libtinfo", "ekrany.so"})
      EXPECT_EQ(run.err.find(library), std::string::npos) << library << "\n" << run.err;
  }
}

TEST(Installed, ProgramStartsFromAnywhere) {
  const TempDir prefix("install");
  const std::filesystem::path program = InstallInto(prefix.Path());
  // The data comes along; the maintainers' note on where it comes from goes with the
  // documentation, not among the data.
  bool data_installed = false;
  for (const auto& entry : fs::recursive_directory_iterator(prefix.Path())) {
    if (entry.path().filename() == "ZRODLA.md") {
      EXPECT_EQ(entry.path().parent_path(), prefix.Path() / "share/doc/trevolankusmirado");
    }
    if (entry.path().filename() == "zarz.txt") data_installed = true;
  }
  EXPECT_TRUE(data_installed);
  SessionOptions options;
  options.program = program;
  options.working_directory = "/";
  PtySession session(options);
  ASSERT_TRUE(session.WaitUntil([&] { return MenuShown(session); })) << session.ScreenText();
  session.Press(Key::kEsc);
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 0);
}

// The commands need nothing of the screens' module: without it they run as ever, and the
// screens say what is missing instead of starting.
TEST(Installed, WithoutTheScreensModuleTheCommandsStillRun) {
  const TempDir prefix("install-no-screens");
  const fs::path program = InstallInto(prefix.Path());
  fs::path module;
  for (const auto& entry : fs::recursive_directory_iterator(prefix.Path()))
    if (entry.path().filename() == "ekrany.so") module = entry.path();
  ASSERT_FALSE(module.empty()) << "the install holds no screens' module";
  fs::remove(module);

  const ShellRun decode = RunInShell("'" + program.string() + "' decode 315153001237", "/");
  EXPECT_EQ(decode.status, 0) << decode.err;
  EXPECT_NE(decode.out.find("Zarząd: Polska"), std::string::npos) << decode.out;

  SessionOptions options;
  options.program = program;
  options.working_directory = "/";
  PtySession session(options);
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << session.ScreenText();
  EXPECT_EQ(status->code, 1);
  std::string rows = session.ScreenText();
  std::erase(rows, '\n');
  EXPECT_NE(
      rows.find("trevolankusmirado: nie można załadować ekranów programu: " + module.string()),
      std::string::npos)
      << session.ScreenText();
  EXPECT_EQ(ModesDifference(session.ModesAtStart(), session.ModesNow()), "");
}

}  // namespace
}  // namespace trevo::e2e
