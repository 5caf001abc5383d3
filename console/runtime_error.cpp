#include "console/runtime_error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/data_files.h"
#include "console/termination.h"

namespace trevo {

namespace {
TerminalRestorer g_restorer = nullptr;
RuntimeErrorReporter g_reporter = nullptr;
RuntimeErrorTeller g_teller = nullptr;
std::string_view g_subject;

bool SameFile(int a, int b) {
  struct stat first {};
  struct stat second {};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

void Tell(const std::string& message) {
  const std::string told = std::string(program_invocation_short_name) + ": " + message + "\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, told.data(), told.size());
}

// A report line that no terminal shows (standard output full, closed, or a file) would leave
// the user without a word of why the screens stopped: it goes to standard error too, with the
// system's reason.
void TellOnStandardError(std::string line, int errno_value) {
  line.pop_back();
  if (errno_value != 0) line += std::string(" (") + std::strerror(errno_value) + ")";
  Tell(line);
}

[[noreturn]] void Report(int code, ErrorPlace place, int errno_value, FileStep step) {
  EndRunningChild();
  if (g_restorer != nullptr) g_restorer();
  if (g_reporter != nullptr) {
    g_reporter({code, place, errno_value, step, g_subject});
    ::_exit(code);
  }
  std::string line = FormatRuntimeError(code, place);
  line += '\n';
  const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
  const bool seen = written == static_cast<ssize_t>(line.size()) && ::isatty(STDOUT_FILENO) == 1;
  // Where standard error is the terminal that shows the report, a second line would push the
  // screen's last row up.
  if (SameFile(STDOUT_FILENO, STDERR_FILENO)) ::_exit(code);
  const std::string own_words =
      g_teller != nullptr ? g_teller({code, place, errno_value, step, g_subject}) : "";
  if (!own_words.empty())
    Tell(own_words);
  else if (!seen)
    TellOnStandardError(line, errno_value);
  ::_exit(code);
}

}  // namespace

int DosErrorFor(FileStep step, int errno_value) {
  switch (errno_value) {
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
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
    default: break;
  }
  return step == FileStep::kWrite ? kDiskWriteError : kDiskReadError;
}

std::string FormatRuntimeError(int code, ErrorPlace place) {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.", code, place.segment,
                place.offset);
  return line;
}

void SetRuntimeErrorRestorer(TerminalRestorer restorer) {
  g_restorer = restorer;
}

void SetRuntimeErrorReporter(RuntimeErrorReporter reporter) {
  g_reporter = reporter;
}

void SetRuntimeErrorTeller(RuntimeErrorTeller teller) {
  g_teller = teller;
}

RuntimeErrorSubject::RuntimeErrorSubject(std::string_view name) : previous_(g_subject) {
  g_subject = name;
}
RuntimeErrorSubject::~RuntimeErrorSubject() {
  g_subject = previous_;
}

void RuntimeError(int code, ErrorPlace place) {
  Report(code, place, 0, FileStep::kWrite);
}

void RuntimeErrorFromErrno(FileStep step, int errno_value, ErrorPlace place) {
  Report(DosErrorFor(step, errno_value), place, errno_value, step);
}

}  // namespace trevo
