/*
 * Compares device and inode numbers, so one file reached by different paths or hard links still
 * matches; a failed stat answers false.
 */
#include "decode/input/input_is_output.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace trevo {

namespace {

bool IsRegularFileOf(const struct stat& input, int output_fd) {
  struct stat output {};
  if (::fstat(output_fd, &output) != 0) return false;
  // A terminal or /dev/null on both sides is no match.
  return S_ISREG(output.st_mode) && input.st_dev == output.st_dev && input.st_ino == output.st_ino;
}

}  // namespace

bool IsSameRegularFile(int input_fd, int output_fd) {
  struct stat input {};
  return ::fstat(input_fd, &input) == 0 && IsRegularFileOf(input, output_fd);
}

bool NamesSameRegularFile(int folder_fd, const char* path, int output_fd) {
  struct stat input {};
  // Flags of 0 follow a symbolic link to its target.
  return ::fstatat(folder_fd, path, &input, 0) == 0 && IsRegularFileOf(input, output_fd);
}

}  // namespace trevo
