#pragma once
// The signals the backend answers. Handlers only set flags and wake the key loop through a
// self-pipe; the loop does the work. Crash signals take an emergency path of async-signal-safe
// calls that gives the terminal its modes back before the crash goes on.
#include <termios.h>

#include <string_view>

namespace trevo {

struct ArrivedSignals {
  bool resized = false;
  int termination = 0;  // SIGTERM, SIGHUP, SIGINT or SIGQUIT, or 0
};

class SignalWatch {
 public:
  // Installs the handlers, before curses starts so that curses keeps its hands off them.
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable while a signal waits to be taken.
  int WakeFd() const;
  ArrivedSignals Take();
  // True once SIGHUP came: a failing terminal is then no error of ours.
  static bool HungUp();

  // What a crash writes to the terminal and the modes it puts back (none if `modes` is null);
  // copied into storage the handler can use.
  static void SetEmergencyReset(int output_fd, std::string_view bytes, int modes_fd,
                                const termios* modes);
};

}  // namespace trevo
