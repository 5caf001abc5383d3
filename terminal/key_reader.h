#pragma once
// Reads the terminal's bytes and hands them out as PC keys, waiting at most the escape delay
// to tell a lone Esc from the start of a key's sequence.
#include <chrono>
#include <string>

#include "console/terminal_port.h"

namespace trevo {

// ESCDELAY in milliseconds, as curses programs honour it; 25 when unset or unreadable.
std::chrono::milliseconds EscapeDelayFrom(const char* setting);

class KeyReader {
 public:
  enum class Outcome {
    kKey,          // a key was pressed
    kWoken,        // `wake_fd` became readable before a key was complete
    kInputClosed,  // the terminal is gone: end of input or a read error
  };
  struct Result {
    Outcome outcome;
    PcKey key;
  };

  KeyReader(int input_fd, std::chrono::milliseconds escape_delay)
      : input_fd_(input_fd), escape_delay_(escape_delay) {}

  // Waits for the next key; bytes of a key not yet complete are kept for the next call.
  Result Read(int wake_fd);

 private:
  bool DecodeBuffered(PcKey& key);
  enum class Arrival { kBytes, kWoken, kTimedOut, kClosed };
  Arrival WaitForBytes(int wake_fd);

  int input_fd_;
  std::chrono::milliseconds escape_delay_;
  std::string pending_;
  bool delay_passed_ = false;
};

}  // namespace trevo
