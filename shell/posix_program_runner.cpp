#include "shell/posix_program_runner.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "console/termination.h"
#include "console/unique_fd.h"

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

// What the child starts with: the directory to run in, only standard input, output and error,
// every signal at its default and none blocked, whatever the program has set for itself.
class SpawnSettings {
 public:
  explicit SpawnSettings(int directory_fd) {
    ok_ = ::posix_spawn_file_actions_init(&actions_) == 0;
    if (!ok_) return;
    ok_ = ::posix_spawnattr_init(&attributes_) == 0;
    if (!ok_) {
      ::posix_spawn_file_actions_destroy(&actions_);
      return;
    }
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    ok_ = ::posix_spawn_file_actions_addfchdir_np(&actions_, directory_fd) == 0 &&
          ::posix_spawn_file_actions_addclosefrom_np(&actions_, 3) == 0 &&
          ::posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
          ::posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
          ::posix_spawnattr_setflags(&attributes_,
                                     POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;
    initialised_ = true;
  }
  ~SpawnSettings() {
    if (!initialised_) return;
    ::posix_spawnattr_destroy(&attributes_);
    ::posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  bool Ok() const { return ok_; }
  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
  bool ok_ = false;
  bool initialised_ = false;
};

// glibc 2.36's <sys/pidfd.h> declares pidfd_open without C linkage, so it cannot be linked
// from C++; the system call itself is the same.
int PidfdOf(pid_t pid) {
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

// The started child until it is reaped: known to the termination, so that whatever ends the
// program ends it first, and ended and reaped here should the wait be left another way.
class RunningChild {
 public:
  explicit RunningChild(pid_t pid) : pid_(pid), pidfd_(PidfdOf(pid)) {
    SetRunningChild(pid_, pidfd_.Get());
  }
  ~RunningChild() {
    if (!reaped_) EndRunningChild();
    ForgetRunningChild();
  }
  RunningChild(const RunningChild&) = delete;
  RunningChild& operator=(const RunningChild&) = delete;

  // Waits until the child ends, or a termination ends the program meanwhile.
  void Wait() {
    // A signal that comes just before the poll starts waiting is seen at the latest here.
    constexpr int kLookAgainMilliseconds = 50;
    for (;;) {
      EndIfTerminating();
      int status = 0;
      const pid_t got = ::waitpid(pid_, &status, WNOHANG);
      if (got == pid_ || (got < 0 && errno != EINTR)) break;
      // Without a pidfd (no descriptor left for one) the poll only waits.
      pollfd ended{pidfd_.Get(), POLLIN, 0};
      ::poll(&ended, pidfd_.Valid() ? 1 : 0, kLookAgainMilliseconds);
    }
    reaped_ = true;
  }

 private:
  pid_t pid_;
  UniqueFd pidfd_;
  bool reaped_ = false;
};

}  // namespace

void PosixProgramRunner::Run(int directory_fd, std::string_view program,
                             std::string_view argument) {
  std::string path = "./";
  path += program;
  std::string name(program);
  std::string arg(argument);
  char* const argv[] = {name.data(), arg.data(), nullptr};
  const SpawnSettings settings(directory_fd);
  if (!settings.Ok()) return;

  const InterruptsIgnored interrupts_ignored;
  pid_t child = 0;
  if (::posix_spawn(&child, path.c_str(), settings.Actions(), settings.Attributes(), argv,
                    environ) != 0)
    return;
  RunningChild running(child);
  running.Wait();
}

}  // namespace trevo
