/*
 * Finds by bisection the smallest address space, in KiB, in which the program still runs, and
 * writes shell limits given relative to it as plain numbers.
 */
#include "tests/e2e/address_space.h"

#include <cctype>
#include <map>
#include <string_view>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace trevo::e2e {

int ProgramStartKib(const std::string& locale) {
  static std::map<std::string, int> starts;
  // Each locale is measured once; a failed measurement, -1, is kept too.
  auto [at, made] = starts.try_emplace(locale);
  if (!made) return at->second;
  const TempDir dir("start");
  const auto passes = [&](int kib) {
    const std::string run =
        "(ulimit -v " + std::to_string(kib) + "; LC_ALL=" + locale + " PROG decode --data DATA)";
    return RunInShell(WithPath(WithPath(run, "PROG", ProgramPath()), "DATA", StageDir()),
                      dir.Path())
               .status == 0;
  };
  int fails = 0;
  int passed = 1 << 20;
  if (!passes(passed)) return at->second = -1;
  // The program passed at `passed`, and `fails` is 0 or a limit it failed at. Fourteen halvings
  // take the gap from 1048576 to 64, so the answer may be up to 64 KiB high.
  while (passed - fails > 64) {
    const int mid = (fails + passed) / 2;
    (passes(mid) ? passed : fails) = mid;
  }
  return at->second = passed;
}

std::string WithStartLimits(std::string command) {
  constexpr std::string_view kStart = "START+";
  for (std::size_t at = 0; (at = command.find(kStart, at)) != std::string::npos;) {
    std::size_t end = at + kStart.size();
    while (end < command.size() && std::isdigit(static_cast<unsigned char>(command[end])) != 0)
      ++end;
    // With a start of 8192, "START+512" becomes "8704"; without a digit after the plus, stoi
    // throws.
    const int growth = std::stoi(command.substr(at + kStart.size(), end - at - kStart.size()));
    const std::string limit = std::to_string(ProgramStartKib("C.UTF-8") + growth);
    command.replace(at, end - at, limit);
    at += limit.size();
  }
  return command;
}

}  // namespace trevo::e2e
