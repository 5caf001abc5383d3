#include "console/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace trevo {

UniqueFd OpenDirectoryHandle(int at_fd, const char* name, int& error) {
  UniqueFd directory(::openat(at_fd, name, O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat status {};
  // Looking up "." in it needs the right to search it, as entering it does.
  if (!directory.Valid() || ::fstatat(directory.Get(), ".", &status, 0) != 0) {
    error = errno;
    return {};
  }
  error = 0;
  return directory;
}

UniqueFd OpenRegularFile(int directory_fd, const char* name, int& error) {
  // Non-blocking, so that a pipe without a writer opens at once instead of waiting for one;
  // no controlling terminal, should the file be a terminal.
  UniqueFd file(::openat(directory_fd, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!file.Valid() || ::fstat(file.Get(), &status) != 0) {
    error = errno;
    return {};
  }
  if (!S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? EISDIR : kNotARegularFile;
    return {};
  }
  error = 0;
  return file;
}

}  // namespace trevo
