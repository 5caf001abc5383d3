/*
 * Turns the terminal's bytes into single keys by alternating two steps: Read first decodes what
 * pending_ holds, and only when that gives no key does it poll for more. delay_passed_ carries the
 * outcome of the wait back to the decoder: a timeout sets it, arriving bytes clear it. A wake-up
 * or closed input ends Read and leaves pending_ as it was.
 */
#include "terminal/key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "terminal/key_decoder.h"

namespace trevo {

std::chrono::milliseconds EscapeDelayFrom(const char* setting) {
  constexpr std::chrono::milliseconds kDefault{25};
  if (setting == nullptr || *setting == '\0') return kDefault;
  char* end = nullptr;
  const long value = std::strtol(setting, &end, 10);
  // On overflow strtol gives LONG_MAX, which the upper bound turns away; "20ms" stops at the m and
  // falls back too.
  if (*end != '\0' || value < 0 || value > 10'000) return kDefault;
  return std::chrono::milliseconds{value};
}

bool KeyReader::DecodeBuffered(PcKey& key) {
  while (!pending_.empty()) {
    const DecodedInput decoded = DecodeKey(pending_, !delay_passed_);
    if (decoded.kind == DecodedInput::Kind::kIncomplete) return false;
    pending_.erase(0, decoded.length);
    if (decoded.kind == DecodedInput::Kind::kKey) {
      key = decoded.key;
      return true;
    }
  }
  delay_passed_ = false;
  return false;
}

KeyReader::Arrival KeyReader::WaitForBytes(int wake_fd) {
  std::array<pollfd, 2> fds{{{input_fd_, POLLIN, 0}, {wake_fd, POLLIN, 0}}};
  // Bytes still pending here are an unfinished sequence, so only they limit the wait; -1 waits
  // without end.
  const int timeout = pending_.empty() ? -1 : static_cast<int>(escape_delay_.count());
  const int ready = ::poll(fds.data(), fds.size(), timeout);
  if (ready < 0) return errno == EINTR ? Arrival::kWoken : Arrival::kClosed;
  if (ready == 0) return Arrival::kTimedOut;
  // Looked at before the input, whose bytes then stay unread for the next call.
  if ((fds[1].revents & POLLIN) != 0) return Arrival::kWoken;
  std::array<char, 256> bytes;
  const ssize_t count = ::read(input_fd_, bytes.data(), bytes.size());
  if (count > 0) {
    pending_.append(bytes.data(), static_cast<std::size_t>(count));
    return Arrival::kBytes;
  }
  // Nothing was read, but kBytes makes Read poll again.
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return Arrival::kBytes;
  return Arrival::kClosed;
}

KeyReader::Result KeyReader::Read(int wake_fd) {
  for (;;) {
    PcKey key;
    if (DecodeBuffered(key)) return {Outcome::kKey, key};
    switch (WaitForBytes(wake_fd)) {
      case Arrival::kBytes: delay_passed_ = false; break;
      case Arrival::kTimedOut: delay_passed_ = true; break;
      case Arrival::kWoken: return {Outcome::kWoken, {}};
      case Arrival::kClosed: return {Outcome::kInputClosed, {}};
    }
  }
}

}  // namespace trevo
