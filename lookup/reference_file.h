#pragma once
// One file of the reference directory "bazy", open for the length of one lookup.
#include <cstdint>
#include <string_view>

#include "console/runtime_error.h"
#include "lookup/text_file.h"
#include "console/text.h"

namespace trevo {

inline constexpr std::string_view kReferenceDirectory = "bazy";

// The file is found through a handle of "bazy" opened relative to the current directory, so
// the current directory never changes and a "bazy" that is a symbolic link works too.
// Every step that fails ends the program with the run-time error report; `segment` names the
// caller in the place of that report, the step gives its offset.
class ReferenceFile {
 public:
  ReferenceFile(std::string_view file_name, std::uint16_t segment);
  ReferenceFile(const ReferenceFile&) = delete;
  ReferenceFile& operator=(const ReferenceFile&) = delete;
  // Only reached when Close was skipped; the descriptors are released unchecked.
  ~ReferenceFile();

  TextFile& Reader() { return reader_; }
  // Closes the file, then the directory handle, each checked.
  void Close();

 private:
  // Declared first: a failure of any step below, the opening included, names the file.
  RuntimeErrorSubject subject_;
  std::uint16_t segment_;
  int directory_fd_;
  int file_fd_;
  TextFile reader_;
};

}  // namespace trevo
