#pragma once
// SIGTERM, SIGINT and SIGHUP during a decode run are noted, not obeyed at once, so that what
// has gone out ends on a whole record. The run notices them where it waits (for input, for
// room to write), between numbers and between the steps of a long reference read, and then
// ends by the signal as it would have without the handlers.
#include <signal.h>

namespace trevo {

class TerminationSignals {
 public:
  TerminationSignals();
  // The dispositions found come back.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  struct sigaction previous_[3]{};
};

// Waits until `fd` is ready for `events` (POLLIN or POLLOUT); false when a termination has
// been noted, before or during the wait. The signals are let in only inside the wait, so one
// that comes just before it still ends it.
bool WaitUnlessTerminating(int fd, short events);

}  // namespace trevo
