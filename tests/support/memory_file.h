#pragma once
// A file in memory for the tests, the fuzz targets and the benchmarks: bytes for a reader, or
// what a run wrote, with no pipe to fill up and nothing on disk. A failure throws, which in a
// fuzz target ends the run as a crash should.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trevo::testing {

class MemoryFile {
 public:
  explicit MemoryFile(const char* name) : fd_(::memfd_create(name, MFD_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error("memfd_create failed");
  }
  // Holding `bytes`, read from the start.
  MemoryFile(const char* name, std::string_view bytes) : MemoryFile(name) { Write(bytes); }
  ~MemoryFile() { ::close(fd_); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  int Fd() const { return fd_; }
  // A name that opens the same file, for whatever opens by name.
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

  // All of `bytes` after what is there, then back to the start.
  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t wrote = ::write(fd_, bytes.data(), bytes.size());
      if (wrote <= 0) throw std::runtime_error("write to a memory file failed");
      bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    if (::lseek(fd_, 0, SEEK_SET) != 0) throw std::runtime_error("lseek on a memory file failed");
  }
  // Everything from the start.
  std::string Read() const {
    std::string bytes;
    char block[65536];
    ::lseek(fd_, 0, SEEK_SET);
    ssize_t got = 0;
    while ((got = ::read(fd_, block, sizeof block)) > 0)
      bytes.append(block, static_cast<std::size_t>(got));
    return bytes;
  }

 private:
  int fd_;
};

}  // namespace trevo::testing
