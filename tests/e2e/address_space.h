#pragma once
// Limits on a run's memory counted above the program's start, so that they hold whatever the
// locale archive of the machine weighs (a UTF-8 locale read from one maps it whole).
#include <string>

namespace trevo::e2e {

// The least address space in KiB, to 64 KiB, under which the staged program starts and ends
// with nothing to decode, in `locale`.
int ProgramStartKib(const std::string& locale);

// `command` with each "START+N" (N in KiB) made a limit for `ulimit -v`: the program's start in
// the shell's own locale (C.UTF-8, as RunInShell runs it) plus N.
std::string WithStartLimits(std::string command);

}  // namespace trevo::e2e
