#include "terminal/terminal_colours.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace trevo {

bool TerminalHasColours() {
  int error = 0;
  // With a place for the error, setupterm reports an unknown terminal instead of printing.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return false;
  constexpr int kFewestColours = 8;
  const bool colours = tigetnum("colors") >= kFewestColours;
  del_curterm(cur_term);
  return colours;
}

}  // namespace trevo
