#pragma once
// The bytes of an input (standard input, a list, a sheet) in blocks, read as they are needed: a
// UTF-8 byte-order mark at its start is no part of it, and a termination noted while a read
// waits ends the run before it, however long the input keeps it waiting. Before a read that
// would wait, what was decoded so far may go out, so that a pipeline shows each number as it
// comes.
//
// The bytes are handed on as UTF-8 where they can be: a file saved in CP1250 (what a Polish
// spreadsheet saves as CSV) is converted when asked for, or when its first bytes that are no
// ASCII cannot be UTF-8 and are CP1250's letters. Bytes that are neither go on as they came,
// for the reader to refuse.
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "console/iconv_utf8.h"

namespace trevo {

// How the bytes of an input are read as text.
enum class TextEncoding {
  kDetect,  // UTF-8, unless the first bytes that are no ASCII are CP1250's and no UTF-8
  kUtf8,
  kCp1250,
};

struct TextReading {
  TextEncoding encoding = TextEncoding::kUtf8;
  // Called once when kDetect has found the input to be CP1250.
  std::function<void()> when_told_cp1250;
};

class InputBlocks {
 public:
  // Called before a read that would wait for the input; never for a file, whose reads do not.
  using WhenWaiting = std::function<void()>;

  explicit InputBlocks(int fd, WhenWaiting when_waiting = {}, TextReading text = {});
  InputBlocks(const InputBlocks&) = delete;
  InputBlocks& operator=(const InputBlocks&) = delete;

  // The bytes read and not consumed yet, the next block read first when there are none; empty
  // at the end of the input or after a failed read. Valid until the next call.
  std::string_view Ahead();
  // Consumes `count` bytes of Ahead(), at most its size.
  void Consume(std::size_t count) { position_ += count; }
  // The errno of the read that failed, or 0.
  int Error() const { return error_; }
  // How the input is read: kDetect until its first bytes that are no ASCII have come.
  TextEncoding Encoding() const { return encoding_; }

 private:
  ssize_t ReadInto(char* at, std::size_t room);
  bool ReadBlock();
  bool NextView();
  void SkipByteOrderMark();
  // For kDetect: whether the bytes from `at` on decide, and if so, how.
  bool Decide(std::size_t at);

  int fd_;
  WhenWaiting when_waiting_;
  TextEncoding encoding_;
  std::function<void()> when_told_cp1250_;
  std::unique_ptr<Utf8FromEncoding> cp1250_;
  int error_ = 0;
  bool at_start_ = true;
  bool at_end_ = false;
  // The bytes read: raw_size_ of them, the first raw_used_ handed on.
  std::size_t raw_used_ = 0;
  std::size_t raw_size_ = 0;
  std::array<char, 65536> raw_{};
  // CP1250 blocks as UTF-8.
  std::string converted_;
  // What Ahead() hands on, from `position_`.
  std::string_view view_;
  std::size_t position_ = 0;
};

}  // namespace trevo
