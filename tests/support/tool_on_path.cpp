/*
 * Tries the folders of PATH from left to right until access() grants execution of the name in one.
 */
#include "tests/support/tool_on_path.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace trevo::testing {

bool ToolOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path == nullptr ? "/usr/bin:/bin" : path;
  while (true) {
    const std::size_t end = folders.find(':');
    const std::string_view folder = folders.substr(0, end);
    // An empty entry, like the middle one of "/bin::/usr/bin", stands for the current directory.
    const std::string candidate =
        std::string(folder.empty() ? "." : folder) + "/" + std::string(name);
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    // Checked after the lookup, since the last folder has no colon behind it.
    if (end == std::string_view::npos) return false;
    folders.remove_prefix(end + 1);
  }
}

}  // namespace trevo::testing
