#pragma once
// A fresh directory of one test or benchmark, with a name no other run can have, removed with
// everything in it (a folder the test closed to its owner included) when the object goes.
// In a namespace of its own: the end-to-end tests take "testing" for GoogleTest's.
#include <filesystem>
#include <string_view>

namespace trevo::scratch {

class TempDir {
 public:
  // `purpose` names the directory in the system's temporary folder: "trevo-<purpose>-XXXXXX".
  explicit TempDir(std::string_view purpose);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace trevo::scratch
