#pragma once
// `trevolankusmirado marking`: letter markings looked up in the official tables and the
// reference data, each with its meanings and the codes that have exactly that marking.
#include <optional>
#include <string>
#include <vector>

namespace trevo {

struct MarkingOptions {
  bool json = false;  // a JSON object a line instead of text
  bool all = false;   // every code range, not the first of them
  // The folder that holds bazy/; the current directory when not given.
  std::optional<std::string> data_directory;
  std::vector<std::string> operands;  // the markings, each an operand
  // Whether a terminal on standard output can show colours, as its terminfo entry says.
  bool terminal_has_colours = true;
};

// Writes to the descriptors given and returns the exit status (decode/process/exit_status.h).
int RunMarking(const MarkingOptions& options, int output_fd, int error_fd);

}  // namespace trevo
