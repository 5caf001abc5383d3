#pragma once
// Control strings of the terminal in use, from its terminfo entry, ready to be written as
// they are: the program writes some of them itself, outside curses' screen updates.
#include <string>

namespace trevo {

// The capability `name` (a terminfo string such as "sgr0"), empty if the terminal has none.
// Curses must have been started.
std::string Capability(const char* name);
// Cursor to `row`, `column` (from 0), through "cup".
std::string CursorAddress(int row, int column);
// Scrolling region over rows `top` to `bottom` (from 0), through "csr".
std::string ScrollRegion(int top, int bottom);

// `text` without terminfo's delay markers "$<...>", which only curses' output routine reads.
std::string WithoutPadding(const std::string& text);

}  // namespace trevo
