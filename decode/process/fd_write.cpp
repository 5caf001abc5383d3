/*
 * Repeats write until every byte is out or an error stops it, and builds on that the user's
 * messages, one of which ends the process.
 */
#include "decode/process/fd_write.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console/printable_text.h"
#include "decode/process/exit_status.h"

namespace trevo {

int WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    if (wrote == 0) return EIO;
    // A write may take only a part: of 10 bytes with 4 taken, the next turn offers the last 6.
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return 0;
}

void TellUser(int error_fd, std::string_view message) {
  std::string line;
  AppendUserLine(line, message);
  WriteFully(error_fd, line);
}

void AppendUserLine(std::string& out, std::string_view message) {
  out += "trevolankusmirado: ";
  AppendPrintableMessage(out, message);
  out += '\n';
}

// The errno comes as an argument because the write in TellUser could change it. _exit runs no
// destructors and flushes no stdio buffers.
void EndOnOutputFailure(int error_fd, int errno_value) {
  TellUser(error_fd,
           std::string("nie można pisać na standardowe wyjście: ") + std::strerror(errno_value));
  ::_exit(kOutputFailure);
}

}  // namespace trevo
