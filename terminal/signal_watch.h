#pragma once
// The signals the backend answers. Handlers only set flags and wake the key loop through a
// self-pipe; the loop does the work. Every signal that would end the process by default ends
// it through the loop's reset; crash signals take an emergency path of async-signal-safe calls
// that gives the terminal its modes back before the crash goes on.
#include <termios.h>

#include <string_view>

#include "console/unique_fd.h"

namespace trevo {

struct ArrivedSignals {
  bool resized = false;
  bool stop = false;       // SIGTSTP: give the terminal back and stop
  bool continued = false;  // SIGCONT: take the terminal again
  int termination = 0;     // the first signal that asked the program to end, or 0
};

class SignalWatch {
 public:
  // Installs the handlers, before curses starts so that curses keeps its hands off them.
  // Throws std::system_error when the self-pipe or a handler cannot be had.
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Readable while a signal waits to be taken.
  int WakeFd() const { return wake_read_.Get(); }
  ArrivedSignals Take();
  // True once SIGHUP came: a failing terminal is then no error of ours.
  static bool HungUp();
  // Stops the process as SIGTSTP does by default; returns once it is continued.
  static void StopHere();

  // What a crash writes to the terminal and the modes it puts back (none if `modes` is null);
  // copied into storage the handler can use.
  static void SetEmergencyReset(int output_fd, std::string_view bytes, int modes_fd,
                                const termios* modes);

 private:
  void Restore();

  UniqueFd wake_read_;
  UniqueFd wake_write_;
};

}  // namespace trevo
