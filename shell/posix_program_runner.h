#pragma once
#include "shell/program_runner.h"

namespace trevo {

// Starts the program as a child process, by an argument vector and never through a shell, and
// waits for it. The child gets default signal handling and owns the terminal while it runs.
class PosixProgramRunner final : public ProgramRunner {
 public:
  void Run(int directory_fd, std::string_view program, std::string_view argument) override;
};

}  // namespace trevo
