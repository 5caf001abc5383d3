#pragma once
// What a run of decode and of marking shares: the data folder opened by descriptor from where
// the command was called, and, for the length of the run, the lookups reading it, the series
// index they ask, the reference failures thrown up to the command and the termination signals
// noted instead of obeyed at once.
#include <optional>
#include <string>

#include "console/unique_fd.h"
#include "decode/output/writer.h"
#include "decode/process/reference_failure.h"
#include "decode/process/termination_signals.h"
#include "series/series_index.h"

namespace trevo {

struct DataFolder {
  UniqueFd handle;     // invalid for the current folder
  std::string prefix;  // the folder as messages name it, with its "/"; may be "" for the current

  int Fd() const;
  // The name (as messages give it) of the reference file that `fd` is, if it is one.
  std::optional<std::string> FileThatIs(int fd) const;
};

// The folder `name` relative to `caller_fd`, or the current folder. None when it cannot be
// opened or a reference file in it has lines ending in LF alone, which is told on `error_fd`.
std::optional<DataFolder> OpenDataFolder(const std::optional<std::string>& name, int caller_fd,
                                         int error_fd);

class DataRun {
 public:
  explicit DataRun(const DataFolder& folder);
  ~DataRun();
  DataRun(const DataRun&) = delete;
  DataRun& operator=(const DataRun&) = delete;

 private:
  TerminationSignals signals_;
  ReferenceFailuresThrown failures_;
  // A list of many type numbers reads each series file once, not once for each of them.
  SeriesIndex series_index_;
};

// Whether text for `output_fd` is in colours: asked for always or never, or else a terminal that
// can show them, unless NO_COLOR says no (only a value that is not empty does, as its
// convention has it).
bool ColoursWanted(bool terminal_has_colours, int output_fd,
                   ColourChoice asked = ColourChoice::kAuto);

bool IsOpen(int fd);

// The message of a failed write of the output.
std::string OutputFailureMessage(int errno_value);

}  // namespace trevo
