// The screens' module: with no command the program loads it and hands it the terminal, the
// local calendar and child programs started for real.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/screens_entry.h"
#include "app/screens_failure.h"
#include "console/console.h"
#include "console/runtime_error.h"
#include "decode/process/exit_status.h"
#include "decode/process/reference_failure.h"
#include "entry/wagon_screens.h"
#include "shell/context.h"
#include "shell/main_menu.h"
#include "shell/posix_program_runner.h"
#include "terminal/curses_terminal.h"
#include "terminal/startup_failure.h"
#include "terminal/terminal_colours.h"

namespace {

// The folder that holds bazy/ and pomoc/ as the messages name it, with its "/".
std::string g_data_prefix;

std::string InOwnWords(const trevo::RuntimeErrorReport& report) {
  return trevo::ScreensFailureMessage(report, g_data_prefix);
}

int RunScreens(const std::string& data_directory) {
  // The screens read bazy/ and start pomoc/'s viewer from their working directory.
  if (!data_directory.empty() && ::chdir(data_directory.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::fputs(("trevolankusmirado: nie można otworzyć katalogu danych " + data_directory + ": " +
                reason + "\n")
                   .c_str(),
               stderr);
    return trevo::kReferenceDataFailure;
  }
  g_data_prefix = data_directory.empty() ? trevo::CurrentFolderPrefix() : data_directory + "/";
  trevo::SetRuntimeErrorTeller(InOwnWords);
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

extern "C" {

__attribute__((visibility("default"))) int trevo_run_screens(const char* data_directory) {
  return RunScreens(data_directory);
}

__attribute__((visibility("default"))) int trevo_terminal_has_colours() {
  return trevo::TerminalHasColours() ? 1 : 0;
}
}
