/*
 * Loads the whole help file once, then draws, waits for a key and moves the pager until a quit
 * command comes. A missing name or a failed load leads instead to a single page with a message.
 * The exit code tells these three endings apart.
 */
#include "helpviewer/viewer_session.h"

#include <cerrno>
#include <string>

#include "console/cp852.h"
#include "console/data_files.h"
#include "helpviewer/help_page.h"
#include "helpviewer/help_text.h"
#include "helpviewer/pager.h"

namespace trevo::viewer {

namespace {

constexpr auto kNoFileName = "Nie podano nazwy pliku pomocy."_cp852;
constexpr auto kNotFound = "Nie ma takiego pliku pomocy."_cp852;
constexpr auto kNoAccess = "Brak dostępu do pliku pomocy."_cp852;
constexpr auto kIsDirectory = "To jest katalog, a nie plik pomocy."_cp852;
constexpr auto kNotAFile = "To nie jest zwykły plik, tylko urządzenie lub potok."_cp852;
constexpr auto kUnreadable = "Nie można odczytać pliku pomocy."_cp852;

// The key's value is dropped, so whichever key comes first ends the failure page.
int ShowFailure(TerminalPort& terminal, std::string_view file_name, std::string_view message,
                int exit_code) {
  TextPage page;
  DrawFailurePage(page, file_name, message);
  terminal.WaitKey(page);
  return exit_code;
}

}  // namespace

// Takes an errno value or kNotARegularFile; an error without a sentence of its own gets the
// general one.
std::string_view FailureMessage(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return kNotFound;
    case EACCES:
    case EPERM: return kNoAccess;
    case EISDIR: return kIsDirectory;
    case kNotARegularFile:
    case ENXIO: return kNotAFile;
    default: return kUnreadable;
  }
}

int RunViewer(TerminalPort& terminal, std::optional<std::string_view> file_name) {
  // An empty name counts as none, so the loader is not asked for it.
  if (!file_name || file_name->empty())
    return ShowFailure(terminal, "", kNoFileName, kExitNoFileName);
  const LoadedText text = LoadHelpText(std::string(*file_name));
  if (text.error != 0)
    return ShowFailure(terminal, *file_name, FailureMessage(text.error), kExitUnreadable);
  Pager pager(text.lines.size());
  TextPage page;
  for (;;) {
    DrawHelpPage(page, *file_name, text.lines, pager);
    const std::optional<PagerCommand> command = CommandForKey(terminal.WaitKey(page));
    if (command == PagerCommand::kQuit) return kExitShown;
    // A key without a command leaves the pager alone, and the same page is drawn again.
    if (command) pager.Apply(*command);
  }
}

}  // namespace trevo::viewer
