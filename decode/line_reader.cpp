#include "decode/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/termination.h"
#include "decode/number_input.h"
#include "decode/termination_signals.h"

namespace trevo {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// What one read gives at `at`; a failure is kept in `error_`. A noted termination ends the run
// before the read, however long the input keeps it waiting.
ssize_t LineReader::ReadInto(char* at, std::size_t room) {
  ssize_t got = 0;
  do {
    if (!WaitUnlessTerminating(fd_, POLLIN)) EndIfTerminating();
    got = ::read(fd_, at, room);
  } while (got < 0 && errno == EINTR);
  if (got < 0) error_ = errno;
  return got;
}

bool LineReader::Fill() {
  if (position_ < size_) return true;
  if (at_end_) return false;
  const ssize_t got = ReadInto(buffer_.data(), buffer_.size());
  position_ = 0;
  size_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  at_end_ = got <= 0;
  return !at_end_;
}

// The mark may come in pieces from a pipe: the buffer is filled until it can be told.
void LineReader::SkipByteOrderMark() {
  at_start_ = false;
  if (!Fill()) return;
  while (size_ < kByteOrderMark.size() &&
         std::string_view(buffer_.data(), size_) == kByteOrderMark.substr(0, size_)) {
    const ssize_t got = ReadInto(buffer_.data() + size_, buffer_.size() - size_);
    if (got <= 0) {
      at_end_ = true;
      break;
    }
    size_ += static_cast<std::size_t>(got);
  }
  if (std::string_view(buffer_.data(), size_).starts_with(kByteOrderMark))
    position_ = kByteOrderMark.size();
}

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
  if (at_start_) SkipByteOrderMark();
  line_.clear();
  start_ = LineStart::kBlank;
  bool over_long = false;
  bool any = false;
  while (Fill()) {
    any = true;
    const char* start = buffer_.data() + position_;
    const std::size_t left = size_ - position_;
    const void* found = std::memchr(start, '\n', left);
    const std::size_t take =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - start) : left;
    ReadStart(std::string_view(start, take));
    // One byte past the limit is kept so that a CR before the LF can still be told apart.
    const std::size_t room =
        kLongestNumberLine + 1 - std::min(line_.size(), kLongestNumberLine + 1);
    if (take > room) over_long = true;
    line_.append(start, std::min(take, room));
    position_ += take;
    if (found != nullptr) {
      ++position_;
      break;
    }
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
