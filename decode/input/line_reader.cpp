#include "decode/input/line_reader.h"

#include <algorithm>
#include <cstring>

#include "decode/input/number_input.h"

namespace trevo {

// Blanks, then "#" for a comment; a CR after the blanks is the line end's only when nothing
// follows it.
void LineReader::ReadStart(std::string_view bytes) {
  for (const char c : bytes) {
    if (start_ == LineStart::kComment || start_ == LineStart::kOther) return;
    if (start_ == LineStart::kBlankThenCr)
      start_ = LineStart::kOther;
    else if (c == ' ' || c == '\t')
      continue;
    else if (c == '\r')
      start_ = LineStart::kBlankThenCr;
    else
      start_ = c == '#' ? LineStart::kComment : LineStart::kOther;
  }
}

bool LineReader::Next(InputLine& line) {
  line_.clear();
  start_ = LineStart::kBlank;
  bool over_long = false;
  bool any = false;
  for (std::string_view ahead = blocks_.Ahead(); !ahead.empty(); ahead = blocks_.Ahead()) {
    any = true;
    const char* start = ahead.data();
    const std::size_t left = ahead.size();
    const void* found = std::memchr(start, '\n', left);
    const std::size_t take =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - start) : left;
    ReadStart(std::string_view(start, take));
    // One byte past the limit is kept so that a CR before the LF can still be told apart.
    const std::size_t room =
        kLongestNumberLine + 1 - std::min(line_.size(), kLongestNumberLine + 1);
    if (take > room) over_long = true;
    line_.append(start, std::min(take, room));
    blocks_.Consume(found != nullptr ? take + 1 : take);
    if (found != nullptr) break;
  }
  if (!any) return false;
  if (!over_long && !line_.empty() && line_.back() == '\r') line_.pop_back();
  if (line_.size() > kLongestNumberLine) over_long = true;
  line.text = line_;
  line.over_long = over_long;
  line.skipped = start_ != LineStart::kOther;
  return true;
}

}  // namespace trevo
