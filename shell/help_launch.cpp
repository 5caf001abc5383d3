#include "shell/help_launch.h"

#include <fcntl.h>

#include "console/data_files.h"
#include "console/runtime_error.h"
#include "console/text.h"

namespace trevo {

namespace {
constexpr std::string_view kViewerProgram = "text.exe";
}  // namespace

// The viewer is started inside the help directory through a handle on it, so the process's
// own current directory never moves and cannot be left behind by a viewer that changes its own.
void RunHelpViewer(Context& context, std::string_view help_file_name) {
  const Text name(help_file_name);
  Console& console = context.console;
  const PageCells saved = console.SaveTextPage();
  int error = 0;
  UniqueFd directory = OpenDirectoryHandle(AT_FDCWD, kHelpDirectory, error);
  if (!directory.Valid())
    RuntimeErrorFromErrno(FileStep::kOpenDirectory, error, places::kHelpOpenDirectory);
  console.Terminal().Suspend();
  context.runner.Run(directory.Get(), kViewerProgram, name);
  console.Terminal().Resume();
  if (const int closing = directory.Close(); closing != 0)
    RuntimeErrorFromErrno(FileStep::kClose, closing, places::kHelpCloseDirectory);
  console.RestoreTextPage(saved);
  console.SetForeground(kLightGray);
}

}  // namespace trevo
