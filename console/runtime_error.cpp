#include "console/runtime_error.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "console/data_files.h"
#include "console/termination.h"

namespace trevo {

namespace {
TerminalRestorer g_restorer = nullptr;
}

int DosErrorFor(FileStep step, int errno_value) {
  switch (errno_value) {
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    // A pipe, a device or a socket where a file belongs is refused like a directory; a
    // socket's own open fails with ENXIO.
    case kNotARegularFile:
    case ENXIO: return kAccessDenied;
    case ENOENT:
      if (step == FileStep::kOpenDirectory) return kPathNotFound;
      if (step == FileStep::kOpenFile) return kFileNotFound;
      break;
    case ENOTDIR:
      if (step == FileStep::kOpenDirectory || step == FileStep::kOpenFile) return kPathNotFound;
      break;
    default:
      break;
  }
  return step == FileStep::kWrite ? kDiskWriteError : kDiskReadError;
}

std::string FormatRuntimeError(int code, ErrorPlace place) {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.", code, place.segment,
                place.offset);
  return line;
}

void SetRuntimeErrorRestorer(TerminalRestorer restorer) { g_restorer = restorer; }

void RuntimeError(int code, ErrorPlace place) {
  EndRunningChild();
  if (g_restorer != nullptr) g_restorer();
  std::string line = FormatRuntimeError(code, place);
  line += '\n';
  // Nothing sensible is left to do if standard output is gone too.
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
  ::_exit(code);
}

void RuntimeErrorFromErrno(FileStep step, int errno_value, ErrorPlace place) {
  RuntimeError(DosErrorFor(step, errno_value), place);
}

}  // namespace trevo
