#pragma once
// The bytes of an input (standard input, a list, a sheet) in blocks, read as they are needed: a
// UTF-8 byte-order mark at its start is no part of it, and a termination noted while a read
// waits ends the run before it, however long the input keeps it waiting. Before a read that
// would wait, what was decoded so far may go out, so that a pipeline shows each number as it
// comes.
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

namespace trevo {

class InputBlocks {
 public:
  // Called before a read that would wait for the input; never for a file, whose reads do not.
  using WhenWaiting = std::function<void()>;

  explicit InputBlocks(int fd, WhenWaiting when_waiting = {})
      : fd_(fd), when_waiting_(std::move(when_waiting)) {}
  InputBlocks(const InputBlocks&) = delete;
  InputBlocks& operator=(const InputBlocks&) = delete;

  // The bytes read and not consumed yet, the next block read first when there are none; empty
  // at the end of the input or after a failed read. Valid until the next call.
  std::string_view Ahead();
  // Consumes `count` bytes of Ahead(), at most its size.
  void Consume(std::size_t count) { position_ += count; }
  // The errno of the read that failed, or 0.
  int Error() const { return error_; }

 private:
  ssize_t ReadInto(char* at, std::size_t room);
  bool Fill();
  void SkipByteOrderMark();

  int fd_;
  WhenWaiting when_waiting_;
  int error_ = 0;
  bool at_start_ = true;
  bool at_end_ = false;
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  std::array<char, 65536> buffer_{};
};

}  // namespace trevo
