#include "decode/process/record_output.h"

#include <limits.h>
#include <poll.h>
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

}  // namespace

RecordOutput::RecordOutput(int fd, bool every_record) : fd_(fd), every_record_(every_record) {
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
