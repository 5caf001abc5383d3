#pragma once
// The stream curses writes to. Curses writes straight to the file descriptor behind the FILE*
// it is given, so a stream of our own has to be a real descriptor: a local socket that the
// backend empties after every curses call, passing the bytes on to the terminal without the
// alternate-screen switches.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/unique_fd.h"

namespace trevo {

class CursesOutput {
 public:
  // Throws std::system_error when the channel cannot be made.
  explicit CursesOutput(int terminal_fd);
  ~CursesOutput();
  CursesOutput(const CursesOutput&) = delete;
  CursesOutput& operator=(const CursesOutput&) = delete;

  FILE* Stream() const { return stream_; }
  void Hide(std::vector<std::string> sequences) { hidden_ = std::move(sequences); }

  // Passes on what curses wrote. Returns 0, or the errno of the failed terminal write.
  int Forward();
  // Writes `bytes` to the terminal directly. Returns 0 or the errno.
  int WriteDirect(std::string_view bytes) const;

 private:
  int terminal_fd_;
  UniqueFd read_end_;
  FILE* stream_ = nullptr;
  std::vector<std::string> hidden_;
};

}  // namespace trevo
