#pragma once
// A reader over a small fixture file, written into the test's scratch directory.
#include <string_view>

#include "lookup/text_file.h"
#include "tests/support/scratch_dir.h"

namespace trevo::testing {

class FixtureReader {
 public:
  FixtureReader(const ScratchDir& dir, std::string_view bytes);
  ~FixtureReader();
  FixtureReader(const FixtureReader&) = delete;
  FixtureReader& operator=(const FixtureReader&) = delete;

  TextFile& Reader() { return reader_; }

 private:
  int fd_;
  TextFile reader_;
};

}  // namespace trevo::testing
