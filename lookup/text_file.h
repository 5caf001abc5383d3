#pragma once
// Reading the ";"-separated text files of "bazy": a buffered reader of an open file and the two
// field readers every file format of the program is read with.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/runtime_error.h"
#include "console/text.h"

namespace trevo {

inline constexpr char kCarriageReturn = 13;
inline constexpr char kLineFeed = 10;
// Ctrl-Z: what a read past the end yields, and where the data of a file ends.
inline constexpr char kEndOfFileMark = 26;

// A file read front to back in blocks: every key press reads several files from their start, so
// a character costs no system call, and a large file costs few. The reader does not own the
// descriptor. A failed read ends the program with the run-time error report at `read_place`.
class TextFile {
 public:
  // Large enough that a file of many megabytes is read with a few hundred calls; small enough
  // to stand on the stack of the lookup that reads it.
  static constexpr std::size_t kBlockSize = 64 * 1024;

  TextFile(int fd, ErrorPlace read_place) : fd_(fd), read_place_(read_place) {
    chars_ = buffer_.data();
  }
  // The characters of `contents`, read from memory: a file read whole before. The view must
  // outlive the reader.
  explicit TextFile(std::string_view contents)
      : fd_(-1), size_(contents.size()), at_end_(true), chars_(contents.data()) {}
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // The next character, consumed; the character 26 once the file has none left.
  char Next();
  // The next character without consuming it; false at the end of the file.
  bool Peek(char& c);
  // No further character, or the next one is the character 26.
  bool AtEndOfData();

  // The characters read ahead and not consumed yet, the next block read first when there are
  // none; empty at the end of the file. The view lasts until the next call of any reading
  // member: the readers take whole runs of characters from it instead of one at a time.
  std::string_view Ahead() {
    if (position_ == size_ && !Fill()) return {};
    return {chars_ + position_, size_ - position_};
  }
  // Consumes `count` characters of Ahead(), at most its size.
  void Consume(std::size_t count) { position_ += count; }
  // How many characters have been consumed since the reader started: where the next one stands
  // in the file, counted from where the reader began.
  std::uint64_t Offset() const { return consumed_ + position_; }

 private:
  bool Fill();

  int fd_;
  ErrorPlace read_place_{};
  std::size_t position_ = 0;
  std::size_t size_ = 0;
  std::uint64_t consumed_ = 0;  // the characters of the blocks before this one
  bool at_end_ = false;
  // The characters read ahead: the block below, or the contents of a reader from memory.
  const char* chars_ = nullptr;
  // Last, and not zeroed: only what a read has filled is ever looked at.
  std::array<char, kBlockSize> buffer_;
};

// The next field: up to a ";" (consumed, not kept) or up to the end of the line (left unread).
// A call always consumes one character at least, so a call at a line end takes the CR and LF
// into its field and runs on into the next line. 255 characters are kept, the rest dropped.
Text ReadField(TextFile& file);

// The rest of the line, its first 255 characters kept; the line end (CR and one LF after it)
// is skipped, a character 26 is not.
Text ReadRestOfLine(TextFile& file);

// Reads a field as ReadField does and tells whether it equals `wanted`, without keeping it.
bool ReadFieldMatches(TextFile& file, const Text& wanted);

// Consumes what `fields` calls of ReadField and then one of ReadRestOfLine would, keeping
// nothing: the rest of a record that is not the one searched for.
void SkipRecordRest(TextFile& file, std::size_t fields);

// Tells whether a line is not the one searched for; `line` is a whole line without its line end
// and holds as many ";" as the record has fields after the first, so its fields are the runs
// between them.
using LineRefusal = bool (*)(std::string_view line, const void* context);

// Consumes the lines ahead that `refuses` refuses, as reading their records of `fields` fields
// (the last one read with ReadRestOfLine) would. Stops early at any line that is not plain, with
// fewer ";" than that, a CR at the end of the block or none in it: such a line is for the
// readers to read by the rules. A search thus runs over a large file at the speed of memory.
void SkipRefusedLines(TextFile& file, std::size_t fields, LineRefusal refuses, const void* context);

// The first record from here on whose first field equals `wanted`, its key read as ReadField
// reads it; false when the data ends first. The records before it, `fields` fields each (two
// at least), are consumed as the readers would consume them.
bool FindKey(TextFile& file, const Text& wanted, std::size_t fields);

}  // namespace trevo
