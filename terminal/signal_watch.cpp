#include "terminal/signal_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace trevo {

namespace {

constexpr std::array kTerminationSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

int g_wake_pipe[2] = {-1, -1};
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_termination = 0;
volatile sig_atomic_t g_hung_up = 0;

// The emergency path may not allocate: its data sits in fixed storage, filled in advance.
char g_reset_bytes[256];
volatile sig_atomic_t g_reset_length = 0;
termios g_reset_modes;
volatile sig_atomic_t g_reset_has_modes = 0;
int g_reset_output = -1;
int g_reset_modes_fd = -1;

std::array<struct sigaction, kCrashSignals.size()> g_previous_crash;
std::array<struct sigaction, kTerminationSignals.size()> g_previous_termination;
struct sigaction g_previous_winch;
struct sigaction g_previous_pipe;

void Wake() {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(g_wake_pipe[1], &byte, 1);
  errno = saved;
}

void EmergencyReset() {
  if (g_reset_length > 0) {
    [[maybe_unused]] const ssize_t ignored =
        ::write(g_reset_output, g_reset_bytes, static_cast<std::size_t>(g_reset_length));
  }
  if (g_reset_has_modes != 0) ::tcsetattr(g_reset_modes_fd, TCSANOW, &g_reset_modes);
}

void OnTermination(int signal_number) {
  if (signal_number == SIGHUP) g_hung_up = 1;
  if (g_termination == 0) {
    g_termination = signal_number;
    Wake();
    return;
  }
  // Asked twice: the program is stuck somewhere away from its key loop (a child that does
  // not end, say), so it ends here and now.
  EmergencyReset();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void OnResize(int) {
  g_resized = 1;
  Wake();
}

void OnCrash(int signal_number, siginfo_t* info, void*) {
  EmergencyReset();
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i)
    if (kCrashSignals[i] == signal_number) ::sigaction(signal_number, &g_previous_crash[i], nullptr);
  // A fault from the hardware happens again when the handler returns, now reaching the
  // previous handler (a sanitizer's, or the default one) with its real details; a signal
  // that was sent has to be sent again.
  if (info == nullptr || info->si_code <= 0) ::raise(signal_number);
}

void Install(int signal_number, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal_number, &action, previous);
}

}  // namespace

SignalWatch::SignalWatch() {
  if (::pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_wake_pipe[0] = g_wake_pipe[1] = -1;
  for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
    Install(kTerminationSignals[i], OnTermination, &g_previous_termination[i]);
  Install(SIGWINCH, OnResize, &g_previous_winch);
  // A terminal that went away shows as a failed write, handled there, not as a silent death.
  Install(SIGPIPE, SIG_IGN, &g_previous_pipe);
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    ::sigaction(kCrashSignals[i], &action, &g_previous_crash[i]);
  }
}

SignalWatch::~SignalWatch() {
  for (std::size_t i = 0; i < kCrashSignals.size(); ++i)
    ::sigaction(kCrashSignals[i], &g_previous_crash[i], nullptr);
  ::sigaction(SIGPIPE, &g_previous_pipe, nullptr);
  ::sigaction(SIGWINCH, &g_previous_winch, nullptr);
  for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
    ::sigaction(kTerminationSignals[i], &g_previous_termination[i], nullptr);
  ::close(g_wake_pipe[0]);
  ::close(g_wake_pipe[1]);
  g_wake_pipe[0] = g_wake_pipe[1] = -1;
}

int SignalWatch::WakeFd() const { return g_wake_pipe[0]; }

ArrivedSignals SignalWatch::Take() {
  std::array<char, 64> drained;
  while (::read(g_wake_pipe[0], drained.data(), drained.size()) > 0) {
  }
  ArrivedSignals arrived;
  arrived.resized = g_resized != 0;
  g_resized = 0;
  arrived.termination = g_termination;
  return arrived;
}

bool SignalWatch::HungUp() { return g_hung_up != 0; }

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
