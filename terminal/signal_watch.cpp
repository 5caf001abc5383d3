#include "terminal/signal_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "console/termination.h"

namespace trevo {

namespace {

// Every signal whose default action ends the process and that does not come from a fault of
// the program itself; the loop ends the program with it, through the reset. SIGPIPE is
// ignored instead: a terminal that went away shows as a failed write.
constexpr std::array kEndingSignals = {SIGTERM, SIGHUP,  SIGINT,    SIGQUIT,  SIGUSR1,
                                       SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,  SIGXCPU,
                                       SIGXFSZ, SIGIO,   SIGPWR,    SIGSTKFLT};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};

volatile sig_atomic_t g_wake_fd = -1;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_stop = 0;
volatile sig_atomic_t g_continued = 0;
volatile sig_atomic_t g_hung_up = 0;

// The emergency path may not allocate: its data sits in fixed storage, filled in advance.
char g_reset_bytes[256];
volatile sig_atomic_t g_reset_length = 0;
termios g_reset_modes;
volatile sig_atomic_t g_reset_has_modes = 0;
int g_reset_output = -1;
int g_reset_modes_fd = -1;

struct Previous {
  int signal_number;
  struct sigaction action;
};
// Filled before any handler of ours is installed, so a handler only ever reads it.
std::vector<Previous> g_previous;

void Wake() {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(g_wake_fd, &byte, 1);
  errno = saved;
}

void EmergencyReset() {
  // The modes first: a terminal that takes no more output must not keep them raw.
  if (g_reset_has_modes != 0) ::tcsetattr(g_reset_modes_fd, TCSANOW, &g_reset_modes);
  if (g_reset_length > 0) {
    [[maybe_unused]] const ssize_t ignored =
        ::write(g_reset_output, g_reset_bytes, static_cast<std::size_t>(g_reset_length));
  }
}

void OnEndingSignal(int signal_number) {
  if (signal_number == SIGHUP) g_hung_up = 1;
  if (PendingTermination() == 0) {
    NoteTermination(signal_number);
    Wake();
    return;
  }
  // Asked twice: the program is stuck somewhere away from the places that look (a terminal
  // that takes no output, say), so it ends here and now.
  EndRunningChild();
  EmergencyReset();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void OnResize(int) {
  g_resized = 1;
  Wake();
}

void OnStop(int) {
  g_stop = 1;
  Wake();
}

void OnContinue(int) {
  g_continued = 1;
  Wake();
}

const struct sigaction* PreviousOf(int signal_number) {
  for (const Previous& previous : g_previous)
    if (previous.signal_number == signal_number) return &previous.action;
  return nullptr;
}

void OnCrash(int signal_number, siginfo_t* info, void*) {
  EndRunningChild();
  EmergencyReset();
  if (const struct sigaction* previous = PreviousOf(signal_number))
    ::sigaction(signal_number, previous, nullptr);
  // A fault from the hardware happens again when the handler returns, now reaching the
  // previous handler (a sanitizer's, or the default one) with its real details; a signal
  // that was sent has to be sent again, and so has a trap or a refused system call, after
  // which the program would go on.
  const bool recurs =
      info != nullptr && info->si_code > 0 && signal_number != SIGTRAP && signal_number != SIGSYS;
  if (!recurs) ::raise(signal_number);
}

std::vector<int> EndingSignals() {
  std::vector<int> signals(kEndingSignals.begin(), kEndingSignals.end());
  for (int real_time = SIGRTMIN; real_time <= SIGRTMAX; ++real_time) signals.push_back(real_time);
  return signals;
}

struct sigaction Handler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return action;
}

struct sigaction CrashHandler() {
  struct sigaction action {};
  action.sa_sigaction = OnCrash;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  return action;
}

}  // namespace

SignalWatch::SignalWatch() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::system_error(errno, std::generic_category(), "signal wake-up pipe");
  wake_read_.Reset(ends[0]);
  wake_write_.Reset(ends[1]);
  g_wake_fd = wake_write_.Get();

  std::vector<std::pair<int, struct sigaction>> wanted;
  for (const int signal_number : EndingSignals())
    wanted.emplace_back(signal_number, Handler(OnEndingSignal));
  wanted.emplace_back(SIGWINCH, Handler(OnResize));
  wanted.emplace_back(SIGTSTP, Handler(OnStop));
  wanted.emplace_back(SIGCONT, Handler(OnContinue));
  wanted.emplace_back(SIGPIPE, Handler(SIG_IGN));
  for (const int signal_number : kCrashSignals) wanted.emplace_back(signal_number, CrashHandler());

  g_previous.clear();
  g_previous.reserve(wanted.size());
  for (const auto& [signal_number, action] : wanted) {
    Previous previous{signal_number, {}};
    if (::sigaction(signal_number, nullptr, &previous.action) != 0) continue;
    g_previous.push_back(previous);
  }
  for (const auto& [signal_number, action] : wanted) {
    if (::sigaction(signal_number, &action, nullptr) != 0) {
      const int error = errno;
      Restore();
      throw std::system_error(error, std::generic_category(), "signal handler");
    }
  }
}

SignalWatch::~SignalWatch() {
  Restore();
}

void SignalWatch::Restore() {
  for (const Previous& previous : g_previous)
    ::sigaction(previous.signal_number, &previous.action, nullptr);
  g_previous.clear();
  g_wake_fd = -1;
}

ArrivedSignals SignalWatch::Take() {
  std::array<char, 64> drained;
  while (::read(wake_read_.Get(), drained.data(), drained.size()) > 0) {
  }
  ArrivedSignals arrived;
  arrived.resized = g_resized != 0;
  g_resized = 0;
  arrived.stop = g_stop != 0;
  g_stop = 0;
  arrived.continued = g_continued != 0;
  g_continued = 0;
  arrived.termination = PendingTermination();
  return arrived;
}

bool SignalWatch::HungUp() {
  return g_hung_up != 0;
}

void SignalWatch::StopHere() {
  struct sigaction ours {};
  const struct sigaction stop = Handler(SIG_DFL);
  ::sigaction(SIGTSTP, &stop, &ours);
  ::raise(SIGTSTP);
  ::sigaction(SIGTSTP, &ours, nullptr);
}

void SignalWatch::SetEmergencyReset(int output_fd, std::string_view bytes, int modes_fd,
                                    const termios* modes) {
  g_reset_length = 0;
  const std::size_t length = std::min(bytes.size(), sizeof g_reset_bytes);
  std::memcpy(g_reset_bytes, bytes.data(), length);
  g_reset_output = output_fd;
  g_reset_modes_fd = modes_fd;
  g_reset_has_modes = 0;
  if (modes != nullptr) {
    g_reset_modes = *modes;
    g_reset_has_modes = 1;
  }
  g_reset_length = static_cast<sig_atomic_t>(length);
}

}  // namespace trevo
