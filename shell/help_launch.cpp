#include "shell/help_launch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/runtime_error.h"
#include "console/text.h"

namespace trevo {

namespace {
constexpr const char* kHelpDirectory = "pomoc";
constexpr std::string_view kViewerProgram = "text.exe";
}  // namespace

// The viewer is started inside the help directory through a handle on it, so the process's
// own current directory never moves and cannot be left behind by a viewer that changes its own.
void RunHelpViewer(Context& context, std::string_view help_file_name) {
  const Text name(help_file_name);
  Console& console = context.console;
  const PageCells saved = console.SaveTextPage();
  const int directory = ::open(kHelpDirectory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0)
    RuntimeErrorFromErrno(FileStep::kOpenDirectory, errno, places::kHelpOpenDirectory);
  console.Terminal().Suspend();
  context.runner.Run(directory, kViewerProgram, name);
  console.Terminal().Resume();
  if (::close(directory) != 0)
    RuntimeErrorFromErrno(FileStep::kClose, errno, places::kHelpCloseDirectory);
  console.RestoreTextPage(saved);
  console.SetForeground(kLightGray);
}

}  // namespace trevo
