#include "app/data_home.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace trevo {

namespace {

// Set by the build for the installed program: its data folder, from the folder of the program
// (or absolute). Empty for the program in the build tree, which is started in its data folder.
constexpr const char* kDataFromProgram = TREVO_DATA_FROM_PROGRAM;
// The screens' module, the same way; the build tree's is named by its absolute path, so that a
// copy of the program elsewhere still has its screens.
constexpr const char* kScreensFromProgram = TREVO_SCREENS_FROM_PROGRAM;

// `from_program` as it stands, when absolute or empty, else found from where the program lies.
std::string FromProgram(const std::filesystem::path& from_program) {
  if (from_program.empty() || from_program.is_absolute()) return from_program.string();
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without /proc the folder is unknown; the current directory is what the program falls back on.
  if (error) return "";
  return (program.parent_path() / from_program).lexically_normal().string();
}

}  // namespace

std::string DataHome() {
  if (const char* chosen = std::getenv(kDataVariable); chosen != nullptr && *chosen != '\0')
    return chosen;
  return FromProgram(kDataFromProgram);
}

std::string ScreensModule() {
  return FromProgram(kScreensFromProgram);
}

}  // namespace trevo
