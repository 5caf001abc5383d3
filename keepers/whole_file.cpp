/*
 * Reads a descriptor from its current position to its end, block by block, into one string.
 */
#include "keepers/whole_file.h"

#include <unistd.h>

#include <cerrno>

namespace trevo {

WholeFile ReadWholeFile(int fd, std::size_t most) {
  WholeFile file;
  char block[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      file.error = errno;
      return file;
    }
    if (got == 0) return file;
    file.bytes.append(block, static_cast<std::size_t>(got));
    // Checked after the append, so `bytes` can exceed `most` by up to one block.
    if (file.bytes.size() > most) {
      file.too_large = true;
      return file;
    }
  }
}

}  // namespace trevo
