#include "terminal/curses_output.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "terminal/output_filter.h"

namespace trevo {

namespace {
// Curses writes a whole frame before the pipe is emptied; a full repaint of a large terminal
// in 256 colours stays well below this, so curses never blocks on a full pipe.
constexpr int kPipeCapacity = 1 << 20;
}  // namespace

CursesOutput::CursesOutput(int terminal_fd) : terminal_fd_(terminal_fd) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  read_fd_ = ends[0];
  ::fcntl(read_fd_, F_SETFL, O_NONBLOCK);
  ::fcntl(ends[1], F_SETPIPE_SZ, kPipeCapacity);
  stream_ = ::fdopen(ends[1], "w");
  if (stream_ == nullptr) throw std::system_error(errno, std::generic_category());
}

CursesOutput::~CursesOutput() {
  std::fclose(stream_);
  ::close(read_fd_);
}

int CursesOutput::Forward() {
  std::fflush(stream_);
  std::string written;
  std::array<char, 16384> chunk;
  ssize_t count = 0;
  while ((count = ::read(read_fd_, chunk.data(), chunk.size())) > 0)
    written.append(chunk.data(), static_cast<std::size_t>(count));
  if (written.empty()) return 0;
  return WriteDirect(WithoutSequences(written, hidden_));
}

int CursesOutput::WriteDirect(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = ::write(terminal_fd_, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (errno == EAGAIN) {
      pollfd writable{terminal_fd_, POLLOUT, 0};
      ::poll(&writable, 1, -1);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace trevo
