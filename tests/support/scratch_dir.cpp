/*
 * Makes a temporary directory the process's current one for the object's lifetime and fills it on
 * request. The current directory is shared by the whole process, so nested objects must end in
 * reverse order.
 */
#include "tests/support/scratch_dir.h"

#include <fstream>

namespace trevo::testing {

// The old directory is noted here, before the body changes it.
ScratchDir::ScratchDir() : dir_("test"), previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir_.Path());
}

// Left before the directory goes, which is removed after this body.
ScratchDir::~ScratchDir() {
  // The overload with an error code does not throw for a failed change, as a destructor must not.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
}

void ScratchDir::WriteFile(const std::string& relative, std::string_view bytes) const {
  const auto target = Path() / relative;
  std::filesystem::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ScratchDir::MakeDir(const std::string& relative) const {
  std::filesystem::create_directories(Path() / relative);
}

}  // namespace trevo::testing
