#include "decode/input/input_blocks.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/termination.h"
#include "decode/process/termination_signals.h"

namespace trevo {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether a read of `fd` would give something (bytes, the end, a failure) at once.
bool ReadableNow(int fd) {
  pollfd ready{fd, POLLIN, 0};
  int got = 0;
  do got = ::poll(&ready, 1, 0);
  while (got < 0 && errno == EINTR);
  return got != 0;
}

}  // namespace

// What one read gives at `at`; a failure is kept in `error_`. A noted termination ends the run
// before the read, however long the input keeps it waiting.
ssize_t InputBlocks::ReadInto(char* at, std::size_t room) {
  ssize_t got = 0;
  if (when_waiting_ && !ReadableNow(fd_)) when_waiting_();
  do {
    if (!WaitUnlessTerminating(fd_, POLLIN)) EndIfTerminating();
    got = ::read(fd_, at, room);
  } while (got < 0 && errno == EINTR);
  if (got < 0) error_ = errno;
  return got;
}

bool InputBlocks::Fill() {
  if (position_ < size_) return true;
  if (at_end_) return false;
  const ssize_t got = ReadInto(buffer_.data(), buffer_.size());
  position_ = 0;
  size_ = got > 0 ? static_cast<std::size_t>(got) : 0;
  at_end_ = got <= 0;
  return !at_end_;
}

// The mark may come in pieces from a pipe: the buffer is filled until it can be told.
void InputBlocks::SkipByteOrderMark() {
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

std::string_view InputBlocks::Ahead() {
  if (at_start_) SkipByteOrderMark();
  if (!Fill()) return {};
  return {buffer_.data() + position_, size_ - position_};
}

}  // namespace trevo
