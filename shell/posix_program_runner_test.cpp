/*
 * Runs a small shell script as the child and judges the runner by the files the script leaves in
 * pomoc. A test installs the script, passes one argument through the fixture, then reads what was
 * recorded or checks which files exist. Arguments beginning with kill:, parent: or fd: make the
 * script signal itself, signal the waiting test process or look for an open descriptor. It writes
 * survived.out last, so a missing one shows that a signal ended it first.
 */
#include "shell/posix_program_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

using testing::ScratchDir;

// A stand-in viewer that writes down what it was given. The test's own fixture may be a
// script; the runner itself never starts a shell.
constexpr std::string_view kRecordingViewer =
    "#!/bin/sh\n"
    "printf '%s\\n' \"$#\" \"$1\" > args.out\n"
    "pwd -P > cwd.out\n"
    "case \"$1\" in\n"
    "  kill:*) kill -\"${1#kill:}\" $$ ;;\n"
    "  parent:*) kill -\"${1#parent:}\" $PPID ;;\n"
    "  fd:*) [ -e /proc/$$/fd/\"${1#fd:}\" ] && echo leaked > leaked.out ;;\n"
    "esac\n"
    "echo survived > survived.out\n";

// A missing file reads as an empty string, so the comparison fails instead of throwing.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

class PosixProgramRunnerTest : public ::testing::Test {
 protected:
  void InstallViewer(std::filesystem::perms perms = std::filesystem::perms::owner_all) {
    dir.WriteFile("pomoc/text.exe", kRecordingViewer);
    std::filesystem::permissions(dir.Path() / "pomoc/text.exe", perms);
  }
  void Run(std::string_view argument) {
    // Relative, so it finds the script only while the scratch directory is the current one.
    const int fd = ::open("pomoc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    PosixProgramRunner().Run(fd, "text.exe", argument);
    ::close(fd);
  }
  std::filesystem::path Help(const char* name) const { return dir.Path() / "pomoc" / name; }

  ScratchDir dir;
};

TEST_F(PosixProgramRunnerTest, RunsTheProgramInItsDirectoryWithTheArgumentAsItIs) {
  InstallViewer();
  const auto cwd = std::filesystem::current_path();
  // A shell would split this at the blanks, run the touch and expand the star.
  const std::string argument = "a b;$(touch pwned) *";

  Run(argument);

  EXPECT_EQ(ReadFile(Help("args.out")), "1\n" + argument + "\n");
  // pwd -P prints the path with symbolic links resolved, hence the canonical form.
  EXPECT_EQ(ReadFile(Help("cwd.out")),
            std::filesystem::canonical(dir.Path() / "pomoc").string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(Help("pwned")));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));
  EXPECT_EQ(std::filesystem::current_path(), cwd);
  // With no child left waitpid gives -1; an unreaped one would give its pid, a running one 0.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "the child is waited for";
}

TEST_F(PosixProgramRunnerTest, TheChildGetsDefaultSignalHandlingBack) {
  InstallViewer();
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction old_term {};
  // An ignored signal and the blocked mask both pass through exec, so the script would inherit
  // these two settings if the runner did not reset them.
  sigaction(SIGTERM, &ignore, &old_term);
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  sigset_t old_mask;
  sigprocmask(SIG_BLOCK, &usr1, &old_mask);

  Run("kill:TERM");
  EXPECT_FALSE(std::filesystem::exists(Help("survived.out"))) << "SIGTERM still ignored";
  Run("kill:USR1");
  EXPECT_FALSE(std::filesystem::exists(Help("survived.out"))) << "SIGUSR1 still blocked";

  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  sigaction(SIGTERM, &old_term, nullptr);
}

volatile std::sig_atomic_t g_interrupts = 0;

TEST_F(PosixProgramRunnerTest, InterruptsAreTheChildsWhileItRunsAndOursAfter) {
  InstallViewer();
  struct sigaction counting {};
  counting.sa_handler = [](int) { g_interrupts = g_interrupts + 1; };
  sigemptyset(&counting.sa_mask);
  struct sigaction old_int {};
  sigaction(SIGINT, &counting, &old_int);
  g_interrupts = 0;

  Run("parent:INT");  // a Ctrl-C typed on the terminal reaches the waiting program too
  EXPECT_TRUE(std::filesystem::exists(Help("survived.out")));
  EXPECT_EQ(g_interrupts, 0);
  // A leftover from the first run would make the next check fail.
  std::filesystem::remove(Help("survived.out"));
  // The runner ignores SIGINT before it spawns, so this kill works only because the child's
  // signals are set back to default.
  Run("kill:INT");
  EXPECT_FALSE(std::filesystem::exists(Help("survived.out"))) << "the child's own SIGINT ends it";

  ::raise(SIGINT);
  EXPECT_EQ(g_interrupts, 1) << "our handler is back after the child";
  sigaction(SIGINT, &old_int, nullptr);
}

TEST_F(PosixProgramRunnerTest, OnlyTheStandardDescriptorsGoOverToTheChild) {
  InstallViewer();
  const int inherited = ::dup(STDERR_FILENO);  // no close-on-exec flag
  ASSERT_GT(inherited, 2);

  Run("fd:" + std::to_string(inherited));

  // Proves that the script ran to its end; without that a missing leaked.out would mean nothing.
  EXPECT_TRUE(std::filesystem::exists(Help("survived.out")));
  EXPECT_FALSE(std::filesystem::exists(Help("leaked.out")));
  EXPECT_NE(::fcntl(inherited, F_GETFD), -1) << "the parent keeps its descriptor";
  EXPECT_EQ(::fcntl(inherited, F_GETFD) & FD_CLOEXEC, 0) << "and its flags";
  ::close(inherited);
}

TEST_F(PosixProgramRunnerTest, AProgramThatCannotStartIsNoFailure) {
  dir.MakeDir("pomoc");
  Run("sw_t.txt");  // missing
  // Without the execute bit the spawn fails and the script records nothing.
  InstallViewer(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Run("sw_t.txt");  // not executable
  EXPECT_FALSE(std::filesystem::exists(Help("args.out")));
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

}  // namespace
}  // namespace trevo
