#pragma once
// A command line run by sh as a user types it, with what it wrote and how it ended.
#include <filesystem>
#include <string>

namespace trevo::e2e {

struct ShellRun {
  int status = -1;  // the shell's exit status
  std::string out;
  std::string err;
};

// `command` run by sh in `directory`, standard input from /dev/null unless the command says
// otherwise; the system's reasons in messages come in the C locale's words.
ShellRun RunInShell(const std::string& command, const std::filesystem::path& directory);

// `text` with every `name` replaced by `path`, quoted for the shell.
std::string WithPath(std::string text, const std::string& name, const std::filesystem::path& path);

}  // namespace trevo::e2e
