#pragma once
// Directories of a test's own, removed afterwards, and the program installed into one as a
// user installs it.
#include <filesystem>
#include <string>

namespace trevo::e2e {

class TempDir {
 public:
  explicit TempDir(const std::string& purpose);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// `cmake --install` of the build tree into `prefix`; the launcher it puts on PATH.
std::filesystem::path InstallInto(const std::filesystem::path& prefix);

}  // namespace trevo::e2e
