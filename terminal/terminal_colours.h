#pragma once
// What the terminal's description says of colours, for output written without curses.

namespace trevo {

// Whether the terminal named by TERM shows colours (terminfo's "colors" of 8 or more); false
// when TERM is unset or unknown. Writes nothing to the terminal.
bool TerminalHasColours();

}  // namespace trevo
