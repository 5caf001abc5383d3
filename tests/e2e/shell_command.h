#pragma once
// Commands run through the shell, as a user types them.
#include <filesystem>
#include <string>

namespace trevo::e2e {

struct CommandResult {
  int status = -1;  // the exit code, or -1 if the command did not end normally
  std::string output;
};

// Runs `command` through the shell, its standard error joined to its output.
CommandResult RunCommand(const std::string& command);

// `path` as one word of a shell command (it must hold no single quote).
std::string Quoted(const std::filesystem::path& path);

}  // namespace trevo::e2e
