#pragma once
// Lines of a descriptor, one at a time, in constant memory whatever their length: a line
// longer than a number can be is kept only as far as kLongestNumberLine and marked.
#include <array>
#include <string>
#include <string_view>

namespace trevo {

struct InputLine {
  std::string_view text;  // without its LF, or CR LF
  bool over_long = false;
};

class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // False at the end of the input; a last line without a line end still counts. A failed read
  // sets `error` to its errno and ends the input.
  bool Next(InputLine& line);
  int Error() const { return error_; }

 private:
  bool Fill();

  int fd_;
  int error_ = 0;
  std::array<char, 65536> buffer_{};
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  bool at_end_ = false;
  std::string line_;
};

}  // namespace trevo
