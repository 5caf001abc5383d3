/*
 * Writes the bytes to a file in the scratch directory, opens it read-only and hands the descriptor
 * to a text reader; the fixture closes it at the end.
 */
#include "tests/support/fixture_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace trevo::testing {

namespace {

int OpenFixture(const ScratchDir& dir, std::string_view bytes) {
  // The name is fixed, so a second fixture in the same directory rewrites this file.
  dir.WriteFile("fixture.txt", bytes);
  const int fd = ::open((dir.Path() / "fixture.txt").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("fixture file does not open");
  return fd;
}

}  // namespace

// The descriptor is declared before the reader and so is open when the reader is built.
FixtureReader::FixtureReader(const ScratchDir& dir, std::string_view bytes)
    : fd_(OpenFixture(dir, bytes)), reader_(fd_, {0x00FF, places::kReadStep}) {}

FixtureReader::~FixtureReader() {
  ::close(fd_);
}

}  // namespace trevo::testing
