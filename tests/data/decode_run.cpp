/*
 * Runs the decode command inside the test process on file descriptors, then gathers its status and
 * output for the tests to compare. Plain runs read their output back from memory files once the
 * command has returned; terminal runs need a second thread that drains a pseudo-terminal
 * meanwhile. The remaining helpers split that output into lines or JSON objects, or capture what a
 * shell command prints.
 */
#include "tests/data/decode_run.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

#include "tests/support/memory_file.h"

namespace trevo::testing {

DecodeRun RunDecodeOn(std::string_view input, const DecodeOptions& options) {
  const MemoryFile in("in", input);
  const MemoryFile out("out");
  const MemoryFile err("err");
  DecodeRun run;
  run.status = RunDecode(options, in.Fd(), out.Fd(), err.Fd());
  run.out = out.Read();
  run.err = err.Read();
  return run;
}

DecodeRun RunDecodeOnTerminal(std::string_view input, const DecodeOptions& options) {
  const MemoryFile in("in", input);
  const MemoryFile err("err");
  int master = -1;
  int terminal = -1;
  if (::openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0)
    throw std::runtime_error("openpty failed");
  // Raw mode has to be set before the run writes: default output processing would turn each LF
  // into CR LF.
  termios modes{};
  ::tcgetattr(terminal, &modes);
  ::cfmakeraw(&modes);
  ::tcsetattr(terminal, TCSANOW, &modes);
  DecodeRun run;
  // Read while the run writes: a terminal holds only a few kilobytes.
  std::thread reader([&] {
    char block[65536];
    ssize_t got = 0;
    // On Linux the master's read fails with EIO once the terminal side is closed, so a negative
    // result ends the loop as zero does.
    while ((got = ::read(master, block, sizeof block)) > 0)
      run.out.append(block, static_cast<std::size_t>(got));
  });
  run.status = RunDecode(options, in.Fd(), terminal, err.Fd());
  ::close(terminal);  // the reader sees the end once the terminal side is gone
  // The reader appends to run.out until it ends, so the result is complete only after this join.
  reader.join();
  ::close(master);
  run.err = err.Read();
  return run;
}

// A final LF opens no further line: "a\n\nb\n" gives "a", "" and "b", and empty text gives none.
std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<nlohmann::json> ParsedJsonLines(std::string_view out) {
  std::vector<nlohmann::json> parsed;
  EXPECT_TRUE(out.empty() || out.back() == '\n') << "the last JSON line has no line end";
  for (const std::string& line : LinesOf(out)) {
    // With exceptions off, a malformed line yields a discarded value, which fails the check below
    // yet is still stored, keeping results in step with lines.
    nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    EXPECT_TRUE(object.is_object()) << "not a JSON object: " << line;
    parsed.push_back(std::move(object));
  }
  return parsed;
}

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char block[4096];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, pipe)) > 0) out.append(block, got);
  ::pclose(pipe);
  return out;
}

std::string FirstSheetXml(const std::string& workbook) {
  return CommandOutput("python3 -c \"import sys, zipfile; sys.stdout.write(zipfile.ZipFile('" +
                       workbook + "').read('xl/worksheets/sheet1.xml').decode())\"");
}

}  // namespace trevo::testing
