#pragma once
// The file that `-o` names, replaced only by a run that has finished: a regular file (or a name
// not yet taken) is written into a temporary file beside it, which takes its name when the run
// ends well and is removed otherwise, so that a failed run leaves the user's file as it was and
// nothing new behind. A device, a FIFO or a socket is written directly, as the shell's ">" writes
// it; there is nothing to replace.
#include <memory>
#include <optional>
#include <string>

#include "console/unique_fd.h"

namespace trevo {

class OutputFile {
 public:
  // Opens `name` (relative to the current folder) for writing; none when it cannot be, with the
  // reason in `error`. `by_path`: the writer opens the file by its name (the workbook library),
  // so the temporary file is made but not kept open.
  static std::unique_ptr<OutputFile> Open(const std::string& name, bool by_path,
                                          std::string& error);

  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // A file not committed is removed.
  ~OutputFile();

  // Where a stream output writes: the temporary file, or the device itself; -1 when `by_path`.
  int WriteFd() const { return write_.Valid() ? write_.Get() : -1; }
  // The name the writer opens when `by_path`.
  const std::string& WritePath() const { return write_path_; }
  // The file already under the name, for telling whether an input or a data file is it; -1 for
  // a name not yet taken.
  int ExistingFd() const { return existing_.Valid() ? existing_.Get() : -1; }
  // The folder the temporary file stands in, for the workbook library's own temporary files.
  const std::string& Folder() const { return folder_; }

  // Gives the temporary file the name; what went wrong, or none.
  std::optional<std::string> Commit();

 private:
  OutputFile() = default;

  UniqueFd write_;
  UniqueFd existing_;
  std::string write_path_;
  std::string final_path_;
  std::string folder_;
  bool replaces_ = false;  // false for a device, FIFO or socket written directly
};

// The temporary file of the run under way, removed when a termination ends the run before the
// file could take its name (set by OutputFile, read by the termination's end).
void RemoveUnfinishedOutput();

}  // namespace trevo
