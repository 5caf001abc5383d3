#pragma once
// A fresh directory for one test, made the current directory while the test runs, so that
// "bazy" and "pomoc" can be laid out as the program finds them.
#include <filesystem>
#include <string>
#include <string_view>

namespace trevo::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes `bytes` exactly (no line-end conversion) to `relative`, making its folders.
  void WriteFile(const std::string& relative, std::string_view bytes) const;
  void MakeDir(const std::string& relative) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace trevo::testing
