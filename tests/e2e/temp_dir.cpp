#include "tests/e2e/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/e2e/pty_session.h"

namespace trevo::e2e {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& purpose)
    : path_(fs::temp_directory_path() / ("trevo-" + purpose + "-" + std::to_string(::getpid()))) {
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  fs::remove_all(path_);
}

fs::path InstallInto(const fs::path& prefix) {
  const std::string install = "\"" + CMakeCommand().string() + "\" --install \"" +
                              BuildDir().string() + "\" --prefix \"" + prefix.string() +
                              "\" >/dev/null";
  if (std::system(install.c_str()) != 0) throw std::runtime_error("failed: " + install);
  return prefix / "bin" / "trevolankusmirado";
}

}  // namespace trevo::e2e
