#pragma once
// Lines of a descriptor, one at a time, in constant memory whatever their length: a line
// longer than a number can be is kept only as far as kLongestNumberLine and marked. Whether a
// line is one a list skips (blank, or a comment) is told from the whole line, however long.
// A UTF-8 byte-order mark before the first line is no part of it.
#include <sys/types.h>

#include <array>
#include <string>
#include <string_view>

namespace trevo {

struct InputLine {
  std::string_view text;  // without its LF, or CR LF
  bool over_long = false;
  // Blank, or its first character that is no blank a "#": no number, but at home in a list.
  bool skipped = false;
};

class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // False at the end of the input; a last line without a line end still counts. A failed read
  // sets `error` to its errno and ends the input. A noted termination ends the run here.
  bool Next(InputLine& line);
  int Error() const { return error_; }

 private:
  // What the line's bytes so far say about skipping it.
  enum class LineStart { kBlank, kBlankThenCr, kComment, kOther };

  ssize_t ReadInto(char* at, std::size_t room);
  bool Fill();
  void SkipByteOrderMark();
  void ReadStart(std::string_view bytes);

  int fd_;
  int error_ = 0;
  std::array<char, 65536> buffer_{};
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  bool at_end_ = false;
  bool at_start_ = true;
  LineStart start_ = LineStart::kBlank;
  std::string line_;
};

}  // namespace trevo
