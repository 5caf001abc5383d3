/*
 * Installs the build tree through a shell command and hands back the launcher's path, or throws if
 * the command fails.
 */
#include "tests/e2e/temp_dir.h"

#include <cstdlib>
#include <stdexcept>

#include "tests/e2e/pty_session.h"

namespace trevo::e2e {

namespace fs = std::filesystem;

fs::path InstallInto(const fs::path& prefix) {
  // Quoted paths may hold spaces; stderr still shows.
  const std::string install = "\"" + CMakeCommand().string() + "\" --install \"" +
                              BuildDir().string() + "\" --prefix \"" + prefix.string() +
                              "\" >/dev/null";
  if (std::system(install.c_str()) != 0) throw std::runtime_error("failed: " + install);
  return prefix / "bin" / "trevolankusmirado";
}

}  // namespace trevo::e2e
