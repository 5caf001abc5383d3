#pragma once
// Lines of a descriptor, one at a time, in constant memory whatever their length: a line
// longer than a number can be is kept only as far as kLongestNumberLine and marked. Whether a
// line is one a list skips (blank, or a comment) is told from the whole line, however long.
// A UTF-8 byte-order mark before the first line is no part of it.
#include <string>
#include <string_view>
#include <utility>

#include "decode/input/input_blocks.h"

namespace trevo {

struct InputLine {
  std::string_view text;  // without its LF, or CR LF
  bool over_long = false;
  // Blank, or its first character that is no blank a "#": no number, but at home in a list.
  bool skipped = false;
};

class LineReader {
 public:
  explicit LineReader(int fd, InputBlocks::WhenWaiting when_waiting = {}, TextReading text = {})
      : blocks_(fd, std::move(when_waiting), std::move(text)) {}

  // False at the end of the input; a last line without a line end still counts. A failed read
  // sets `error` to its errno and ends the input. A noted termination ends the run here.
  bool Next(InputLine& line);
  int Error() const { return blocks_.Error(); }

 private:
  // What the line's bytes so far say about skipping it.
  enum class LineStart { kBlank, kBlankThenCr, kComment, kOther };

  void ReadStart(std::string_view bytes);

  InputBlocks blocks_;
  LineStart start_ = LineStart::kBlank;
  std::string line_;
};

}  // namespace trevo
