/*
 * Runs a command line through the system shell with both output streams sent to files in the
 * working directory, then reads them back once the shell has ended.
 */
#include "tests/e2e/shell_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace trevo::e2e {

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

}  // namespace

ShellRun RunInShell(const std::string& command, const fs::path& directory) {
  const fs::path out = directory / ".out";
  const fs::path err = directory / ".err";
  // The braces make the redirections cover every part of a compound command, while a redirection
  // inside it still wins.
  const std::string shell = "export LC_ALL=C.UTF-8; cd " + Quoted(directory) + " && { " + command +
                            "; } </dev/null >" + Quoted(out) + " 2>" + Quoted(err);
  const int raw = std::system(shell.c_str());
  ShellRun run;
  // A shell ended by a signal has no exit code, so it gives -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

std::string WithPath(std::string text, const std::string& name, const fs::path& path) {
  // On from after each replacement: the path may hold the name itself.
  const std::string quoted = Quoted(path);
  // With "cat F F" and /d/F, the first match at 4 resumes at 10, past the six quoted characters.
  for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += quoted.size())
    text.replace(at, name.size(), quoted);
  return text;
}

}  // namespace trevo::e2e
