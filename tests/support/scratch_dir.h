#pragma once
// A fresh directory for one test, made the current directory while the test runs, so that
// "bazy" and "pomoc" can be laid out as the program finds them.
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/temp_dir.h"

namespace trevo::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return dir_.Path(); }
  // Writes `bytes` exactly (no line-end conversion) to `relative`, making its folders.
  void WriteFile(const std::string& relative, std::string_view bytes) const;
  void MakeDir(const std::string& relative) const;

 private:
  scratch::TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace trevo::testing
