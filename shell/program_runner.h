#pragma once
// Starts a child program and waits for it: the help viewer is one.
#include <string_view>

namespace trevo {

class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  // Runs `program` found in the directory `directory_fd`, with that directory as its current
  // directory and `argument` as its only argument, and waits until it ends. A program that is
  // missing or cannot start is no failure: the call just returns.
  virtual void Run(int directory_fd, std::string_view program, std::string_view argument) = 0;
};

}  // namespace trevo
