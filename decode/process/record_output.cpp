#include "decode/process/record_output.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/termination.h"
#include "decode/process/termination_signals.h"

namespace trevo {

namespace {

// Large blocks for a file or a pipe; a record is a few kilobytes at most, so the buffer never
// holds much more than this.
constexpr std::size_t kWriteAt = std::size_t{1} << 16;
// After a termination the record under way goes on out as long as the reader takes some of it
// within this time; a reader that takes nothing must not keep the run from ending.
constexpr int kLastRecordStallMilliseconds = 50;
// Room for a whole record beside a full block, and the ends of the records in a block (each
// record is longer than this).
constexpr std::size_t kBufferRoom = 2 * kWriteAt;
constexpr std::size_t kShortestRecord = 16;

// What a pipe takes now without a write blocking: its free pages but one, as a reader that has
// taken part of a page leaves that page in use; -1 for what is no pipe. A write that blocked
// would end at a signal with part of a record in the pipe.
constexpr long kPage = 4096;

long PipeRoom(int fd) {
  const int capacity = ::fcntl(fd, F_GETPIPE_SZ);
  int waiting = 0;
  if (capacity <= 0 || ::ioctl(fd, FIONREAD, &waiting) != 0) return -1;
  const long free_pages = capacity / kPage - (waiting + kPage - 1) / kPage - 1;
  return std::max(free_pages, 0L) * kPage;
}

}  // namespace

RecordOutput::RecordOutput(int fd, bool every_record)
    : fd_(fd), every_record_(every_record), pipe_(PipeRoom(fd) >= 0) {
  buffer_.reserve(kBufferRoom);
  record_ends_.reserve(kBufferRoom / kShortestRecord);
}

void RecordOutput::EndRecord() {
  // A record with nothing in it (a number of the summary alone, a row of a workbook, which
  // its library writes) leaves no end: ends kept for each would grow with the input.
  if (buffer_.size() == (record_ends_.empty() ? 0 : record_ends_.back())) return;
  record_ends_.push_back(buffer_.size());
  if (every_record_ || buffer_.size() >= kWriteAt) WriteOut();
}

void RecordOutput::Flush() {
  DropUnfinished();
  WriteOut();
}

void RecordOutput::DropUnfinished() {
  buffer_.resize(record_ends_.empty() ? 0 : record_ends_.back());
}

// The length from `done` of the whole records up to `end` that the pipe has room for now.
std::size_t RecordOutput::WholeRecordsFitting(std::size_t done, std::size_t end) const {
  const long room = PipeRoom(fd_);
  if (room < 0) return end - done;
  const std::size_t limit = done + static_cast<std::size_t>(room);
  if (end <= limit) return end - done;
  const auto after = std::upper_bound(record_ends_.begin(), record_ends_.end(), limit);
  if (after == record_ends_.begin() || *(after - 1) <= done) return 0;
  return *(after - 1) - done;
}

std::size_t RecordOutput::NextRecordEnd(std::size_t done) const {
  return *std::upper_bound(record_ends_.begin(), record_ends_.end(), done);
}

// Until the pipe has room for `need` bytes, or is as empty as it gets (a record longer than a
// pipe takes goes out as it can); false when a termination comes first. A pipe says it can be
// written to at one free page, so the wait looks again after a little while.
bool RecordOutput::WaitForPipeRoom(std::size_t need) {
  constexpr int kLookAgainMilliseconds = 5;
  const long most = std::max(::fcntl(fd_, F_GETPIPE_SZ) - 2 * kPage, 0L);
  for (;;) {
    if (!WaitUnlessTerminating(fd_, POLLOUT)) return false;
    // A reader that has gone takes nothing more: the write tells it.
    pollfd gone{fd_, POLLOUT, 0};
    if (::poll(&gone, 1, 0) > 0 && (gone.revents & (POLLERR | POLLHUP)) != 0) return true;
    const long room = PipeRoom(fd_);
    if (room < 0 || static_cast<std::size_t>(room) >= need || room >= most) return true;
    ::poll(nullptr, 0, kLookAgainMilliseconds);
  }
}

void RecordOutput::WriteOut() {
  std::size_t done = 0;
  std::size_t end = record_ends_.empty() ? 0 : record_ends_.back();
  bool finishing = false;
  while (done < end && failure_ == 0) {
    if (!finishing && PendingTermination() != 0) {
      // The record under way goes out whole; the ones after it never start.
      finishing = true;
      end = done == 0 ? 0 : *std::lower_bound(record_ends_.begin(), record_ends_.end(), done);
      continue;
    }
    std::size_t chunk = end - done;
    if (pipe_ && !finishing) {
      // Into a pipe only whole records, as many as it has room for: the kernel then never holds
      // part of one, whenever a termination comes and however slowly the pipe is read.
      chunk = WholeRecordsFitting(done, end);
      if (chunk == 0) {
        const std::size_t record = NextRecordEnd(done) - done;
        if (!WaitForPipeRoom(record)) continue;
        chunk = std::max(WholeRecordsFitting(done, end), std::min(record, end - done));
      }
    }
    if (finishing) {
      pollfd room{fd_, POLLOUT, 0};
      if (::poll(&room, 1, kLastRecordStallMilliseconds) <= 0) break;
      // No more than a pipe takes at once once it has room, so that the write cannot block.
      chunk = std::min<std::size_t>(chunk, PIPE_BUF);
    } else if (!WaitUnlessTerminating(fd_, POLLOUT)) {
      continue;
    }
    const ssize_t wrote = ::write(fd_, buffer_.data() + done, chunk);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      failure_ = wrote < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (PendingTermination() != 0) EndIfTerminating();
  buffer_.clear();
  record_ends_.clear();
}

}  // namespace trevo
