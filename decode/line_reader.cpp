#include "decode/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "decode/number_input.h"

namespace trevo {

bool LineReader::Fill() {
  if (position_ < size_) return true;
  if (at_end_) return false;
  ssize_t got = 0;
  do {
    got = ::read(fd_, buffer_.data(), buffer_.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) error_ = errno;
  position_ = 0;
  size_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  at_end_ = got <= 0;
  return !at_end_;
}

bool LineReader::Next(InputLine& line) {
  line_.clear();
  bool over_long = false;
  bool any = false;
  while (Fill()) {
    any = true;
    const char* start = buffer_.data() + position_;
    const std::size_t left = size_ - position_;
    const void* found = std::memchr(start, '\n', left);
    const std::size_t take =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - start) : left;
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
  return true;
}

}  // namespace trevo
