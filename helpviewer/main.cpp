// The help viewer "text.exe": shows the help text named by its one argument, from its current
// directory, until Esc, q or Enter.
#include <clocale>
#include <optional>
#include <string_view>

#include "helpviewer/viewer_session.h"
#include "terminal/curses_terminal.h"
#include "terminal/startup_failure.h"

int main(int argc, char** argv) {
  // The locale's character set decides how curses writes the page's glyphs.
  std::setlocale(LC_ALL, "");
  const std::optional<std::string_view> file_name =
      argc > 1 ? std::optional<std::string_view>(argv[1]) : std::nullopt;
  try {
    // Over the page of the program that started it: that page is no history of the user's.
    trevo::CursesTerminal terminal(trevo::CursesTerminal::Start::kPaintOver);
    const int exit_code = trevo::viewer::RunViewer(terminal, file_name);
    terminal.CloseOverParent();
    return exit_code;
  } catch (...) {
    return trevo::ReportStartupFailure("text.exe");
  }
}
