#include "terminal/curses_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "terminal/output_filter.h"

namespace trevo {

namespace {
// Curses writes a whole frame before the channel is emptied, so the channel must hold one:
// a full repaint of the page in 256 colours is about 50 KB. A local socket's buffer (about
// 200 KB by default, capped by net.core.wmem_max) holds it; a pipe would not do, because a
// user with many pipes open gets new ones of a single page, and curses would block for good.
constexpr int kChannelCapacity = 1 << 20;

void Check(bool done, const char* what) {
  if (!done) throw std::system_error(errno, std::generic_category(), what);
}
}  // namespace

CursesOutput::CursesOutput(int terminal_fd) : terminal_fd_(terminal_fd) {
  int ends[2];
  Check(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "output channel");
  read_end_.Reset(ends[0]);
  UniqueFd write_end(ends[1]);
  Check(::fcntl(read_end_.Get(), F_SETFL, O_NONBLOCK) == 0, "output channel");
  Check(::setsockopt(write_end.Get(), SOL_SOCKET, SO_SNDBUF, &kChannelCapacity,
                     sizeof kChannelCapacity) == 0,
        "output channel");
  Check(::shutdown(read_end_.Get(), SHUT_WR) == 0, "output channel");
  stream_ = ::fdopen(write_end.Get(), "w");
  Check(stream_ != nullptr, "output channel");
  write_end.Release();  // the stream owns it now
}

CursesOutput::~CursesOutput() {
  std::fclose(stream_);
}

int CursesOutput::Forward() {
  std::fflush(stream_);
  std::string written;
  std::array<char, 16384> chunk;
  ssize_t count = 0;
  while ((count = ::read(read_end_.Get(), chunk.data(), chunk.size())) > 0)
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
