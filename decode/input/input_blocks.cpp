#include "decode/input/input_blocks.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "console/termination.h"
#include "console/utf8.h"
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

// The letters of the Latin alphabets CP1250 serves and the signs their texts use: what a
// sheet's names and notes hold. The rest of CP1250 (the box of bytes any binary file has
// plenty of) is no sign that the input is text in it.
bool IsCp1250TextCharacter(char32_t c) {
  constexpr char32_t kMultiplication = 0xD7;
  constexpr char32_t kDivision = 0xF7;
  if (c >= 0xC0 && c <= 0x17F) return c != kMultiplication && c != kDivision;
  constexpr char32_t kSigns[] = {0xA0,   0xA7,   0xAB,   0xB0,   0xBB,   0x2013, 0x2014, 0x2018,
                                 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2026, 0x20AC};
  return std::find(std::begin(kSigns), std::end(kSigns), c) != std::end(kSigns);
}

bool IsCp1250Text(Utf8FromEncoding& cp1250, std::string_view bytes) {
  std::string utf8;
  if (!cp1250.Append(utf8, bytes)) return false;
  for (std::string_view rest = utf8; !rest.empty();) {
    const Utf8Sequence sequence = ReadUtf8(rest);
    if (sequence.code_point >= 0x80 && !IsCp1250TextCharacter(sequence.code_point)) return false;
    rest.remove_prefix(sequence.length);
  }
  return true;
}

std::size_t FirstNotAscii(std::string_view bytes) {
  const auto* found = std::find_if(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return static_cast<std::size_t>(found - bytes.begin());
}

}  // namespace

InputBlocks::InputBlocks(int fd, WhenWaiting when_waiting, TextReading text)
    : fd_(fd),
      when_waiting_(std::move(when_waiting)),
      encoding_(text.encoding),
      when_told_cp1250_(std::move(text.when_told_cp1250)) {
  if (encoding_ == TextEncoding::kCp1250) cp1250_ = std::make_unique<Utf8FromEncoding>("CP1250");
}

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

// The next block, behind the bytes read and not handed on yet (a character cut by the end of
// the last block, kept for its encoding to be told).
bool InputBlocks::ReadBlock() {
  if (at_end_) return false;
  const std::size_t kept = raw_size_ - raw_used_;
  std::memmove(raw_.data(), raw_.data() + raw_used_, kept);
  raw_used_ = 0;
  raw_size_ = kept;
  const ssize_t got = ReadInto(raw_.data() + kept, raw_.size() - kept);
  if (got <= 0) {
    at_end_ = true;
    return false;
  }
  raw_size_ += static_cast<std::size_t>(got);
  return true;
}

// The mark may come in pieces from a pipe: the block is read on until it can be told. It says
// the input is UTF-8.
void InputBlocks::SkipByteOrderMark() {
  at_start_ = false;
  while (raw_size_ < kByteOrderMark.size() &&
         std::string_view(raw_.data(), raw_size_) == kByteOrderMark.substr(0, raw_size_)) {
    const ssize_t got = ReadInto(raw_.data() + raw_size_, raw_.size() - raw_size_);
    if (got <= 0) {
      at_end_ = true;
      break;
    }
    raw_size_ += static_cast<std::size_t>(got);
  }
  if (std::string_view(raw_.data(), raw_size_).starts_with(kByteOrderMark)) {
    raw_used_ = kByteOrderMark.size();
    if (encoding_ == TextEncoding::kDetect) encoding_ = TextEncoding::kUtf8;
  }
}

// The bytes from the first that is no ASCII, at `at`, to the end of its line tell: UTF-8 when
// they hold a character of it (beside a broken byte too: a UTF-8 file damaged, whose row is
// then refused), CP1250 when they cannot be UTF-8 and are its text. The line is waited for
// whole (as far as a block holds), so that where the pieces of a pipe end changes nothing:
// false until then.
bool InputBlocks::Decide(std::size_t at) {
  const std::string_view rest(raw_.data() + at, raw_size_ - at);
  const std::size_t line_end = rest.find('\n');
  const std::string_view line = rest.substr(0, line_end);
  const bool block_full = at == 0 && raw_size_ == raw_.size();
  const bool more_of_the_line = line_end == std::string_view::npos && !at_end_ && !block_full;
  bool utf8_character = false;
  bool no_utf8 = false;
  for (std::size_t i = 0; i < line.size() && !utf8_character;) {
    if (static_cast<unsigned char>(line[i]) < 0x80) {
      ++i;
      continue;
    }
    const Utf8Sequence sequence = ReadUtf8(line.substr(i));
    if (sequence.status == Utf8Sequence::Status::kTruncated && more_of_the_line) break;
    utf8_character = sequence.status == Utf8Sequence::Status::kValid;
    no_utf8 = no_utf8 || !utf8_character;
    ++i;
  }
  if (!utf8_character && more_of_the_line) return false;
  encoding_ = TextEncoding::kUtf8;
  if (utf8_character || !no_utf8) return true;
  cp1250_ = std::make_unique<Utf8FromEncoding>("CP1250");
  if (!IsCp1250Text(*cp1250_, line)) return true;
  encoding_ = TextEncoding::kCp1250;
  if (when_told_cp1250_) when_told_cp1250_();
  return true;
}

// The next bytes to hand on, converted where the input is CP1250; false at the end.
bool InputBlocks::NextView() {
  position_ = 0;
  view_ = {};
  if (at_start_)
    SkipByteOrderMark();
  else if (!ReadBlock() && raw_used_ == raw_size_)
    return false;
  std::size_t end = raw_size_;
  if (encoding_ == TextEncoding::kDetect) {
    const std::size_t at =
        raw_used_ + FirstNotAscii(std::string_view(raw_.data() + raw_used_, end - raw_used_));
    if (at < end && !Decide(at)) end = at;
  }
  const std::string_view bytes(raw_.data() + raw_used_, end - raw_used_);
  raw_used_ = end;
  if (encoding_ != TextEncoding::kCp1250) {
    view_ = bytes;
    return true;
  }
  converted_.clear();
  cp1250_->Append(converted_, bytes);
  view_ = converted_;
  return true;
}

std::string_view InputBlocks::Ahead() {
  while (position_ >= view_.size())
    if (!NextView()) return {};
  return view_.substr(position_);
}

}  // namespace trevo
