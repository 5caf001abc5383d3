#pragma once
// The terminal's line discipline: raw while the program runs, as it was found otherwise.
#include <termios.h>

#include <optional>

namespace trevo {

// The modes of `fd` now, or nothing if it is no terminal.
std::optional<termios> CurrentModes(int fd);

// Every key as bytes, at once: no echo, no line editing, Ctrl-C and Ctrl-\ as keys rather
// than signals, no flow control, and output without newline translation, because curses
// moves the cursor down with a bare line feed.
termios RawModesFrom(const termios& normal);

// Sets `modes`, retrying when a signal interrupts; false if the terminal refuses.
bool ApplyModes(int fd, const termios& modes);

}  // namespace trevo
