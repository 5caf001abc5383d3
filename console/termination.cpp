#include "console/termination.h"

#include <poll.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <csignal>

namespace trevo {

namespace {

volatile std::sig_atomic_t g_pending = 0;
TerminationEnd g_end = nullptr;
volatile std::sig_atomic_t g_child = 0;
volatile std::sig_atomic_t g_child_pidfd = -1;

// Long enough for a viewer to give the terminal back on SIGTERM, short enough that the whole
// end stays well within what a user waits for.
constexpr long kGraceMilliseconds = 50;
// A child killed in the middle of a system call that cannot be interrupted (a hung network
// file system) is not waited for without end.
constexpr long kKilledMilliseconds = 1000;

long MillisecondsNow() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

// True once the child is reaped, or is no child of ours any more.
bool Reaped(pid_t pid) {
  int status = 0;
  pid_t got = 0;
  do {
    got = ::waitpid(pid, &status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  return got != 0;
}

bool ReapedWithin(pid_t pid, int pidfd, long milliseconds) {
  const long deadline = MillisecondsNow() + milliseconds;
  while (!Reaped(pid)) {
    const long left = deadline - MillisecondsNow();
    if (left <= 0) return false;
    // Without a pidfd, look again every few milliseconds.
    pollfd ended{pidfd, POLLIN, 0};
    const long wait = pidfd >= 0 || left < 5 ? left : 5;
    ::poll(&ended, pidfd >= 0 ? 1 : 0, static_cast<int>(wait));
  }
  return true;
}

}  // namespace

void NoteTermination(int signal_number) {
  if (g_pending == 0) g_pending = signal_number;
}

int PendingTermination() {
  return g_pending;
}

void SetTerminationEnd(TerminationEnd end) {
  g_end = end;
}

void EndIfTerminating() {
  const int signal_number = g_pending;
  if (signal_number != 0 && g_end != nullptr) g_end(signal_number);
}

void SetRunningChild(pid_t pid, int pidfd) {
  g_child_pidfd = pidfd;
  g_child = pid;
}

void ForgetRunningChild() {
  g_child = 0;
  g_child_pidfd = -1;
}

void EndRunningChild() {
  const pid_t pid = g_child;
  const int pidfd = g_child_pidfd;
  if (pid <= 0) return;
  ForgetRunningChild();
  const int saved = errno;
  ::kill(pid, SIGTERM);
  ::kill(pid, SIGCONT);
  if (!ReapedWithin(pid, pidfd, kGraceMilliseconds)) {
    ::kill(pid, SIGKILL);
    ReapedWithin(pid, pidfd, kKilledMilliseconds);
  }
  errno = saved;
}

}  // namespace trevo
