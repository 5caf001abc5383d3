#pragma once
// One file of the reference directory "bazy", open for the length of one lookup.
#include <cstdint>
#include <string_view>

#include "console/runtime_error.h"
#include "console/text.h"
#include "console/unique_fd.h"
#include "lookup/text_file.h"

namespace trevo {

inline constexpr std::string_view kReferenceDirectory = "bazy";

// The folder that holds "bazy": the current directory (AT_FDCWD), or a folder the decode
// command was given, by a descriptor that stays open while it is used. Process-wide, since the
// lookups are made deep inside the items, which know no folder; the current directory itself
// never changes, so that every name the user gave keeps its meaning.
void UseDataFolder(int folder_fd);

// The file is found through a handle of "bazy" opened relative to the data folder, so a "bazy"
// that is a symbolic link works too.
// Every step that fails ends the program with the run-time error report; `segment` names the
// caller in the place of that report, the step gives its offset.
class ReferenceFile {
 public:
  ReferenceFile(std::string_view file_name, std::uint16_t segment);
  ReferenceFile(const ReferenceFile&) = delete;
  ReferenceFile& operator=(const ReferenceFile&) = delete;

  TextFile& Reader() { return reader_; }
  // Before the first read: the reader starts at `offset` of the file instead of its start, so
  // that one line of a large file is read without the lines before it.
  void StartAt(std::uint64_t offset);
  // Closes the file, then the directory handle, each checked. Without it the descriptors are
  // released unchecked.
  void Close();

 private:
  // Declared first: a failure of any step below, the opening included, names the file.
  RuntimeErrorSubject subject_;
  std::uint16_t segment_;
  UniqueFd directory_;
  UniqueFd file_;
  TextFile reader_;
};

}  // namespace trevo
