#pragma once
// A file in memory (memfd): standard input or output of a run without a pipe to fill up,
// whatever the size; for tests and fuzz targets alike, so it throws nothing and links nothing.
#include <string>
#include <string_view>

namespace trevo::testing {

class MemoryFile {
 public:
  // Traps when no memory file can be made: nothing a test could go on without.
  explicit MemoryFile(const char* name);
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  int Fd() const { return fd_; }

  // `bytes` in place of what it held, read from the start again.
  void Write(std::string_view bytes) const;
  // All it holds.
  std::string Read() const;

 private:
  int fd_;
};

}  // namespace trevo::testing
