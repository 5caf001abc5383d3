#pragma once
// A file descriptor with one owner: closed when the owner goes, whichever way it goes, so that
// no failure half-way through a set-up leaves one open.
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace trevo {

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { Reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Hands the descriptor to a new owner (fdopen, say).
  int Release() { return std::exchange(fd_, -1); }
  // Closes the one held, unchecked, and takes `fd`.
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes it where the outcome counts: 0, or the errno of the failed close. The descriptor is
  // gone either way, as Linux releases it even when close reports an error.
  int Close() {
    if (fd_ < 0) return 0;
    return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
};

}  // namespace trevo
