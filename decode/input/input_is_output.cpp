#include "decode/input/input_is_output.h"

#include <sys/stat.h>

namespace trevo {

bool IsSameRegularFile(int input_fd, int output_fd) {
  struct stat input {};
  struct stat output {};
  if (::fstat(input_fd, &input) != 0 || ::fstat(output_fd, &output) != 0) return false;
  return S_ISREG(output.st_mode) && input.st_dev == output.st_dev && input.st_ino == output.st_ino;
}

}  // namespace trevo
