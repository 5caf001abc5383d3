#include "lookup/text_file.h"

#include <unistd.h>

#include <cerrno>

#include "console/termination.h"

namespace trevo {

bool TextFile::Fill() {
  if (position_ < size_) return true;
  if (at_end_) return false;
  // A file of any size is read in blocks; a termination asked for meanwhile ends the program
  // here instead of after the last one.
  EndIfTerminating();
  ssize_t got = 0;
  do {
    got = ::read(fd_, buffer_.data(), buffer_.size());
  } while (got < 0 && errno == EINTR);
  if (got < 0) RuntimeErrorFromErrno(FileStep::kRead, errno, read_place_);
  position_ = 0;
  size_ = static_cast<std::size_t>(got);
  at_end_ = got == 0;
  return !at_end_;
}

char TextFile::Next() {
  if (!Fill()) return kEndOfFileMark;
  return buffer_[position_++];
}

bool TextFile::Peek(char& c) {
  if (!Fill()) return false;
  c = buffer_[position_];
  return true;
}

bool TextFile::AtEndOfData() {
  char c = 0;
  return !Peek(c) || c == kEndOfFileMark;
}

namespace {
// True when the next character ends a line or the data, or there is none.
bool AtLineEnd(TextFile& file) {
  char c = 0;
  return !file.Peek(c) || c == kCarriageReturn || c == kEndOfFileMark;
}
}  // namespace

Text ReadField(TextFile& file) {
  Text field;
  do {
    const char c = file.Next();
    if (c == ';') break;
    field.Append(c);
  } while (!AtLineEnd(file));
  return field;
}

Text ReadRestOfLine(TextFile& file) {
  Text rest;
  while (!AtLineEnd(file)) rest.Append(file.Next());
  char c = 0;
  if (file.Peek(c) && c == kCarriageReturn) {
    file.Next();
    if (file.Peek(c) && c == kLineFeed) file.Next();
  }
  return rest;
}

}  // namespace trevo
