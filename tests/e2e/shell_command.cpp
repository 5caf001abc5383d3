/*
 * Runs a command line through popen and gathers its output to the end before pclose yields the
 * exit code.
 */
#include "tests/e2e/shell_command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace trevo::e2e {

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  std::size_t count = 0;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    result.output.append(buffer.data(), count);
  }
  // Waits for the shell; if a signal ended it, `status` keeps its -1.
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

std::string Quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

}  // namespace trevo::e2e
