// The program: with no arguments the screens, on the real terminal, with the local calendar
// and child programs started for real; `decode` decodes numbers without them.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "console/console.h"
#include "decode/decode_command.h"
#include "decode/process/fd_write.h"
#include "entry/wagon_screens.h"
#include "shell/context.h"
#include "shell/main_menu.h"
#include "shell/posix_program_runner.h"
#include "terminal/curses_terminal.h"
#include "terminal/startup_failure.h"
#include "terminal/terminal_colours.h"

namespace {

int RunScreens() {
  // Drawn into a pipe or a file, the menu would wait for keys that never come.
  if (::isatty(STDIN_FILENO) != 1) {
    std::fputs(
        "trevolankusmirado: ekrany programu potrzebują terminala na standardowym "
        "wejściu; numery z potoku lub z pliku dekoduje „trevolankusmirado decode” "
        "(zob. trevolankusmirado decode --help)\n",
        stderr);
    return trevo::kUsageError;
  }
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

}  // namespace

int main(int argc, char** argv) {
  // The locale's character set decides how curses writes the page's glyphs, and the language
  // of the system's reasons in messages.
  std::setlocale(LC_ALL, "");
  // The help and the version are written as decode writes, so that a write that fails is told.
  std::ostringstream help;
  const trevo::CommandLine command = trevo::ParseCommandLine(argc, argv, help, std::cerr);
  switch (command.action) {
    case trevo::CommandLine::Action::kEnd:
      if (const int error = trevo::WriteFully(STDOUT_FILENO, help.view()); error != 0)
        trevo::EndOnOutputFailure(STDERR_FILENO, error);
      return command.exit_code;
    case trevo::CommandLine::Action::kDecode: {
      trevo::DecodeOptions options = command.decode;
      if (::isatty(STDOUT_FILENO) == 1) options.terminal_has_colours = trevo::TerminalHasColours();
      return trevo::RunDecode(options, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
    }
    case trevo::CommandLine::Action::kMarking: {
      trevo::MarkingOptions options = command.marking;
      if (::isatty(STDOUT_FILENO) == 1) options.terminal_has_colours = trevo::TerminalHasColours();
      return trevo::RunMarking(options, STDOUT_FILENO, STDERR_FILENO);
    }
    case trevo::CommandLine::Action::kScreens: break;
  }
  return RunScreens();
}
