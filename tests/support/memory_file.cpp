/*
 * Keeps a file's bytes behind an anonymous memory descriptor, closed with the object. Write
 * replaces the whole content and rewinds; a failed create, truncate or write traps at once.
 */
#include "tests/support/memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

namespace trevo::testing {

MemoryFile::MemoryFile(const char* name) : fd_(::memfd_create(name, MFD_CLOEXEC)) {
  if (fd_ < 0) __builtin_trap();
}

MemoryFile::~MemoryFile() {
  ::close(fd_);
}

void MemoryFile::Write(std::string_view bytes) const {
  if (::ftruncate(fd_, 0) != 0) __builtin_trap();
  ::lseek(fd_, 0, SEEK_SET);
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd_, bytes.data(), bytes.size());
    if (wrote <= 0) __builtin_trap();
    // A write may take only part of the bytes; the next round goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  ::lseek(fd_, 0, SEEK_SET);
}

std::string MemoryFile::Read() const {
  std::string bytes;
  char block[65536];
  ssize_t got = 0;
  // pread takes its own offset, so the descriptor's position stays where it was.
  for (off_t at = 0; (got = ::pread(fd_, block, sizeof block, at)) > 0; at += got)
    bytes.append(block, static_cast<std::size_t>(got));
  return bytes;
}

}  // namespace trevo::testing
