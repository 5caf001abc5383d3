#pragma once
// Ending the program from wherever it is. A signal handler notes the termination; code that may
// run for long (a read through a large file, the wait for the help viewer) asks between its
// steps, and the terminal backend, which knows how to give the terminal back, ends the program.
// The one child program that may run at a time (the help viewer) is known here too, so that no
// way of ending leaves it behind holding the terminal.
#include <sys/types.h>

namespace trevo {

// Async-signal-safe. The first signal noted is the one the program ends with.
void NoteTermination(int signal_number);
// The signal noted, or 0.
int PendingTermination();

// How the program ends on a noted termination; it does not return.
using TerminationEnd = void (*)(int signal_number);
void SetTerminationEnd(TerminationEnd end);

// Ends the program if a termination was noted and an end is registered; returns otherwise.
// Cheap enough to be asked between two buffer refills.
void EndIfTerminating();

// The child that runs now, by its process id and a pidfd on it (-1 if there is none).
void SetRunningChild(pid_t pid, int pidfd);
void ForgetRunningChild();
// Ends the running child, if there is one, and reaps it: SIGTERM (and SIGCONT, should it be
// stopped), then SIGKILL once a short grace has passed. Async-signal-safe.
void EndRunningChild();

}  // namespace trevo
