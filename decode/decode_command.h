#pragma once
// `trevolankusmirado decode`: numbers from the arguments or from standard input, decoded as
// the screens decode them, as text or as JSON Lines.
#include <optional>
#include <string>
#include <vector>

#include "decode/exit_status.h"

namespace trevo {

struct DecodeOptions {
  // Numbers, or (`trevolankusmirado marking`) letter markings to find the codes of.
  enum class Subject { kNumbers, kMarkings } subject = Subject::kNumbers;
  bool json = false;
  // Every slip, completion and code range in the text, not the first of them.
  bool all = false;
  // The folder that holds bazy/; the current directory when not given.
  std::optional<std::string> data_directory;
  // "-" stands for standard input; none at all means standard input alone. For markings, the
  // letters, each an argument.
  std::vector<std::string> numbers;
};

// Writes to the descriptors given and returns the exit status (decode/exit_status.h); ends the
// process at once when the reference data, the input or the output fails, or on SIGTERM,
// SIGINT or SIGHUP, with what went out ending on a whole record.
int RunDecode(const DecodeOptions& options, int input_fd, int output_fd, int error_fd);

}  // namespace trevo
