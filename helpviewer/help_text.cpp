/*
 * Reads a help file up to a size limit and cuts its bytes into lines no wider than the screen. The
 * bytes stay in code page 852, one to a cell, so string sizes serve as column counts.
 */
#include "helpviewer/help_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "console/cp852.h"
#include "console/data_files.h"

namespace trevo::viewer {

namespace {

constexpr char kEndOfText = 26;
constexpr std::size_t kTabWidth = 8;
constexpr auto kCutNotice = "... (dalsza część pliku pominięta)"_cp852;

class LineBuilder {
 public:
  explicit LineBuilder(ScreenLines& lines) : lines_(lines) {}

  void Put(char c) {
    if (c == '\t') {
      // Adds at least one space: after "ab" it adds six, and at a tab stop a full eight.
      do Append(' ');
      while (current_.size() % kTabWidth != 0);
      return;
    }
    Append(c);
  }
  void EndLine() {
    lines_.push_back(std::move(current_));
    // A moved-from string has unspecified contents, so it is emptied before reuse.
    current_.clear();
  }
  // A text whose last line has no line end still shows that line.
  void Finish() {
    if (!current_.empty()) EndLine();
  }

 private:
  void Append(char c) {
    // Wraps only when another character comes, so 80 characters and a line end give one line, with
    // no empty one after it.
    if (current_.size() == kScreenWidth) EndLine();
    current_ += c;
  }

  ScreenLines& lines_;
  std::string current_;
};

}  // namespace

ScreenLines SplitIntoScreenLines(std::string_view bytes) {
  ScreenLines lines;
  LineBuilder builder(lines);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == kEndOfText) break;
    if (c == '\r' || c == '\n') {
      builder.EndLine();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    builder.Put(c);
  }
  builder.Finish();
  return lines;
}

LoadedText LoadHelpText(const std::string& path) {
  LoadedText loaded;
  const UniqueFd file = OpenRegularFile(AT_FDCWD, path.c_str(), loaded.error);
  if (!file.Valid()) return loaded;
  // The byte over the limit tells a longer file from one of exactly kMaxHelpBytes.
  std::string bytes(kMaxHelpBytes + 1, '\0');
  std::size_t size = 0;
  while (size < bytes.size()) {
    // A read may return less than asked for, so the loop goes on until end of file, an error or a
    // full buffer.
    const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) loaded.error = errno;
    if (got <= 0) break;
    size += static_cast<std::size_t>(got);
  }
  if (loaded.error != 0) return loaded;
  const bool cut = size > kMaxHelpBytes;
  bytes.resize(cut ? kMaxHelpBytes : size);
  loaded.lines = SplitIntoScreenLines(bytes);
  // Added after the split, so the notice gets its own line even when the cut falls inside one.
  if (cut) loaded.lines.emplace_back(kCutNotice.view());
  return loaded;
}

}  // namespace trevo::viewer
