#include "shell/help_launch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/fake_shell.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

using testing::FakeTerminal;
using testing::FixedCalendar;
using testing::ScratchDir;

// Stands for a viewer that draws over the whole screen and moves the process nowhere: it checks
// what it was handed and scribbles on the page while the terminal is suspended.
class ScribblingRunner final : public ProgramRunner {
 public:
  ScribblingRunner(Console& console, FakeTerminal& terminal)
      : console_(console), terminal_(terminal) {}
  void Run(int directory_fd, std::string_view name, std::string_view help_file) override {
    suspended_while_running = terminal_.Suspends() == 1 && terminal_.Resumes() == 0;
    directory = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(directory_fd));
    program = name;
    argument = help_file;
    // What a viewer leaves in the text page; it cannot reach the program's own attribute.
    PageCells scribbled;
    scribbled.fill(Cell{'#', MakeAttribute(kYellow, kRed)});
    console_.RestoreTextPage(scribbled);
  }

  bool suspended_while_running = false;
  std::filesystem::path directory;
  std::string program;
  std::string argument;

 private:
  Console& console_;
  FakeTerminal& terminal_;
};

TextPage DrawnPage(Console& console) {
  console.SetForeground(kWhite);
  console.SetBackground(kBlue);
  console.ClearScreen();
  for (int row = 1; row <= kRows; ++row) {
    console.MoveCursor(1, row);
    console.SetBackground(row % 8);
    console.WriteNumber(row * 1234567);
  }
  console.SetForeground(kLightCyan);
  console.SetBackground(kBlack);
  return console.Page();
}

TEST(RunHelpViewer, RunsTheViewerInsideTheHelpDirectoryAndPutsThePageBack) {
  ScratchDir dir;
  dir.MakeDir("pomoc");
  const auto cwd = std::filesystem::current_path();
  FakeTerminal terminal;
  Console console(terminal);
  ScribblingRunner runner(console, terminal);
  FixedCalendar calendar({2015, 3, 3, 2});
  Context context{console, calendar, runner};
  const TextPage before = DrawnPage(console);

  RunHelpViewer(context, "zarzady.txt");

  EXPECT_EQ(console.Page().Cells(), before.Cells());
  EXPECT_EQ(console.Page().Attribute(), MakeAttribute(kLightGray, kBlack));
  EXPECT_TRUE(runner.suspended_while_running);
  EXPECT_EQ(terminal.Resumes(), 1);
  EXPECT_EQ(runner.directory, std::filesystem::canonical(dir.Path() / "pomoc"));
  EXPECT_EQ(runner.program, "text.exe");
  EXPECT_EQ(runner.argument, "zarzady.txt");
  EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST(RunHelpViewer, AViewerThatShowsNothingLeavesThePageAsItWas) {
  ScratchDir dir;
  dir.MakeDir("pomoc");
  FakeTerminal terminal;
  Console console(terminal);
  testing::RecordingRunner runner;
  FixedCalendar calendar({2015, 3, 3, 2});
  Context context{console, calendar, runner};
  const TextPage before = DrawnPage(console);

  RunHelpViewer(context, "c_samo.txt");

  EXPECT_EQ(console.Page().Cells(), before.Cells());
  ASSERT_EQ(runner.Calls().size(), 1u);
  EXPECT_EQ(runner.Calls()[0].argument, "c_samo.txt");
}

// A missing help directory, or a file where it should be, is "path not found"; the report goes
// to standard output, here a file the test reads afterwards.
void LaunchWithReportTo(const char* report) {
  const int fd = ::open(report, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(fd, STDOUT_FILENO);
  FakeTerminal terminal;
  Console console(terminal);
  testing::RecordingRunner runner;
  FixedCalendar calendar({2015, 3, 3, 2});
  Context context{console, calendar, runner};
  RunHelpViewer(context, "sw_t.txt");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RunHelpViewerDeathTest, NoHelpDirectoryEndsWithPathNotFound) {
  // The child must share this test's scratch directory, so it is forked, not started afresh.
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const bool file_in_its_place : {false, true}) {
    ScratchDir dir;
    if (file_in_its_place) dir.WriteFile("pomoc", "not a directory");
    EXPECT_EXIT(LaunchWithReportTo("report.txt"), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(ReadFile(dir.Path() / "report.txt"), "Runtime error 003 at 0002:0010.\n");
  }
}

}  // namespace
}  // namespace trevo
