#include "shell/posix_program_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

extern char** environ;

namespace trevo {

namespace {

// Like system(): while the child owns the terminal, a Ctrl-C or Ctrl-\ typed there is the
// child's business and must not end the program that waits for it.
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_interrupt_);
    sigaction(SIGQUIT, &ignore, &old_quit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &old_interrupt_, nullptr);
    sigaction(SIGQUIT, &old_quit_, nullptr);
  }
  InterruptsIgnored(const InterruptsIgnored&) = delete;
  InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

 private:
  struct sigaction old_interrupt_ {};
  struct sigaction old_quit_ {};
};

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void ExecInChild(int directory_fd, const char* path, char* const argv[]) {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number)
    sigaction(signal_number, &default_action, nullptr);
  sigset_t empty;
  sigemptyset(&empty);
  sigprocmask(SIG_SETMASK, &empty, nullptr);
  if (::fchdir(directory_fd) != 0) ::_exit(127);
  // Only standard input, output and error go over to the viewer.
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
    const long limit = ::sysconf(_SC_OPEN_MAX);
    for (int fd = 3; fd < limit; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  ::execve(path, argv, environ);
  ::_exit(127);
}

void WaitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void PosixProgramRunner::Run(int directory_fd, std::string_view program,
                             std::string_view argument) {
  // Everything the child needs is built before the fork: it must not allocate.
  std::string path = "./";
  path += program;
  std::string name(program);
  std::string arg(argument);
  char* const argv[] = {name.data(), arg.data(), nullptr};

  const InterruptsIgnored interrupts_ignored;
  const pid_t child = ::fork();
  if (child == 0) ExecInChild(directory_fd, path.c_str(), argv);
  if (child > 0) WaitFor(child);
}

}  // namespace trevo
