/*
 * Creates a uniquely named directory under the system's temporary folder and deletes the whole
 * tree at destruction, ignoring errors there.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace trevo::scratch {

TempDir::TempDir(std::string_view purpose) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("trevo-" + std::string(purpose) + "-XXXXXX"))
          .string();
  // mkdtemp replaces the X's in place, so the pattern must be writable and afterwards holds the
  // real name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Without the owner's rights the directory could not be listed or emptied.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace trevo::scratch
