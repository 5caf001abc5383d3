#include "decode/process/termination_signals.h"

#include <poll.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "console/termination.h"
#include "decode/process/output_file.h"

namespace trevo {

namespace {

constexpr std::array<int, 3> kTerminationSignals = {SIGTERM, SIGINT, SIGHUP};

void Note(int signal_number) {
  NoteTermination(signal_number);
}

// The end a noted termination takes: by the signal itself, so that a shell sees it.
// An output file not finished is not left behind.
void EndBySignal(int signal_number) {
  RemoveUnfinishedOutput();
  ::signal(signal_number, SIG_DFL);
  sigset_t just_it;
  sigemptyset(&just_it);
  sigaddset(&just_it, signal_number);
  ::sigprocmask(SIG_UNBLOCK, &just_it, nullptr);
  ::raise(signal_number);
  ::_exit(128 + signal_number);
}

sigset_t TerminationSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : kTerminationSignals) sigaddset(&set, signal_number);
  return set;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  struct sigaction noting {};
  noting.sa_handler = Note;
  sigemptyset(&noting.sa_mask);
  // No SA_RESTART: a blocked read or write returns, so the run can look at what was noted.
  noting.sa_flags = 0;
  for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
    ::sigaction(kTerminationSignals[i], nullptr, &previous_[i]);
    // A signal ignored by whoever started the run (nohup, a background job) stays ignored.
    if (previous_[i].sa_handler != SIG_IGN) ::sigaction(kTerminationSignals[i], &noting, nullptr);
  }
  SetTerminationEnd(EndBySignal);
}

TerminationSignals::~TerminationSignals() {
  SetTerminationEnd(nullptr);
  for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
    ::sigaction(kTerminationSignals[i], &previous_[i], nullptr);
}

bool WaitUnlessTerminating(int fd, short events) {
  const sigset_t termination = TerminationSet();
  sigset_t outside;
  ::sigprocmask(SIG_BLOCK, &termination, &outside);
  pollfd wanted{fd, events, 0};
  int ready = 0;
  while (PendingTermination() == 0) {
    ready = ::ppoll(&wanted, 1, nullptr, &outside);
    if (ready >= 0 || errno != EINTR) break;
  }
  ::sigprocmask(SIG_SETMASK, &outside, nullptr);
  return PendingTermination() == 0;
}

}  // namespace trevo
