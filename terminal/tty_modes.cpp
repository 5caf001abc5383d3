/*
 * Reads, derives and sets a terminal's modes, keeping no state, so the caller must hold on to the
 * normal modes to restore them.
 */
#include "terminal/tty_modes.h"

#include <cerrno>

namespace trevo {

std::optional<termios> CurrentModes(int fd) {
  termios modes{};
  if (::tcgetattr(fd, &modes) != 0) return std::nullopt;
  return modes;
}

termios RawModesFrom(const termios& normal) {
  termios raw = normal;
  ::cfmakeraw(&raw);
  // A read returns once one byte is there, with no time limit.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

bool ApplyModes(int fd, const termios& modes) {
  int result = 0;
  do {
    result = ::tcsetattr(fd, TCSADRAIN, &modes);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

}  // namespace trevo
