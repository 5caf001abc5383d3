// The program: the real terminal, the local calendar and child programs started for real,
// handed to the main menu.
#include <clocale>

#include "console/console.h"
#include "entry/wagon_screens.h"
#include "shell/context.h"
#include "shell/main_menu.h"
#include "shell/posix_program_runner.h"
#include "terminal/curses_terminal.h"
#include "terminal/startup_failure.h"

int main() {
  // The locale's character set decides how curses writes the page's glyphs.
  std::setlocale(LC_ALL, "");
  try {
    trevo::CursesTerminal terminal;
    trevo::Console console(terminal);
    const trevo::LocalCalendar calendar;
    trevo::PosixProgramRunner runner;
    trevo::Context context{console, calendar, runner};
    const trevo::MenuScreens screens{trevo::FreightWagonScreen, trevo::PassengerWagonScreen};
    const int exit_code = trevo::MainMenu(context, screens);
    terminal.Close(console.Page());
    return exit_code;
  } catch (...) {
    // The terminal is given back by then: its destructor ran on the way out of the try.
    return trevo::ReportStartupFailure("trevolankusmirado");
  }
}
