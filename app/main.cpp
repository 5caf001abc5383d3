// The program: with no arguments the screens, loaded from their module with everything that
// talks to the terminal; `decode` decodes numbers without them, and without the terminal's
// libraries.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/data_home.h"
#include "app/screens_module.h"
#include "decode/decode_command.h"
#include "decode/process/exit_status.h"
#include "decode/process/fd_write.h"

namespace {

// The screen's glyphs need a UTF-8 character set: an environment that names no locale at all
// gets the one every glibc system has, and so do the programs it starts. One that names a
// locale, LANG=C included, is taken at its word, and ASCII stand-ins are shown where it is
// not UTF-8.
void LocaleWhereNoneIsNamed() {
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry = *variable;
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos || equals + 1 == entry.size()) continue;
    const std::string_view name = entry.substr(0, equals);
    if (name == "LANG" || name.starts_with("LC_")) return;
  }
  ::setenv("LC_ALL", "C.UTF-8", 1);
}

int RunScreens(const std::string& data_directory) {
  // Drawn into a pipe or a file, the menu would wait for keys that never come.
  if (::isatty(STDIN_FILENO) != 1) {
    std::fputs(
        "trevolankusmirado: ekrany programu potrzebują terminala na standardowym "
        "wejściu; numery z potoku lub z pliku dekoduje „trevolankusmirado decode” "
        "(zob. trevolankusmirado decode --help)\n",
        stderr);
    return trevo::kUsageError;
  }
  return trevo::RunScreensFromModule(trevo::ScreensModule(), data_directory);
}

}  // namespace

int main(int argc, char** argv) {
  // The locale's character set decides how curses writes the page's glyphs, and the language
  // of the system's reasons in messages.
  LocaleWhereNoneIsNamed();
  std::setlocale(LC_ALL, "");
  // The help and the version are written as decode writes, so that a write that fails is told.
  std::ostringstream help;
  const trevo::CommandLine command =
      trevo::ParseCommandLine(argc, argv, trevo::DataHome(), help, std::cerr);
  switch (command.action) {
    case trevo::CommandLine::Action::kEnd:
      if (const int error = trevo::WriteFully(STDOUT_FILENO, help.view()); error != 0)
        trevo::EndOnOutputFailure(STDERR_FILENO, error);
      return command.exit_code;
    case trevo::CommandLine::Action::kDecode: {
      trevo::DecodeOptions options = command.decode;
      if (::isatty(STDOUT_FILENO) == 1)
        options.terminal_has_colours = trevo::TerminalHasColoursFromModule(trevo::ScreensModule());
      // What runs out of memory outside the run's own catch (a workbook closed) ends told too.
      try {
        return trevo::RunDecode(options, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
      } catch (const std::bad_alloc&) {
        trevo::TellUser(STDERR_FILENO, trevo::kOutOfMemoryMessage);
        return trevo::kOutOfMemory;
      }
    }
    case trevo::CommandLine::Action::kMarking: {
      trevo::MarkingOptions options = command.marking;
      if (::isatty(STDOUT_FILENO) == 1)
        options.terminal_has_colours = trevo::TerminalHasColoursFromModule(trevo::ScreensModule());
      return trevo::RunMarking(options, STDOUT_FILENO, STDERR_FILENO);
    }
    case trevo::CommandLine::Action::kKeepers: {
      const trevo::KeepersAnswer answer = trevo::RunKeepers(command.keepers, std::time(nullptr));
      if (const int error = trevo::WriteFully(STDOUT_FILENO, answer.out); error != 0)
        trevo::EndOnOutputFailure(STDERR_FILENO, error);
      (void)trevo::WriteFully(STDERR_FILENO, answer.err);
      return answer.status;
    }
    case trevo::CommandLine::Action::kScreens: break;
  }
  return RunScreens(command.data_directory);
}
